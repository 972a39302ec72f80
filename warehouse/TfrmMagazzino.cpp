#include "warehouse/TfrmMagazzino.h"

#include "app/SectionPlaceholder.h"

TfrmMagazzino* frmMagazzino = nullptr;

namespace {
using K = PlaceholderKind;
const PlaceholderControl kArticle[] = {
    {K::Edit, "txtMarca", "Marca:"},         {K::Edit, "txtModello", "Modello:"},
    {K::Button, "cmdFile", "File allegati"}, {K::Button, "cmdWeb", "Cerca sul web"},
    {K::Hidden, "lblFile01", "File01"},      {K::Hidden, "lblDesc01", "Desc01"},
    {K::Hidden, "lblFile02", "File02"},      {K::Hidden, "lblDesc02", "Desc02"},
    {K::Hidden, "lblFile03", "File03"},      {K::Hidden, "lblDesc03", "Desc03"},
    {K::Hidden, "lblPosizione", ""},
};
}  // namespace

TfrmMagazzino::TfrmMagazzino() : SectionForm(QStringLiteral("frmMagazzino")) {
  setCaption(QStringLiteral(" Velontra Pro - Magazzino Articoli"));
  QWidget* panel = BuildPlaceholderPanel(this, QStringLiteral("panContainer"), QStringLiteral("Magazzino Articoli"));
  AddPlaceholderControls(panel, {kArticle}, 110);
}
