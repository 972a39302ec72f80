/*
 * Builds the plant editor for one plant family. PlantTables merges this file's shared tables with
 * the family's own into one ArchiveEditor design. The editor's constructor hands that design to
 * ArchiveEditor, then sets the look, the bold captions, the Tab order and the click handlers. The
 * windows it opens are told the family's marker. PlantCardRows supplies the printout rows that
 * families combine, always closing with the responsible party.
 */
#include "plants/PlantEditor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <memory>

#include "app/CheckDialogHandOff.h"
#include "app/TfrmAllegaCartella.h"
#include "app/TfrmGuida.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"
#include "plants/PlantExport.h"
#include "plants/PlantSearch.h"

namespace {
using K = CardItemKind;
using F = KeyFilter;
using R = TypingRule;

// The head's fields before and after the unit identifier, and the responsible party's, in the
// order of the Enter chain; each one's next field follows from that order.
constexpr FieldDesign kHeadStart[] = {
    {"txtCatasto", 50, nullptr},
    {"txtPotenzaMax", 20, nullptr},
};
// Capacities here are fixed, while those of the family's edits come from its record layout in
// PlantTables; the null third value is left for PlantTables to fill with the next field on its own
// copies.
constexpr FieldDesign kHeadEnd[] = {
    {"txtComuneImp", 50, nullptr}, {"txtProvImp", 2, nullptr, F::All, R::TrimUpperAlsoOnExit},
    {"txtIndirizzoImp", 50, nullptr}, {"txtNumImp", 10, nullptr},
    {"txtPalImp", 10, nullptr},       {"txtScaImp", 10, nullptr},
    {"txtIntImp", 10, nullptr},       {"txtFabbricante", 30, nullptr},
    {"txtModello", 30, nullptr},      {"txtMatricola", 30, nullptr},
};
// These nine fields close the Enter chain, so the last, txtProvResp, leads back to txtCatasto.
constexpr FieldDesign kResponsibleFields[] = {
    {"txtCognomeResp", 30, nullptr},
    {"txtNomeResp", 30, nullptr},
    {"txtCodFiscResp", 16, nullptr, F::All, R::TrimUpper},
    {"txtRagioneResp", 120, nullptr},
    {"txtIvaResp", 11, nullptr, F::Digits},
    {"txtIndirizzoResp", 50, nullptr},
    {"txtNumResp", 10, nullptr},
    {"txtComuneResp", 50, nullptr},
    {"txtProvResp", 2, nullptr, F::All, R::TrimUpperAlsoOnExit},
};
// The title boxes end the Tab order but, not being edits, stay out of the Enter chain.
const char* const kTitleBoxes[] = {"chkProprietario", "chkOccupante", "chkAmministratore", "chkTerzo"};

// The plant section's first lines; the unit identifier is the family's.
constexpr CardItem kAddressLines[] = {
    {K::Edit, "txtCatasto", "Codice catasto:", 0, 0, 2},
    {K::Edit, "txtPotenzaMax", "Impianto di potenza termica nominale totale max:", 0, 2, 1},
    {K::Label, "lblKw", "(kW)", 0, 3},
    {K::Edit, "txtComuneImp", "Sito nel Comune:", 1, 2, 3},
    {K::Province, "txtProvImp", "Prov.", 1, 3, 0},
    {K::Edit, "txtIndirizzoImp", "Indirizzo:", 2, 0, 4},
    {K::Edit, "txtNumImp", "N.", 2, 1, 1},
    {K::Edit, "txtPalImp", "Pal.", 2, 2, 1},
    {K::Edit, "txtScaImp", "Sc.", 2, 3, 1},
    {K::Edit, "txtIntImp", "Int.", 2, 4, 1},
    {K::EditUnderCaption, "txtFabbricante", "Fabbricante:", 3, 0, 2},
    {K::EditUnderCaption, "txtModello", "Modello:", 3, 1, 2},
    {K::EditUnderCaption, "txtMatricola", "Matricola:", 3, 2, 2},
};

// For the picture the third value is its file, as f.pictureFile is in PlantTables; the three
// buttons are wired in the constructor but are in neither the Enter chain nor the Tab order.
constexpr CardItem kResponsibleItems[] = {
    {K::Picture, "imgCliente", "clienti", 0, 0, 4},
    {K::Edit, "txtCognomeResp", "Cognome:", 0, 1, 2},
    {K::Edit, "txtNomeResp", "Nome:", 0, 2, 2},
    {K::Button, "impCliente", "Importa Cliente", 0, 3},
    {K::Edit, "txtCodFiscResp", "Codice fiscale:", 0, 4, 2, TypicalText::kFiscalCode},
    {K::Button, "btnCodFiscResp", "Controlla", 0, 5},
    {K::Edit, "txtRagioneResp", "Ragione Sociale:", 1, 1, 4},
    {K::Edit, "txtIvaResp", "Partita IVA:", 1, 2, 1},
    {K::Button, "btnIvaResp", "Controlla", 1, 3},
    {K::Edit, "txtIndirizzoResp", "Indirizzo:", 2, 1, 3},
    {K::Edit, "txtNumResp", "N.", 2, 2, 1},
    {K::Edit, "txtComuneResp", "Comune:", 2, 3, 3},
    {K::Province, "txtProvResp", "Prov.", 2, 4, 0},
    {K::Label, "lblTitolo", "Titolo di responsabilità:", 3, 1},
    {K::Check, "chkProprietario", "Proprietario", 3, 2},
    {K::Check, "chkOccupante", "Occupante", 3, 3},
    {K::Check, "chkAmministratore", "Amministratore Condominio", 3, 4},
    {K::Check, "chkTerzo", "Terzo Responsabile", 3, 5},
};

// Of these commands the constructor connects only cmdTrova, cmdFile, cmdStampa, cmdEsporta and
// cmdGuida.
constexpr CommandDesign kCommands[] = {
    {"shpRecord", nullptr},      {"cmdNuovo", "Nuovo"},       {"cmdSalva", "Salva"},    {"cmdTrova", "Trova"},
    {"shpImporta", nullptr},     {"cmdFile", "Allega file"},  {"shpStampa", nullptr},   {"cmdStampa", "Stampa"},
    {"shpFrecce", nullptr},      {"cmdPrimo", "|<"},          {"cmdIndietro", "<"},     {"lblPosizione", ""},
    {"cmdAvanti", ">"},          {"cmdUltimo", ">|"},         {"shpNumerazione", nullptr},
    {"cmdEsporta", "Esporta archivio"},                       {"shpEsci", nullptr},     {"cmdGuida", "Guida"},
    {"cmdEsci", "Esci"},
};

constexpr HintDesign kHints[] = {
    {"btnCodFiscResp", "Controlla il codice fiscale."},
    {"btnIvaResp", "Controlla il numero di partita IVA."},
    {"impCliente", "Importa i dati del Cliente dall'archivio anagrafico."},
};

// Both required fields are in the Enter chain: txtFabbricante from kHeadEnd, txtCognomeResp from
// kResponsibleFields.
constexpr RequiredField kRequired[] = {
    {"txtFabbricante", "Attenzione: per salvare la scheda è necessario indicare il fabbricante dell'impianto."},
    {"txtCognomeResp",
     "Attenzione: per salvare la scheda è necessario indicare il cognome del responsabile dell'impianto."},
};

// A family's tables, put together once from the shared ones and the family's own; the editor
// keeps referring to them.
struct PlantTables {
  // Order matters: plantItems is complete before sections is built from it and is not touched
  // afterwards, and fields is complete before its next links are set.
  explicit PlantTables(const PlantFamily& f) {
    // The family's picture and unit identifier edit come first, on rows 0 and 1, ahead of the
    // shared address lines and the family's lines from row 3.
    plantItems.push_back({K::Picture, f.picture, f.pictureFile, 0, 0, 3});
    plantItems.push_back({K::Edit, f.unitControl, f.unitCaption, 1, 1, 2});
    plantItems.insert(plantItems.end(), std::begin(kAddressLines), std::end(kAddressLines));
    plantItems.insert(plantItems.end(), f.items.begin(), f.items.end());
    sections = {
        {"shpSezioneA1", f.heading, plantItems, 0, 0, 1, 1, "shpTitoloA1", true},
        {"shpSezioneA2", "RESPONSABILE DELL'IMPIANTO", kResponsibleItems, 1, 0, 1, 1, "shpTitoloA2", true},
    };

    // The Enter chain: the head, the family's edits in Tab order, the responsible party, and back.
    const RecordLayout& layout = RecordLayout::of(f.record);
    fields.assign(std::begin(kHeadStart), std::end(kHeadStart));
    fields.push_back({f.unitControl, 30, nullptr});
    fields.insert(fields.end(), std::begin(kHeadEnd), std::end(kHeadEnd));
    // Only names starting with txt join the Enter chain, so the family's check boxes stay out;
    // name + 3 drops that prefix, so a control txtDurezza would take the capacity of the record
    // field Durezza.
    for (const char* name : f.tabOrder)
      if (QLatin1String(name).startsWith(QLatin1String("txt")))
        fields.push_back({name, layout.field(QString::fromLatin1(name + 3)).capacity, nullptr});
    fields.insert(fields.end(), std::begin(kResponsibleFields), std::end(kResponsibleFields));
    // The modulo links the last field back to the first: with four family edits, fields holds 2 +
    // 1 + 10 + 4 + 9 = 26 entries and fields[25].next is txtCatasto. The shared tables alone give
    // 22 entries, so the modulo never divides by zero.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].next = fields[(i + 1) % fields.size()].control;

    // The Tab order: the head's edits, the family's edits and boxes, the responsible party's
    // edits and the title boxes.
    for (std::size_t i = 0; i < std::size(kHeadStart) + 1 + std::size(kHeadEnd); ++i)
      tabOrder.push_back(fields[i].control);
    // The 13 entries taken above run from txtCatasto to txtMatricola; unlike the Enter chain, the
    // family's whole tabOrder follows, check boxes included.
    tabOrder.insert(tabOrder.end(), f.tabOrder.begin(), f.tabOrder.end());
    for (const FieldDesign& r : kResponsibleFields) tabOrder.push_back(r.control);
    tabOrder.insert(tabOrder.end(), std::begin(kTitleBoxes), std::end(kTitleBoxes));

    design = {.objectName = f.objectName, .caption = f.caption, .record = f.record, .fileName = f.fileName,
              .card = sections, .fields = fields, .commands = kCommands, .hints = kHints, .required = kRequired,
              .firstField = "txtCatasto", .blankTitleField = nullptr, .blankNoteField = nullptr,
              .commandBar = true, .saveAndFirstWarn = true};
  }

  std::vector<CardItem> plantItems;
  std::vector<CardSection> sections;
  std::vector<FieldDesign> fields;
  std::vector<const char*> tabOrder;
  ArchiveEditorDesign design{};
};

}  // namespace

// family_ is a reference, so the PlantFamily must outlive the editor.
PlantEditor::PlantEditor(const PlantFamily& family)
    : ArchiveEditor(DesignTables<PlantTables>(family).design), family_(family) {
  // The tables are fetched again for the section count and the Tab order.
  const PlantTables& tables = DesignTables<PlantTables>(family);
  // Light grey to white around the sections; the status text white on slate blue.
  applyCommandBarLook(QColor(0xD3, 0xD3, 0xD3), QColor(0x6A, 0x5A, 0xCD));
  // The sections keep their height; the space below them stays empty.
  static_cast<QGridLayout*>(control("panCard")->layout())->setRowStretch(int(tables.sections.size()), 1);
  // The unit's caption label is cap plus the control name without its three-letter prefix:
  // txtGruppo gives capGruppo.
  control<QLabel>(QStringLiteral("cap") + QString::fromLatin1(family.unitControl + 3))->setFont(Fonts::verdana(12, true));
  for (const char* name : family.boldCaptions) control<QLabel>(QString::fromLatin1(name))->setFont(Fonts::verdana(12, true));
  // Each name is chained to the next, so n names give n − 1 setTabOrder calls; the i + 1 < size
  // test keeps an empty list from wrapping the unsigned index.
  for (std::size_t i = 0; i + 1 < tables.tabOrder.size(); ++i)
    setTabOrder(control(QString::fromLatin1(tables.tabOrder[i])), control(QString::fromLatin1(tables.tabOrder[i + 1])));

  onClick("cmdTrova", [this] { cmdTrovaClick(); });
  onClick("cmdFile", [this] { cmdFileClick(); });
  onClick("cmdStampa", [this] { cmdStampaClick(); });
  onClick("cmdEsporta", [this] { cmdEsportaClick(); });
  onClick("cmdGuida", [this] { cmdGuidaClick(); });
  onClick("btnCodFiscResp", [this] { btnCodFiscRespClick(); });
  onClick("btnIvaResp", [this] { btnIvaRespClick(); });
  onClick("impCliente", [this] { impClienteClick(); });
}

// Each window is told the family's marker; PlantExport::open uses it to choose the family's export
// window.
void PlantEditor::cmdTrovaClick() { PlantSearch::open(this, QString::fromLatin1(family_.marker)); }
void PlantEditor::cmdEsportaClick() { PlantExport::open(this, QString::fromLatin1(family_.marker)); }
void PlantEditor::cmdFileClick() { AttachmentExchange::open(this, QString::fromLatin1(family_.marker)); }
// The printout rows come from the family's own cardRows function.
void PlantEditor::cmdStampaClick() {
  CardPrintout(this, QString::fromUtf8(kPlantCardTitle), family_.cardRows());
}
// The export windows use the same help file under another topic.
void PlantEditor::cmdGuidaClick() {
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/plants.txt"), QStringLiteral("impianti")));
}
// The text is trimmed first, so surrounding blanks never reach the check dialog.
void PlantEditor::btnCodFiscRespClick() {
  CheckDialogHandOff::fiscalCode(this, TrimText(FieldText(control("txtCodFiscResp"))));
}
void PlantEditor::btnIvaRespClick() {
  CheckDialogHandOff::vatNumber(this, TrimText(FieldText(control("txtIvaResp"))));
}
void PlantEditor::impClienteClick() { TfrmTrovaClienti::open(this, QString::fromLatin1(family_.marker)); }

namespace PlantCardRows {
CardRow Catasto() { return {"Codice catasto:", CardValue::Joined, {Ctl("txtCatasto")}}; }
CardRow PotenzaMax() {
  // The parts are joined in order, so 35 in txtPotenzaMax prints as 35 (kW).
  return {"Potenza term. nom. tot. max:", CardValue::Joined, {Ctl("txtPotenzaMax"), Lit(" (kW)")}};
}
// The unit row is the one shared row whose label and control differ by family, so both are
// parameters.
CardRow Unit(const char* label, const char* control) { return {label, CardValue::Joined, {Ctl(control)}}; }
CardRow Comune() {
  return {"Comune ubicazione:", CardValue::Joined, {Ctl("txtComuneImp"), Lit(" "), Ctl("txtProvImp")}};
}
CardRow Indirizzo() {
  return {"Indirizzo:", CardValue::Joined, {Ctl("txtIndirizzoImp"), Lit(" "), Ctl("txtNumImp")}};
}
CardRow Matricola() { return {"Matricola:", CardValue::Joined, {Ctl("txtMatricola")}}; }
CardRow FabbricanteModello() {
  return {"Fabbricante e modello:", CardValue::Joined, {Ctl("txtFabbricante"), Lit(" "), Ctl("txtModello")}};
}
// txtDurezza is not among this file's controls, so only a family with such an edit can use this
// row.
CardRow Durezza() {
  return {"Durezza totale dell'acqua:", CardValue::Joined, {Ctl("txtDurezza"), Lit(" (°fr)")}};
}

// The address joins seven parts: Via Roma, 12, Milano and MI print as Via Roma,  12 - Milano MI.
// The printed title for chkAmministratore is longer than its on-screen caption.
std::vector<CardRow> ResponsibleParty() {
  return {
      {"Responsabile dell'impianto:", CardValue::Joined, {Ctl("txtCognomeResp"), Lit(" "), Ctl("txtNomeResp")}},
      {"Ragione Sociale:", CardValue::Joined, {Ctl("txtRagioneResp")}},
      {"Codice fiscale:", CardValue::Joined, {Ctl("txtCodFiscResp")}},
      {"Partita IVA:", CardValue::Joined, {Ctl("txtIvaResp")}},
      {"Indirizzo:",
       CardValue::Joined,
       {Ctl("txtIndirizzoResp"), Lit(",  "), Ctl("txtNumResp"), Lit(" - "), Ctl("txtComuneResp"), Lit(" "),
        Ctl("txtProvResp")}},
      {"Titolo di responsabilità:",
       CardValue::LastTicked,
       {{"chkProprietario", "Proprietario"},
        {"chkOccupante", "Occupante"},
        {"chkAmministratore", "Amministratore di Condominio"},
        {"chkTerzo", "Terzo Responsabile"}}},
  };
}

// The family's rows come first and the six responsible-party rows are moved in after them, so
// three plant rows make a card of nine; the range-for keeps the returned vector alive for the
// whole loop.
std::vector<CardRow> Card(std::initializer_list<CardRow> plantRows) {
  std::vector<CardRow> rows(plantRows);
  for (CardRow& r : ResponsibleParty()) rows.push_back(std::move(r));
  return rows;
}
}  // namespace PlantCardRows
