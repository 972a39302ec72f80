#include "reports/ReportEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CheckDialogHandOff.h"
#include "app/TfrmGuida.h"
#include "common/Application.h"
#include "common/CardBinding.h"
#include "common/Controls.h"
#include "common/Errors.h"
#include "common/Fonts.h"
#include "common/Formats.h"
#include "common/ImageControls.h"
#include "common/IniFile.h"
#include "common/RecordFile.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"
#include "plants/PlantSearch.h"
#include "reports/ReportCard.h"
#include "reports/ReportRecords.h"
#include "reports/TfrmNumerazioneAllegati.h"

namespace {
using K = CardItemKind;

constexpr const char* kPanels[] = {"panSezioneA", "panSezioneB", "panSezioneC",
                                   "panSezioneD", "panSezioneE", "panSezioneF"};
constexpr const char* kButtons[] = {"cmdSezioneA", "cmdSezioneB", "cmdSezioneC",
                                    "cmdSezioneD", "cmdSezioneE", "cmdSezioneF"};
constexpr const char* kMarkers[] = {"tmpSezioneA", "tmpSezioneB", "tmpSezioneC",
                                    "tmpSezioneD", "tmpSezioneE", "tmpSezioneF"};
constexpr int kSections = int(std::size(kPanels));

constexpr CommandDesign kCommands[] = {
    {"shpRecord", nullptr},   {"cmdNuovo", "Nuovo"},     {"cmdSalva", "Salva"},
    {"cmdTrova", "Trova"},    {"shpImporta", nullptr},   {"cmdImporta", "Importa dati"},
    {"shpStampa", nullptr},   {"cmdStampa", "Stampa"},   {"shpFrecce", nullptr},
    {"cmdPrimo", "|<"},       {"cmdIndietro", "<"},      {"lblPosizione", ""},
    {"cmdAvanti", ">"},       {"cmdUltimo", ">|"},       {"shpNumerazione", nullptr},
    {"cmdNumerazione", "N."}, {"cmdEsporta", "Esporta"}, {"shpEsci", nullptr},
    {"cmdGuida", "Guida"},    {"cmdEsci", "Esci"},
};

constexpr HintDesign kHints[] = {
    {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo Rapporto di Controllo."},
    {"cmdSalva", "Salva o aggiorna il Rapporto di Controllo corrente."},
    {"cmdTrova", "Trova un Rapporto di Controllo in archivio."},
    {"cmdStampa", "Stampa il Rapporto di Controllo corrente."},
    {"cmdPrimo", "Visualizza il primo Rapporto di Controllo in archivio."},
    {"cmdIndietro", "Visualizza il Rapporto di Controllo precedente in archivio."},
    {"cmdAvanti", "Visualizza il Rapporto di Controllo successivo in archivio."},
    {"cmdUltimo", "Visualizza l'ultimo Rapporto di Controllo in archivio."},
    {"cmdNumerazione", "Imposta il numero da cui si vuole far partire la numerazione dei Rapporti di Controllo."},
    {"cmdEsporta", "Esporta i Rapporti di Controllo in archivio in un file di Microsoft Excel."},
    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci da questo ambiente di lavoro."},
    {"btnArrivo", "Inserisci l'ora corrente."},
    {"btnPartenza", "Inserisci l'ora corrente."},
    {"btnCancDitta", "Cancella i dati dell'impresa manutentrice."},
    {"btnCodFiscResp", "Controlla il codice fiscale."},
    {"btnIvaResp", "Controlla il numero di partita IVA."},
    {"btnIvaMan", "Controlla il numero di partita IVA."},
};

// Save's checks, in this order, before the archive is touched.
constexpr RequiredField kRequired[] = {
    {"txtNumRapporto", "Attenzione: per salvare la scheda \u00e8 necessario indicare il numero del Rapporto di Controllo."},
    {"txtData", "Attenzione: per salvare la scheda \u00e8 necessario indicare la data del controllo."},
    {"txtData",
     "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda \u00e8 necessario indicare una data "
     "valida nel formato gg/mm/anno.",
     FieldCheck::ValidDate},
    {"txtCognomeResp",
     "Attenzione: per salvare la scheda \u00e8 necessario indicare il cognome del responsabile dell'impianto."},
};

constexpr const char* kTitleBoxes[] = {"chkProprietario", "chkOccupante", "chkAmministratore", "chkTerzo"};

// A type's tables, put together once from the shared ones and the type's own; the editor keeps
// referring to them.
struct ReportTables {
  explicit ReportTables(const ReportTypeDesign& t) {
    if (t.sections.size() != std::size_t(kSections)) throw std::logic_error("a report has six sections");
    // The left column: the report's picture and type, then a button per section and, in the same
    // place, its marker, which stands in for the button while the section is shown.
    column.push_back({K::Picture, "imgAllegato", t.picture, 0, 0});
    column.push_back({K::Label, "lblTipo", t.type, 1, 0});
    column.push_back({K::Label, "lblIstruzioni", "Fare clic sulla sezione da compilare.", 2, 0});
    for (int i = 0; i < kSections; ++i) {
      column.push_back({K::Button, kButtons[i], t.sections[i].button, 3 + i, 0});
      column.push_back({K::Button, kMarkers[i], t.sections[i].button, 3 + i, 0});
    }
    column.push_back({K::Picture, "imgDecoro", "lavoro", 3 + kSections, 0});
    card.push_back({"shpSezioni", "", column, 0, 0, 1, 1, ""});
    // The six panels in one place; the editor shows one at a time.
    for (int i = 0; i < kSections; ++i) {
      CardSection panel = t.sections[i].panel;
      panel.name = kPanels[i];
      panel.row = 0;
      panel.column = 1;
      card.push_back(panel);
    }

    fields.assign(std::begin(ReportCard::kFieldsA), std::end(ReportCard::kFieldsA));
    fields.insert(fields.end(), std::begin(ReportCard::kFieldsB), std::end(ReportCard::kFieldsB));
    fields.insert(fields.end(), t.fields.begin(), t.fields.end());
    fields.insert(fields.end(), std::begin(ReportCard::kFieldsF), std::end(ReportCard::kFieldsF));
    // A field keeps no more than its place in the record holds.
    const RecordLayout& layout = RecordLayout::of(t.record);
    for (const FieldDesign& f : fields)
      if (layout.field(QString::fromLatin1(f.control + 3)).capacity != f.capacity)
        throw std::logic_error(std::string("capacity of ") + f.control);

    hints.assign(std::begin(kHints), std::end(kHints));
    hints.push_back({"cmdImporta", t.importHint});
    for (int i = 0; i < kSections; ++i) hints.push_back({kButtons[i], t.sections[i].hint});

    design = {.objectName = t.objectName, .caption = t.caption, .record = t.record, .fileName = "", .card = card,
              .fields = fields, .commands = kCommands, .hints = hints, .required = kRequired,
              .firstField = "txtNumRapporto", .blankTitleField = nullptr, .blankNoteField = nullptr,
              .commandBar = true, .saveAndFirstWarn = true, .container = QSize(995, 692), .windowTakesTab = true};
  }

  std::vector<CardItem> column;
  std::vector<CardSection> card;
  std::vector<FieldDesign> fields;
  std::vector<HintDesign> hints;
  ArchiveEditorDesign design{};
};

// The questions of a section and of the blocks it holds, each an exclusive group of its answers.
void collectQuestions(const CardSection& section, std::vector<std::vector<QString>>& groups) {
  for (const CardItem& item : section.items) {
    if (item.kind != K::Answers) continue;
    std::vector<QString> group;
    for (const char* answer : AnswerSuffixes(item.span))
      group.push_back(QLatin1String(item.name) + QLatin1String(answer));
    groups.push_back(group);
  }
  for (const CardSection& block : section.blocks) collectQuestions(block, groups);
}

}  // namespace

ReportEditor::ReportEditor(const ReportTypeDesign& type)
    : ArchiveEditor(DesignTables<ReportTables>(type).design), type_(type) {
  // Slate grey to white behind the container; the status text white on royal blue.
  applyCommandBarLook(QColor(0x70, 0x80, 0x90), QColor(0x41, 0x69, 0xE1));
  MakeHiddenLabel(this, QStringLiteral("lblFile"));
  MakeHiddenLabel(this, QStringLiteral("lblInizio"));

  auto* cardGrid = static_cast<QGridLayout*>(control("panCard")->layout());
  cardGrid->setColumnStretch(1, 1);
  control("shpSezioni")->setFixedWidth(300);
  // The bars of the section buttons carry their own gaps.
  control("shpSezioni")->findChild<QGridLayout*>()->setVerticalSpacing(0);
  auto* tipo = control<QLabel>(QStringLiteral("lblTipo"));
  tipo->setFont(Fonts::verdana(12, true));
  SetTextColor(tipo, Colors::crimson());
  QList<QWidget*> background{control("panCard"), control("imgAllegato"), control("imgDecoro")};
  if (type.containerShade) {
    QWidget* container = control("panContainer");
    auto* frame = new QWidget(container);
    frame->setObjectName(QStringLiteral("shpContainer"));
    frame->setGeometry(container->rect().adjusted(8, 8, -10, -9));
    frame->lower();
    SetGradientBackground(frame, QColor::fromRgba(type.containerShade), Qt::white);
    background << frame;
  }
  for (int i = 0; i < kSections; ++i) {
    auto* button = control<QPushButton>(QString::fromLatin1(kButtons[i]));
    // The marker is a bar that does nothing when clicked.
    auto* marker = control<QPushButton>(QString::fromLatin1(kMarkers[i]));
    // Blue bars, the shown section's red in its place; all of one height, with a gap between.
    const QString bar = QStringLiteral(
        "%1 { background: %2; color: white; border: none; border-top: 2px solid white; "
        "border-bottom: 2px solid white; padding-left: 10px; text-align: left; }");
    button->setStyleSheet(bar.arg(QStringLiteral("QPushButton"), QStringLiteral("#4169E1")));
    marker->setStyleSheet(bar.arg(QStringLiteral("QPushButton"), Colors::crimson().name()));
    marker->setCursor(Qt::ArrowCursor);
    for (QWidget* w : {static_cast<QWidget*>(button), static_cast<QWidget*>(marker)}) {
      w->setFixedHeight(37);
      w->setFont(Fonts::verdana(11, true));
    }
    background << control(QString::fromLatin1(kPanels[i])) << marker;
    connect(button, &QPushButton::clicked, this, [this, i] { cmdSezioneClick(i); });
  }
  AttachBackground(panInfo, background);
  // The side buttons as small as their signs.
  for (const char* name : {"btnCodFiscResp", "btnIvaResp", "btnIvaMan", "btnCancDitta", "btnArrivo", "btnPartenza"}) {
    auto* b = control<QPushButton>(QString::fromLatin1(name));
    b->setFixedSize(qMax(26, b->fontMetrics().horizontalAdvance(b->text()) + 14), 24);
  }

  // Exclusive groups: a click unticks the other boxes of its group and leaves the clicked box as
  // the click made it; boxes set by the program take their values as given.
  std::vector<std::vector<QString>> groups;
  groups.push_back({std::begin(kTitleBoxes), std::end(kTitleBoxes)});
  for (const ReportSection& s : type.sections) collectQuestions(s.panel, groups);
  for (std::span<const char* const> g : type.groups) groups.emplace_back(g.begin(), g.end());
  for (const std::vector<QString>& names : groups) {
    QList<QCheckBox*> boxes;
    for (const QString& name : names) boxes << control<QCheckBox>(name);
    for (QCheckBox* box : boxes)
      connect(box, &QCheckBox::clicked, this, [box, boxes] {
        for (QCheckBox* other : boxes)
          if (other != box) other->setChecked(false);
      });
  }

  onClick("cmdImporta", [this] { cmdImportaClick(); });
  onClick("cmdStampa", [this] { cmdStampaClick(); });
  onClick("cmdTrova", [this] { cmdTrovaClick(); });
  onClick("cmdEsporta", [this] { cmdEsportaClick(); });
  onClick("cmdNumerazione", [this] { cmdNumerazioneClick(); });
  onClick("cmdGuida", [this] { cmdGuidaClick(); });
  onClick("btnArrivo", [this] { btnArrivoClick(); });
  onClick("btnPartenza", [this] { btnPartenzaClick(); });
  onClick("btnCancDitta", [this] { btnCancDittaClick(); });
  onClick("btnCodFiscResp", [this] { btnCodFiscRespClick(); });
  onClick("btnIvaResp", [this] { btnIvaRespClick(); });
  onClick("btnIvaMan", [this] { btnIvaManClick(); });
  showSection(0);
}

QString ReportEditor::archivePath() const { return TrimText(control<QLabel>(QStringLiteral("lblFile"))->text()); }

void ReportEditor::showSection(int section) {
  // The new panel first, so that a focus leaving a hidden panel finds a shown one. The marker
  // takes its button's place: the shown section's button takes no click.
  control(QString::fromLatin1(kPanels[section]))->show();
  control(QString::fromLatin1(kMarkers[section]))->show();
  control(QString::fromLatin1(kButtons[section]))->hide();
  for (int i = 0; i < kSections; ++i) {
    if (i == section) continue;
    control(QString::fromLatin1(kPanels[i]))->hide();
    control(QString::fromLatin1(kMarkers[i]))->hide();
    control(QString::fromLatin1(kButtons[i]))->show();
  }
  shown_ = section;
}

void ReportEditor::cmdSezioneClick(int section) {
  // The shown section's marker covers its button: the button takes no click.
  if (section == shown_) return;
  showSection(section);
  if (const char* first = type_.sections[section].firstField) control(QString::fromLatin1(first))->setFocus();
}

void ReportEditor::revealField(QWidget* field) {
  for (int i = 0; i < kSections; ++i)
    if (control(QString::fromLatin1(kPanels[i]))->isAncestorOf(field)) showSection(i);
}

void ReportEditor::ClearForm() {
  showSection(0);
  ClearCard(this, Record(layout()), {}, kMaintainer.fieldNames());
  clearPosition();
}

void ReportEditor::FormShow() {
  // On a failure the card is emptied all the same: no position of an earlier card may reach Save.
  kMaintainer.fill(this);
  ClearForm();
  control(QStringLiteral("txtNumRapporto"))->setFocus();
}

// The maintainer firm of a loaded report is the one the user chose.
void ReportEditor::cardLoaded() { kMaintainer.noteLoaded(this); }

void ReportEditor::FormClose() {
  kMaintainer.store(this);
  ArchiveEditor::FormClose();
}

void ReportEditor::cmdNuovoClick() {
  auto* inizio = control<QLabel>(QStringLiteral("lblInizio"));
  try {
    const QString start =
        ConfigurationFile().readString(NumberingSection(QString::fromLatin1(type_.marker)), QStringLiteral("Inizio"));
    inizio->setText(TrimText(start).isEmpty() ? QStringLiteral("1") : start);
  } catch (const AccessError&) {
    // Numbering as if nothing were configured would issue a number twice.
    ShowError(this, QString::fromUtf8(kAccessFailureText));
    return;
  }
  try {
    const int stored = storedRecords();
    ClearForm();
    // The start and the sum are whole numbers of the integer range, or the command fails.
    const std::optional<int> next = NumberAfter(inizio->text(), stored);
    if (!next) throw ConversionError("start number");
    SetFieldText(control(QStringLiteral("txtNumRapporto")), QString::number(*next));
    SetFieldText(control(QStringLiteral("txtData")), Formats::dateText(Ui().today()));
    control(QStringLiteral("txtNumRapporto"))->setFocus();
  } catch (const std::exception&) {
    ShowError(this, QString::fromUtf8(kAccessFailureText));
  }
}

void ReportEditor::cmdImportaClick() { PlantSearch::open(this, QString::fromLatin1(type_.marker)); }
void ReportEditor::cmdStampaClick() { type_.print(this); }
void ReportEditor::cmdTrovaClick() { type_.search(this); }
void ReportEditor::cmdEsportaClick() { type_.exportArchive(this); }
void ReportEditor::cmdNumerazioneClick() { TfrmNumerazioneAllegati::open(this, QString::fromLatin1(type_.marker)); }

void ReportEditor::cmdGuidaClick() {
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/reports.txt"), QStringLiteral("schede")));
}


void ReportEditor::stampTime(const char* field) {
  // Hours and minutes of one reading of the clock; the seconds are dropped, not rounded.
  SetFieldText(control(QString::fromLatin1(field)), LeftChars(Formats::timeText(Ui().now().time()), 5));
}

void ReportEditor::btnArrivoClick() { stampTime("txtArrivo"); }
void ReportEditor::btnPartenzaClick() { stampTime("txtPartenza"); }

void ReportEditor::btnCancDittaClick() {
  kMaintainer.clear(this);
  control(QStringLiteral("txtRagioneMan"))->setFocus();
}

void ReportEditor::btnCodFiscRespClick() {
  CheckDialogHandOff::fiscalCode(this, TrimText(FieldText(control(QStringLiteral("txtCodFiscResp")))));
}
void ReportEditor::btnIvaRespClick() {
  CheckDialogHandOff::vatNumber(this, TrimText(FieldText(control(QStringLiteral("txtIvaResp")))));
}
void ReportEditor::btnIvaManClick() {
  CheckDialogHandOff::vatNumber(this, TrimText(FieldText(control(QStringLiteral("txtIvaMan")))));
}
