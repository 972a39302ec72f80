/*
 * Builds the placeholder card that each control-report editor shows: a panel with section A's
 * controls and the water hardness, followed by the type's own section E group. The import button
 * is wired to the type's plant search. FormShow resets the card each time the editor appears, so a
 * shown editor always starts blank with the cursor on the report number.
 */
#include "reports/ReportEditorPlaceholder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
using K = PlaceholderKind;
// These are section A's controls and section C's hardness, in panel order. FormShow and the
// constructor look up txtNumRapporto, cmdImporta and lblPosizione by name, so those entries must
// stay in this table.
const PlaceholderControl kSectionA[] = {
    {K::Edit, "txtNumRapporto", "Rapporto n.:"},
    {K::Button, "cmdImporta", "Importa dati impianto"},
    {K::Edit, "txtCatasto", "Codice catasto:"},
    {K::Edit, "txtPotenzaMax", "Impianto di potenza termica nominale totale max (kW):"},
    {K::Edit, "txtComuneImp", "Sito nel Comune:"},
    {K::Combo, "txtProvImp", "Prov."},
    {K::Edit, "txtIndirizzoImp", "Indirizzo:"},
    {K::Edit, "txtNumImp", "N."},
    {K::Edit, "txtPalImp", "Pal."},
    {K::Edit, "txtScaImp", "Sc."},
    {K::Edit, "txtIntImp", "Int."},
    {K::Edit, "txtCognomeResp", "Cognome:"},
    {K::Edit, "txtNomeResp", "Nome:"},
    {K::Edit, "txtCodFiscResp", "Codice fiscale:"},
    {K::Button, "btnCodFiscResp", "Verifica codice fiscale"},
    {K::Edit, "txtRagioneResp", "Ragione Sociale:"},
    {K::Edit, "txtIvaResp", "Partita IVA:"},
    {K::Button, "btnIvaResp", "Verifica partita IVA"},
    {K::Edit, "txtIndirizzoResp", "Indirizzo:"},
    {K::Edit, "txtNumResp", "N."},
    {K::Edit, "txtComuneResp", "Comune:"},
    {K::Combo, "txtProvResp", "Prov."},
    {K::Check, "chkProprietario", "Proprietario"},
    {K::Check, "chkOccupante", "Occupante"},
    {K::Check, "chkAmministratore", "Amministratore Condominio"},
    {K::Check, "chkTerzo", "Terzo Responsabile"},
    {K::Button, "btnIvaMan", "Verifica partita IVA manutentore"},
    {K::Edit, "txtDurezza", "Durezza totale dell'acqua (°fr):"},
    {K::Hidden, "lblFile", ""},
    {K::Hidden, "lblPosizione", ""},
};
}  // namespace

ReportEditorPlaceholder::ReportEditorPlaceholder(const QString& name, const QString& caption, const QString& title,
                                                 PlaceholderGroup sectionE)
    : SectionForm(name) {
  setCaption(caption);
  QWidget* panel = BuildPlaceholderPanel(this, QStringLiteral("panContainer"), title);
  // Section A's table comes first, so its controls always precede the type's own section E group
  // on the panel.
  AddPlaceholderControls(panel, {kSectionA, sectionE}, 110);
  // The lambda calls the pure virtual cmdImportaClick only when the button is clicked, so the
  // derived type's override is reached; a direct call made inside this constructor would not reach
  // it.
  connect(control<QPushButton>(QStringLiteral("cmdImporta")), &QPushButton::clicked, this,
          [this] { cmdImportaClick(); });
}

void ReportEditorPlaceholder::FormShow() {
  ClearPlaceholderCard(this);
  control<QLabel>(QStringLiteral("lblPosizione"))->clear();
  // Focus is set last, after the whole card is cleared, on section A's first control.
  control<QLineEdit>(QStringLiteral("txtNumRapporto"))->setFocus();
}
