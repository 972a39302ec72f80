/*
 * Builds the window a document editor shows in its place: a panel with the client block, whose
 * import button opens the client search with the editor's marker. The hidden controls hold the
 * plant values and file data that a pick can write. FormShow puts back the caption given here on
 * every show.
 */
#include "documents/quotes/DocumentEditorPlaceholder.h"

#include <QAbstractButton>
#include <QComboBox>

#include "app/SectionPlaceholder.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/ProvinceCodes.h"

namespace {
using K = PlaceholderKind;
// The constructor looks up txtProvCliente as a combo and impCliente as a button, so both must stay
// here with these kinds.
const PlaceholderControl kClientBlock[] = {
    {K::Button, "impCliente", "Importa dati cliente"},
    {K::Edit, "txtCliente", "Cliente:"},
    {K::Edit, "txtViaCliente", "Via:"},
    {K::Edit, "txtCapCliente", "CAP:"},
    {K::Edit, "txtCittaCliente", "Città:"},
    {K::Combo, "txtProvCliente", "Prov.:"},
    {K::Edit, "txtIvaCliente", "Partita IVA:"},
    {K::Button, "btnIvaCliente", "Verifica partita IVA cliente"},
    {K::Edit, "txtCodFiscCliente", "Codice fiscale:"},
    {K::Button, "btnCodFiscCliente", "Verifica codice fiscale cliente"},
    {K::Button, "btnIvaDitta", "Verifica partita IVA ditta"},
    {K::Button, "btnCodFiscDitta", "Verifica codice fiscale ditta"},
    {K::Hidden, "memImpianto", ""},
    {K::Hidden, "memCatasto", ""},
    {K::Hidden, "memMatricola", ""},
    {K::Hidden, "memFabbricante", ""},
    {K::Hidden, "memModello", ""},
    {K::Hidden, "memPotenzaMax", ""},
    {K::Hidden, "lblFile", ""},
    {K::Hidden, "lblPosizione", ""},
};
}  // namespace

DocumentEditorPlaceholder::DocumentEditorPlaceholder(const QString& name, const QString& caption, const QString& title,
                                                     const QString& marker)
    : SectionForm(name), caption_(caption), marker_(marker) {
  setCaption(caption);
  QWidget* panel = BuildPlaceholderPanel(this, QStringLiteral("panContainer"), title);
  AddPlaceholderControls(panel, {kClientBlock}, 110);
  auto* province = control<QComboBox>(QStringLiteral("txtProvCliente"));
  for (const char* code : ProvinceCodes()) province->addItem(QString::fromLatin1(code));
  // Index -1 leaves the province empty until the user or a pick chooses one.
  province->setCurrentIndex(-1);
  connect(control<QAbstractButton>(QStringLiteral("impCliente")), &QAbstractButton::clicked, this,
          [this] { impClienteClick(); });
}

// marker_ tells the search which editor's client block to fill.
void DocumentEditorPlaceholder::impClienteClick() { TfrmTrovaClienti::open(this, marker_); }

// Each show starts from the editor's own caption: a later start panel adds the year to it.
void DocumentEditorPlaceholder::FormShow() { setCaption(caption_); }
