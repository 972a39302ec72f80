/*
 * Builds the client editor by handing ArchiveEditor the client tables: the five card sections, the
 * field limits and their chain, the command column, the hints and the two required names. It then
 * fills the two lists and connects the commands that belong only to clients. Those handlers open
 * the search, export, attachment, flag-list and help windows. They also print the card through
 * ClientCardRows, or pass the trimmed fiscal code, VAT number, card number or IBAN to the check
 * dialogs. Loading, saving and moving through Clienti.pro stay in ArchiveEditor.
 */
#include "clients/TfrmAnagrafica.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "app/CheckDialogHandOff.h"
#include "app/TfrmAllegaCartella.h"
#include "app/TfrmGuida.h"
#include "clients/ClientRecord.h"
#include "clients/TfrmExpClienti.h"
#include "clients/TfrmPubblicita.h"
#include "clients/TfrmRicontatta.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/CardPrintout.h"
#include "common/ImageControls.h"
#include "common/PlantTypes.h"
#include "common/ProvinceCodes.h"
#include "common/TMisc.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

TfrmAnagrafica* frmAnagrafica = nullptr;

namespace {
using K = CardItemKind;

// By CardItem's span rule, txtCognome at column 0 takes cells 0 and 1 and txtNome at column 2
// takes cells 2 and 3. txtRagione, with span 3, takes cells 0 to 3, the width of both pairs above
// it.
constexpr CardItem kIdentity[] = {
    {K::Edit, "txtCognome", "Cognome:", 0, 0},
    {K::Edit, "txtNome", "Nome:", 0, 2},
    {K::Edit, "txtRagione", "Ragione Sociale:", 1, 0, 3},
    {K::Edit, "txtIndirizzo", "Indirizzo:", 2, 0},
    {K::Edit, "txtNum", "N.", 2, 2},
    {K::Edit, "txtComune", "Comune:", 3, 0},
    {K::Combo, "txtProv", "Prov.", 3, 2},
    {K::Edit, "txtCap", "CAP:", 4, 0},
    {K::Check, "chkProprietario", "Proprietario", 5, 0, 2},
    {K::Check, "chkOccupante", "Occupante", 5, 2, 2},
    {K::Check, "chkAmministratore", "Amministratore Condominio", 6, 0, 2},
    {K::Check, "chkTerzo", "Terzo Responsabile", 6, 2, 2},
};
// txtEmail with span 3 covers cells 0 to 3, which leaves cell 4 for btnEmail. txtRecapito with
// span 4 covers cells 0 to 4, the same width as the address and its button together.
constexpr CardItem kContacts[] = {
    {K::Edit, "txtTelCasa", "Tel. casa:", 0, 0},
    {K::Edit, "txtTelUff", "Tel. ufficio:", 0, 2},
    {K::Edit, "txtTelCel", "Tel. cellulare:", 1, 0},
    {K::Edit, "txtFax", "Fax:", 1, 2},
    // The address across the section, its button a picture beside it.
    {K::Edit, "txtEmail", "E-mail:", 2, 0, 3, TypicalText::kEmail},
    {K::Button, "btnEmail", "", 2, 4},
    {K::Edit, "txtRecapito", "Recapito preferenziale:", 3, 0, 4},
};
// Each number that can be checked has its Controlla button in column 2, after the edit's cells 0
// and 1. The expiry date has no button.
constexpr CardItem kFiscal[] = {
    {K::Edit, "txtCodFisc", "Codice fiscale:", 0, 0, 1, TypicalText::kFiscalCode},
    {K::Button, "btnCodFisc", "Controlla", 0, 2},
    {K::Edit, "txtCarta", "Carta di credito n.", 1, 0},
    {K::Button, "btnCarta", "Controlla", 1, 2},
    {K::Edit, "txtScadeCarta", "Scadenza:", 2, 0},
    {K::Edit, "txtPartitaIva", "Partita IVA:", 3, 0},
    {K::Button, "btnPartitaIva", "Controlla", 3, 2},
    {K::Edit, "txtIban", "IBAN:", 4, 0, 1, TypicalText::kIban},
    {K::Button, "btnIban", "Controlla", 4, 2},
};
// The plant-type list spans cells 0 to 3. Its entries come from PlantTypes in the constructor.
constexpr CardItem kPlant[] = {
    {K::Combo, "txtImpianto", "Tipologia impianto:", 0, 0, 3},
    {K::Edit, "txtCatasto", "Codice catasto:", 1, 0},
    {K::Edit, "txtMatricola", "Matricola:", 1, 2},
    {K::Edit, "txtFabbricante", "Fabbricante:", 2, 0},
    {K::Edit, "txtModello", "Modello:", 2, 2},
    {K::Edit, "txtPotenzaMax", "Pot. termica nom. tot. max (kW):", 3, 0},
};
// Both text fields span the section's four cells. The two flags that the flag lists read sit side
// by side on row 2.
constexpr CardItem kFollowUp[] = {
    {K::Edit, "txtQuestioni", "Questioni in sospeso:", 0, 0, 3},
    {K::Edit, "txtNote", "Note:", 1, 0, 3},
    {K::Check, "chkRicontatta", "Da ricontattare", 2, 0, 2},
    {K::Check, "chkPubblicita", "Sì pubblicità", 2, 2, 2},
};
// The card has two columns: identity and contacts on row 0, fiscal data and plant on row 1, and
// the reminders on row 2, stretched over both columns by columnSpan 2.
constexpr CardSection kCard[] = {
    {"shpAnagrafica", "Dati anagrafici", kIdentity, 0, 0},
    {"shpRecapiti", "Recapiti", kContacts, 0, 1},
    {"shpFiscali", "Dati fiscali e di pagamento", kFiscal, 1, 0},
    {"shpImpianto", "Impianto", kPlant, 1, 1},
    {"shpNote", "Promemoria", kFollowUp, 2, 0, 1, 2},
};

using F = KeyFilter;
using R = TypingRule;
// The third name of each entry forms a chain that passes through every field in card order and
// returns from txtNote to txtCognome. The lengths of the client's own text fields match their
// widths in kClientRecord. txtCarta and txtPartitaIva take the Digits filter, and txtProv is
// trimmed and uppercased on exit as well.
constexpr FieldDesign kFields[] = {
    {"txtCognome", 30, "txtNome"},
    {"txtNome", 30, "txtRagione"},
    {"txtRagione", 120, "txtIndirizzo"},
    {"txtIndirizzo", 50, "txtNum"},
    {"txtNum", 10, "txtComune"},
    {"txtComune", 50, "txtProv"},
    {"txtProv", 2, "txtCap", F::All, R::TrimUpperAlsoOnExit},
    {"txtCap", 12, "txtTelCasa"},
    {"txtTelCasa", 30, "txtTelUff"},
    {"txtTelUff", 30, "txtTelCel"},
    {"txtTelCel", 30, "txtFax"},
    {"txtFax", 30, "txtEmail"},
    {"txtEmail", 50, "txtRecapito", F::All, R::Trim},
    {"txtRecapito", 50, "txtCodFisc"},
    {"txtCodFisc", 16, "txtCarta", F::All, R::TrimUpper},
    {"txtCarta", 30, "txtScadeCarta", F::Digits},
    {"txtScadeCarta", 30, "txtPartitaIva"},
    {"txtPartitaIva", 11, "txtIban", F::Digits},
    {"txtIban", 27, "txtImpianto", F::All, R::TrimUpper},
    {"txtImpianto", 50, "txtCatasto"},
    {"txtCatasto", 50, "txtMatricola"},
    {"txtMatricola", 30, "txtFabbricante"},
    {"txtFabbricante", 30, "txtModello"},
    {"txtModello", 30, "txtPotenzaMax"},
    {"txtPotenzaMax", 20, "txtQuestioni"},
    {"txtQuestioni", 250, "txtNote"},
    {"txtNote", 250, "txtCognome"},
};

// Seven of these twelve are connected in the constructor below. The other five, Nuovo, Duplica,
// Salva, Cancella and Esci, carry the names of ArchiveEditor's own handlers.
constexpr CommandDesign kCommands[] = {
    {"cmdNuovo", "Nuovo"},          {"cmdDuplica", "Duplica"},
    {"cmdSalva", "Salva"},          {"cmdTrova", "Trova"},
    {"cmdStampa", "Stampa"},        {"cmdEsporta", "Esporta archivio"},
    {"cmdFile", "Allega file"},     {"cmdRicontatta", "Da ricontattare"},
    {"cmdPubblicita", "Sì pubblicità"}, {"cmdElimina", "Cancella"},
    {"cmdGuida", "Guida"},          {"cmdEsci", "Esci"},
};

// Only the two list commands, the five buttons and the two flag boxes get a hint from this table.
constexpr HintDesign kHints[] = {
    {"cmdRicontatta", "Visualizza l'elenco dei Clienti da ricontattare."},
    {"cmdPubblicita", "Visualizza l'elenco dei Clienti che acconsentono a ricevere pubblicità."},
    {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
    {"btnCodFisc", "Controlla il codice fiscale."},
    {"btnCarta", "Controlla il numero di carta di credito."},
    {"btnPartitaIva", "Controlla il numero di partita IVA."},
    {"btnIban", "Controlla l'IBAN."},
    {"chkRicontatta", "Annota che il Cliente è da ricontattare per questioni in sospeso."},
    {"chkPubblicita",
     "Annota che il Cliente acconsente a ricevere materiale pubblicitario e ad essere contattato per scopi "
     "promozionali."},
};

// Save goes through these in order, so the surname is checked before the first name.
constexpr RequiredField kRequired[] = {
    {"txtCognome", "Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente."},
    {"txtNome", "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."},
};

// The blank-card names Cognome and Note are record fields, not control names, while the focus
// field txtCognome is a control. commandBar stays false, so the commands stand in a column beside
// the card.
const ArchiveEditorDesign kDesign{
    "frmAnagrafica", " Velontra Pro - Anagrafica Clienti", kClientRecord, kClientFile, kCard, kFields,
    kCommands,       kHints,                               kRequired,     "txtCognome", "Cognome", "Note",
};

// Each entry is read as UTF-8. The index is then set to -1, so the list starts with nothing chosen
// rather than showing its first entry.
void fillList(QComboBox* combo, std::span<const char* const> items) {
  for (const char* item : items) combo->addItem(QString::fromUtf8(item));
  combo->setCurrentIndex(-1);
}
}  // namespace

// The vector is built on the first call and kept in a function-local static, so every printout
// shares it. Each row lists its pieces in print order: Indirizzo "Via X", Num "5", Cap "10100",
// Comune "Y" and Prov "ZZ" give "Via X,  5 - 10100 Y ZZ". The printed responsibility titles can
// differ from the box captions, as with "Amministratore di Condominio".
const std::vector<CardRow>& ClientCardRows() {
  static const std::vector<CardRow> rows{
      {"Cognome e nome Cliente:", CardValue::Joined, {Ctl("txtCognome"), Lit(" "), Ctl("txtNome")}},
      {"Ragione Sociale:", CardValue::Joined, {Ctl("txtRagione")}},
      {"Recapito preferenziale:", CardValue::Joined, {Ctl("txtRecapito")}},
      {"Indirizzo:",
       CardValue::Joined,
       {Ctl("txtIndirizzo"), Lit(",  "), Ctl("txtNum"), Lit(" - "), Ctl("txtCap"), Lit(" "), Ctl("txtComune"), Lit(" "),
        Ctl("txtProv")}},
      {"Titolo di responsabilità:",
       CardValue::LastTicked,
       {{"chkProprietario", "Proprietario"},
        {"chkOccupante", "Occupante"},
        {"chkAmministratore", "Amministratore di Condominio"},
        {"chkTerzo", "Terzo Responsabile"}}},
      {"Tel. casa:", CardValue::Joined, {Ctl("txtTelCasa")}},
      {"Tel. ufficio:", CardValue::Joined, {Ctl("txtTelUff")}},
      {"Tel. cellulare:", CardValue::Joined, {Ctl("txtTelCel")}},
      {"Fax:", CardValue::Joined, {Ctl("txtFax")}},
      {"E-mail:", CardValue::Joined, {Ctl("txtEmail")}},
      {"Codice fiscale:", CardValue::Joined, {Ctl("txtCodFisc")}},
      {"Carta di credito:", CardValue::Joined, {Lit("N. "), Ctl("txtCarta"), Lit(" - Scadenza: "), Ctl("txtScadeCarta")}},
      {"Partita IVA:", CardValue::Joined, {Ctl("txtPartitaIva")}},
      {"IBAN:", CardValue::Joined, {Ctl("txtIban")}},
      {"Tipologia impianto:", CardValue::Joined, {Ctl("txtImpianto")}},
      {"Matricola:", CardValue::Joined, {Ctl("txtMatricola")}},
      {"Fabbricante e modello:", CardValue::Joined, {Ctl("txtFabbricante"), Lit(" "), Ctl("txtModello")}},
      {"Questioni in sospeso:", CardValue::Joined, {Ctl("txtQuestioni")}},
      {"Note:", CardValue::Joined, {Ctl("txtNote")}},
  };
  return rows;
}

// The base constructor runs first, so control() can find the widgets built from kDesign.
TfrmAnagrafica::TfrmAnagrafica() : ArchiveEditor(kDesign) {
  fillList(control<QComboBox>("txtProv"), ProvinceCodes());
  fillList(control<QComboBox>("txtImpianto"), PlantTypes());
  panInfo->setText(QStringLiteral("Pronto per archiviare una nuova scheda..."));
  // btnEmail has an empty caption. The 20x20 icon and the fixed width of 36 make it the small
  // picture button beside the address.
  auto* email = control<QPushButton>("btnEmail");
  email->setIcon(Picture(QStringLiteral("email")));
  email->setIconSize(QSize(20, 20));
  email->setFixedWidth(36);
  // Only the commands and buttons that belong to clients are connected here.
  onClick("cmdStampa", [this] { cmdStampaClick(); });
  onClick("cmdTrova", [this] { cmdTrovaClick(); });
  onClick("cmdEsporta", [this] { cmdEsportaClick(); });
  onClick("cmdFile", [this] { cmdFileClick(); });
  onClick("cmdRicontatta", [this] { cmdRicontattaClick(); });
  onClick("cmdPubblicita", [this] { cmdPubblicitaClick(); });
  onClick("cmdGuida", [this] { cmdGuidaClick(); });
  onClick("btnEmail", [this] { btnEmailClick(); });
  onClick("btnCodFisc", [this] { btnCodFiscClick(); });
  onClick("btnPartitaIva", [this] { btnPartitaIvaClick(); });
  onClick("btnCarta", [this] { btnCartaClick(); });
  onClick("btnIban", [this] { btnIbanClick(); });
}

// The rows name card controls, so the printout shows the card under the heading SCHEDA CLIENTE.
void TfrmAnagrafica::cmdStampaClick() { CardPrintout(this, QStringLiteral("SCHEDA CLIENTE"), ClientCardRows()); }
void TfrmAnagrafica::cmdTrovaClick() { TfrmTrovaClienti::open(this, QStringLiteral("anagrafica")); }
// The exporter is owned by the unique_ptr and is deleted once showModal returns. The two list
// commands below follow the same pattern.
void TfrmAnagrafica::cmdEsportaClick() {
  auto exporter = std::make_unique<TfrmExpClienti>(this);
  exporter->showModal();
}
void TfrmAnagrafica::cmdFileClick() { AttachmentExchange::open(this, QStringLiteral("anagrafica")); }
void TfrmAnagrafica::cmdRicontattaClick() {
  auto list = std::make_unique<TfrmRicontatta>(this);
  list->showModal();
}
void TfrmAnagrafica::cmdPubblicitaClick() {
  auto list = std::make_unique<TfrmPubblicita>(this);
  list->showModal();
}
// This shows the "anagrafica" topic of the client help resource. The export window uses the
// "esportazione" topic of the same file.
void TfrmAnagrafica::cmdGuidaClick() {
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/clients.txt"), QStringLiteral("anagrafica")));
}

// The field is not checked: an empty one opens a message without recipient.
void TfrmAnagrafica::btnEmailClick() {
  // The link goes to TMisc::Open wrapped in double quotes. With "x@y" typed, the string passed is
  // "mailto:x@y", quotes included.
  TMisc::Open(QStringLiteral("\"mailto:") + TrimText(control<QLineEdit>("txtEmail")->text()) + u'"');
}

// This and the three handlers below read their field through FieldText, not QLineEdit::text as
// btnEmailClick does. Each trims the text and hands it, with this editor, to the matching
// CheckDialogHandOff call.
void TfrmAnagrafica::btnCodFiscClick() {
  CheckDialogHandOff::fiscalCode(this, TrimText(FieldText(control("txtCodFisc"))));
}
void TfrmAnagrafica::btnPartitaIvaClick() {
  CheckDialogHandOff::vatNumber(this, TrimText(FieldText(control("txtPartitaIva"))));
}
void TfrmAnagrafica::btnCartaClick() { CheckDialogHandOff::cardNumber(this, TrimText(FieldText(control("txtCarta")))); }
void TfrmAnagrafica::btnIbanClick() { CheckDialogHandOff::iban(this, TrimText(FieldText(control("txtIban")))); }
