#include "reports/v/TfrmAllegatoV.h"

#include "plants/PlantSearch.h"

TfrmAllegatoV* frmAllegatoV = nullptr;

namespace {
using K = PlaceholderKind;
// Section E: the unit the report is about.
const PlaceholderControl kSectionE[] = {
    {K::Edit, "txtCogeneratore", "COGENERATORE CG:"},
    {K::Edit, "txtTipologia", "Tipologia:"},
    {K::Edit, "txtFabbricante", "Fabbricante:"},
    {K::Edit, "txtModello", "Modello:"},
    {K::Edit, "txtMatricola", "Matricola:"},
    {K::Check, "chkGas", "Gas naturale"},
    {K::Check, "chkGasolio", "Gasolio"},
    {K::Check, "chkGPL", "GPL"},
    {K::Check, "chkAltroAli", "Altro:"},
    {K::Edit, "txtAltroAlimentazione", "Altra alimentazione:"},
    {K::Check, "chkAcquaFlu", "Acqua"},
    {K::Check, "chkVaporeFlu", "Vapore"},
    {K::Check, "chkAltroFlu", "Altro:"},
    {K::Edit, "txtAltroFluido", "Altro fluido vettore:"},
};
}  // namespace

TfrmAllegatoV::TfrmAllegatoV()
    : ReportEditorPlaceholder(
          QStringLiteral("frmAllegatoV"), QStringLiteral(" Velontra Pro - Allegato V"),
          QString::fromUtf8("Allegato V - Rapporto di controllo di efficienza energetica tipo 4 (cogeneratori)"),
          kSectionE) {}

void TfrmAllegatoV::cmdImportaClick() { PlantSearch::open(this, QStringLiteral("AllegatoV")); }
