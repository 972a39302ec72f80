/*
 * Runs an archive editor whose window and behaviour come from one ArchiveEditorDesign: the card's
 * sections, the commands in a column or a bar, a record bar with the arrows and lblPosizione, and
 * a status strip whose panInfo shows hints. Records live in a file of fixed-size records.
 * lblPosizione holds the 1-based number of the record the card shows, or nothing for a card not
 * yet stored. Save overwrites that record or appends a new one, the arrows read records by number,
 * and Delete overwrites a record with a blank card, so every other record keeps its number.
 */
#include "common/ArchiveEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/CardBinding.h"
#include "common/Controls.h"
#include "common/Errors.h"
#include "common/Fonts.h"
#include "common/Formats.h"
#include "common/ImageControls.h"
#include "common/RecordFile.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"
#include "common/YearPanel.h"

// Shown by First, Last, Next and Previous when the file holds no record.
const char* const kEmptyArchiveText = "L'archivio non contiene nessuna scheda.";

namespace {
// These labels are made hidden, and only for a record layout with an AttachmentBlock;
// clearAttachments looks each one up and skips any that is absent.
const char* const kAttachmentLabels[] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
}

// The window is built before the field table is applied and before the commands are wired, because
// both look up by name the controls that buildWindow created.
ArchiveEditor::ArchiveEditor(const ArchiveEditorDesign& design)
    : SectionForm(QString::fromLatin1(design.objectName)), design_(design), layout_(RecordLayout::of(design.record)) {
  setCaption(QString::fromUtf8(design.caption));
  setFont(Fonts::tahoma(12));
  buildWindow();
  ApplyFieldTable(this, design.fields, design.windowTakesTab);
  wireStandardCommands();
}

namespace {
// The commands every archive editor carries out itself, wired to whichever of them its design
// lists.
struct StandardCommand {
  const char* name;
  void (ArchiveEditor::*handler)();
};
// Only the names a design lists get a handler, so a command the design leaves out has neither a
// button nor a connection.
constexpr StandardCommand kStandardCommands[] = {
    {"cmdNuovo", &ArchiveEditor::cmdNuovoClick},       {"cmdSalva", &ArchiveEditor::cmdSalvaClick},
    {"cmdPrimo", &ArchiveEditor::cmdPrimoClick},       {"cmdUltimo", &ArchiveEditor::cmdUltimoClick},
    {"cmdAvanti", &ArchiveEditor::cmdAvantiClick},     {"cmdIndietro", &ArchiveEditor::cmdIndietroClick},
    {"cmdDuplica", &ArchiveEditor::cmdDuplicaClick},   {"cmdElimina", &ArchiveEditor::cmdEliminaClick},
    {"cmdEsci", &ArchiveEditor::cmdEsciClick},
};
// The arrows under the card of a command column, which the editor places itself.
constexpr const char* kArrows[] = {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"};
}  // namespace

// The column layouts always build the four arrows in buildRecordBar, so their names are added here
// for wiring. A command bar has arrows only if the design lists them among its commands.
void ArchiveEditor::wireStandardCommands() {
  QStringList listed;
  for (const CommandDesign& c : design_.commands) listed << QString::fromLatin1(c.name);
  if (!design_.commandBar)
    for (const char* arrow : kArrows) listed << QString::fromLatin1(arrow);
  for (const StandardCommand& c : kStandardCommands)
    if (listed.contains(QLatin1String(c.name))) onClick(c.name, [this, h = c.handler] { (this->*h)(); });
}

// The handler is moved into a lambda connected with this editor as context, so it stops running
// once the editor is gone.
void ArchiveEditor::onClick(const char* control, std::function<void()> handler) {
  // A misspelt name would leave a command dead without a word: it stops the window's creation.
  auto* b = FindControl<QAbstractButton>(this, QString::fromLatin1(control));
  if (!b) throw std::logic_error(std::string("no command named ") + control);
  connect(b, &QAbstractButton::clicked, this, [h = std::move(handler)] { h(); });
}

// Lays out one of three arrangements on the host, which is the window itself or, when the design
// names a container, a centred panel inside it. Every panel made here is gathered in background
// and handed to AttachHints at the end.
void ArchiveEditor::buildWindow() {
  QList<QWidget*> background;
  QWidget* host = this;
  if (!design_.container.isEmpty()) {
    host = MakeCentredPanel(this, QStringLiteral("panContainer"), design_.container);
    background << host;
  }
  auto* grid = new QGridLayout(host);
  auto* card = new QWidget(host);
  card->setObjectName(QStringLiteral("panCard"));
  auto* cardGrid = new QGridLayout(card);
  for (const CardSection& s : design_.card)
    cardGrid->addWidget(BuildCardSection(s, card, background), s.row, s.column, s.rowSpan, s.columnSpan);

  auto* bottom = new QWidget(host);
  bottom->setObjectName(QStringLiteral("panStato"));
  auto* strip = new QHBoxLayout(bottom);
  panInfo = MakeLabel(bottom, "panInfo", QString(), {});
  strip->addWidget(panInfo, 1);

  // Command bar: the bar, the card and the status strip are stacked in rows 0 to 2, and the card's
  // row takes the spare height.
  if (design_.commandBar) {
    grid->addWidget(buildCommandBar(host, background), 0, 0);
    grid->addWidget(card, 1, 0);
    grid->addWidget(bottom, 2, 0);
    grid->setRowStretch(1, 1);
  } else if (design_.commandsOnRight) {
    QWidget* commands = buildCommandColumn(host);
    QWidget* arrows = buildRecordBar(host);
    grid->addWidget(card, 0, 0, 2, 1);
    grid->addWidget(commands, 0, 1);
    // The bar right under the commands; the room left stays below it.
    grid->addWidget(arrows, 1, 1, Qt::AlignTop);
    grid->addWidget(bottom, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    background << commands << card << bottom << arrows << lblPosizione;
  } else {
    panInfo->setFrameShape(QFrame::Panel);
    panInfo->setFrameShadow(QFrame::Sunken);
    QWidget* commands = buildCommandColumn(host);
    grid->addWidget(commands, 0, 0, 2, 1);
    grid->addWidget(card, 0, 1);
    QWidget* arrows = buildRecordBar(bottom);
    strip->addWidget(arrows);
    grid->addWidget(bottom, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);
    background << commands << card << bottom << arrows << lblPosizione;
  }
  if (host != this) background << host;

  // The six hidden labels exist only when the record layout holds an AttachmentBlock.
  if (layout_.blockOffset(QStringLiteral("AttachmentBlock")) >= 0)
    for (const char* name : kAttachmentLabels) MakeHiddenLabel(this, QString::fromLatin1(name));

  // The design's own hints first; the shared hint of every other command it shows.
  std::vector<HintDesign> hints(design_.hints.begin(), design_.hints.end());
  // A shared hint is skipped when the design gives its own hint for the same control name, or when
  // no button of that name was built, so no hint points to an absent command.
  for (const HintDesign& h : StandardCommandHints()) {
    const bool own = std::any_of(design_.hints.begin(), design_.hints.end(),
                                 [&](const HintDesign& o) { return qstrcmp(o.control, h.control) == 0; });
    if (!own && FindControl<QAbstractButton>(this, QString::fromLatin1(h.control))) hints.push_back(h);
  }
  AttachHints(this, panInfo, hints, background);
}

// The empty pair marks the slot of lblPosizione between the back and forward arrows, giving the
// order |< < number > >|. In the narrow bar under a right-hand column, buttons are 22 wide and the
// label is at least 30 wide and stretches; otherwise buttons are 44 wide and the label at least 70
// wide, with no stretch.
QWidget* ArchiveEditor::buildRecordBar(QWidget* parent) {
  auto* arrows = new QWidget(parent);
  arrows->setObjectName(QStringLiteral("panFrecce"));
  auto* arrowRow = new QHBoxLayout(arrows);
  // Under a command column the bar is as narrow as the column.
  const bool narrow = design_.commandsOnRight;
  if (narrow) {
    arrowRow->setContentsMargins(0, 0, 0, 0);
    arrowRow->setSpacing(2);
  }
  for (const auto& [name, caption] :
       {std::pair{"cmdPrimo", "|<"}, std::pair{"cmdIndietro", "<"}, std::pair{"", ""}, std::pair{"cmdAvanti", ">"},
        std::pair{"cmdUltimo", ">|"}}) {
    if (!*name) {
      lblPosizione = MakeLabel(arrows, "lblPosizione", QString(), {}, Fonts::tahoma(14, true));
      lblPosizione->setAlignment(Qt::AlignCenter);
      lblPosizione->setMinimumWidth(narrow ? 30 : 70);
      arrowRow->addWidget(lblPosizione, narrow ? 1 : 0);
      continue;
    }
    auto* b = MakeButton(arrows, QString::fromLatin1(name), QString::fromLatin1(caption), {});
    b->setFixedWidth(narrow ? 22 : 44);
    arrowRow->addWidget(b);
  }
  return arrows;
}

// Makes one CommandButton per design command, in design order and at least 34 high; the closing
// stretch keeps them at the top of the column.
QWidget* ArchiveEditor::buildCommandColumn(QWidget* host) {
  auto* commands = new QWidget(host);
  commands->setObjectName(QStringLiteral("panComandi"));
  if (design_.whiteCommandColumn) {
    commands->setAutoFillBackground(true);
    QPalette p = commands->palette();
    p.setColor(QPalette::Window, Qt::white);
    commands->setPalette(p);
  }
  auto* column = new QVBoxLayout(commands);
  for (const CommandDesign& c : design_.commands) {
    auto* b = new CommandButton(QString::fromUtf8(c.caption), commands);
    b->setObjectName(QString::fromLatin1(c.name));
    b->setMinimumHeight(34);
    column->addWidget(b);
  }
  column->addStretch();
  return commands;
}

// Walks the design commands in order. An entry with no caption opens a white panel named after it,
// and the commands that follow go into that panel until the next such entry; the name lblPosizione
// places the position label instead of a button. The bar must hold lblPosizione, because the
// commands read it, so without it the window's creation stops with std::logic_error.
QWidget* ArchiveEditor::buildCommandBar(QWidget* host, QList<QWidget*>& background) {
  auto* bar = new QWidget(host);
  bar->setObjectName(QStringLiteral("panComandi"));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  QWidget* group = bar;
  QHBoxLayout* groupRow = row;
  for (const CommandDesign& c : design_.commands) {
    const QString name = QString::fromLatin1(c.name);
    if (!c.caption) {
      auto* panel = new QFrame(bar);
      panel->setObjectName(name);
      panel->setAutoFillBackground(true);
      QPalette p = panel->palette();
      p.setColor(QPalette::Window, Qt::white);
      panel->setPalette(p);
      groupRow = new QHBoxLayout(panel);
      groupRow->setContentsMargins(6, 4, 6, 4);
      row->addWidget(panel);
      background << panel;
      group = panel;
      continue;
    }
    if (name == QLatin1String("lblPosizione")) {
      lblPosizione = MakeLabel(group, name, QString(), {}, Fonts::tahoma(14, true));
      lblPosizione->setAlignment(Qt::AlignCenter);
      lblPosizione->setMinimumWidth(70);
      groupRow->addWidget(lblPosizione);
      continue;
    }
    auto* b = new CommandButton(QString::fromUtf8(c.caption), group);
    b->setObjectName(name);
    b->setMinimumHeight(34);
    groupRow->addWidget(b);
  }
  row->addStretch();
  if (!lblPosizione) throw std::logic_error("a command bar needs lblPosizione");
  return bar;
}

QString ArchiveEditor::archivePath() const { return RecordFile::archivePath(QString::fromLatin1(design_.fileName)); }

// With no controlOf mapping, the default ControlNameFor is passed to the card binding.
ControlNameFor ArchiveEditor::controlNames() const {
  return design_.controlOf ? ControlNameFor(design_.controlOf) : ControlNameFor();
}

// A blank record of the design's layout, filled from the card's controls.
Record ArchiveEditor::cardRecord() const {
  Record r(layout_);
  StoreCardIntoRecord(this, r, controlNames());
  return r;
}

// Also shows the position; copyRecord leaves the label as it is and passes what the card keeps on
// to the binding. Both end with the cardLoaded hook.
void ArchiveEditor::loadRecord(const Record& record, int position) {
  LoadRecordIntoCard(this, record, controlNames());
  setPosition(position);
  cardLoaded();
}

void ArchiveEditor::copyRecord(const Record& record, const CardLoadKeeps& keep) {
  LoadRecordIntoCard(this, record, controlNames(), keep);
  cardLoaded();
}

// Reads the record at the 0-based index without touching lblPosizione; each caller sets the
// 1-based number after closing the file.
void ArchiveEditor::loadAt(RecordFile& file, int index) {
  file.seek(index);
  const Record r(layout_, file.read());
  LoadRecordIntoCard(this, r, controlNames());
  cardLoaded();
}

// Returns -1 for a blank label and the label's number otherwise. Text that is not a decimal number
// of at least 1 throws ConversionError, which the commands report as an access failure. A label of
// " 3 " gives 3.
int ArchiveEditor::shownPosition() const {
  const QString t = TrimText(lblPosizione->text());
  if (t.isEmpty()) return -1;
  const std::optional<int> p = DecimalNumber(t);
  if (!p || *p < 1) throw ConversionError("position");
  return *p;
}

// Opens the file only to count its records, and closes it before returning the count.
int ArchiveEditor::storedRecords() const {
  RecordFile file(archivePath(), layout_.size());
  const int count = file.count();
  file.close();
  return count;
}

std::optional<QString> ArchiveEditor::typedYear(QLineEdit* field) { return TypedYear(this, field); }

void ArchiveEditor::setPosition(int position) { lblPosizione->setText(QString::number(position)); }
void ArchiveEditor::clearPosition() { lblPosizione->clear(); }

void ArchiveEditor::clearAttachments() {
  for (const char* name : kAttachmentLabels)
    if (auto* l = FindControl<QLabel>(this, QString::fromLatin1(name))) l->clear();
}

// A design that sets saveAndFirstWarn reports a failed Save or First as a warning; every other
// failure, in any design, is reported as an error.
void ArchiveEditor::accessFailure(EditorCommand command) {
  const QString text = QString::fromUtf8(kAccessFailureText);
  if (design_.saveAndFirstWarn && (command == EditorCommand::Save || command == EditorCommand::First))
    ShowWarning(this, text);
  else
    ShowError(this, text);
}

// Shades the window from top down to white, fills the status strip with its own colour, and sets
// panInfo's font, colour and ready message.
void ArchiveEditor::paintCardBackground(const QColor& top, const QColor& status, const QColor& statusText) {
  SetGradientBackground(this, top, Qt::white);
  QWidget* strip = control(QStringLiteral("panStato"));
  strip->setAutoFillBackground(true);
  QPalette p = strip->palette();
  p.setColor(QPalette::Window, status);
  strip->setPalette(p);
  panInfo->setFont(Fonts::tahoma(12));
  SetTextColor(panInfo, statusText);
  panInfo->setText(QStringLiteral("Pronto per archiviare una nuova scheda..."));
}

void ArchiveEditor::paintGreyCard() { paintCardBackground(QColor(0xD3, 0xD3, 0xD3), QColor(0x6A, 0x5A, 0xCD)); }

// Adds Verdana fonts to the painting: plain for the card, bold in its edit and combo boxes.
// Buttons other than check boxes take no focus and show a pointing hand. Each button of the bar is
// as wide as its caption plus 24, and at least 44, so a caption 30 wide gives 54.
void ArchiveEditor::applyCommandBarLook(const QColor& top, const QColor& status, const QColor& statusText) {
  paintCardBackground(top, status, statusText);
  QWidget* card = control(QStringLiteral("panCard"));
  card->setFont(Fonts::verdana(12));
  for (QLineEdit* e : card->findChildren<QLineEdit*>()) e->setFont(Fonts::verdana(12, true));
  for (QComboBox* c : card->findChildren<QComboBox*>()) c->setFont(Fonts::verdana(12, true));
  for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
    if (qobject_cast<QCheckBox*>(b)) continue;
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
  }
  for (QPushButton* b : control(QStringLiteral("panComandi"))->findChildren<QPushButton*>())
    b->setFixedWidth(qMax(44, b->fontMetrics().horizontalAdvance(b->text()) + 24));
}

// A blank record holding the design's preset texts; it both clears the card and serves as the base
// of a deleted card.
Record ArchiveEditor::designCard() const {
  Record r(layout_);
  for (const DesignText& t : design_.designTexts) r.setText(QString::fromLatin1(t.field), QString::fromUtf8(t.text));
  return r;
}

// Clears every bound control, loads the preset texts when the design has any, then empties the
// attachment labels.
void ArchiveEditor::clearCard() {
  ClearCard(this, Record(layout_), controlNames());
  if (!design_.designTexts.empty()) LoadRecordIntoCard(this, designCard(), controlNames());
  clearAttachments();
}

// Leaves a blank card with no position, so the next Save appends it.
void ArchiveEditor::cmdNuovoClick() {
  clearCard();
  clearPosition();
  Control(this, QString::fromLatin1(design_.firstField))->setFocus();
}

// Checks the required fields in design order and stops at the first one that fails. A ValidDate
// check needs a valid date; every other check needs non-blank text. After the warning, the failing
// field is revealed and given the focus.
bool ArchiveEditor::cardIsComplete() {
  for (const RequiredField& r : design_.required) {
    QWidget* c = Control(this, QString::fromLatin1(r.control));
    const bool passed =
        r.check == FieldCheck::ValidDate ? IsValidDate(FieldText(c)) : !TrimText(FieldText(c)).isEmpty();
    if (!passed) {
      ShowWarning(this, QString::fromUtf8(r.message));
      revealField(c);
      c->setFocus();
      return false;
    }
  }
  return true;
}

// Both checks run before the file is opened, and prepareSave can cancel the save. A shown number
// overwrites its own record in place, while a blank label appends at the end: with 4 records, a
// new card seeks to index 4. The label then shows the file's position after the write.
void ArchiveEditor::cmdSalvaClick() {
  if (!cardIsComplete()) return;
  if (!prepareSave()) return;
  try {
    // Read inside the try, so a label that is not a number is reported as an access failure.
    const int shown = shownPosition();
    RecordFile file(archivePath(), layout_.size());
    const Record record = cardRecord();
    file.seek(shown > 0 ? shown - 1 : file.count());
    file.write(record.bytes());
    const int position = file.position();
    file.close();
    setPosition(position);
    const QString appended = design_.appendedText ? QString::fromUtf8(design_.appendedText)
                                                  : QStringLiteral("La scheda corrente è stata inserita in archivio.");
    ShowInformation(this, shown > 0
                              ? QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.")
                              : appended);
  } catch (const std::exception&) {
    accessFailure(EditorCommand::Save);
  }
}

// Loads index 0 and shows 1; an empty file gets only the empty-archive message.
void ArchiveEditor::cmdPrimoClick() {
  try {
    RecordFile file(archivePath(), layout_.size());
    if (file.count() == 0) {
      file.close();
      ShowInformation(this, QString::fromUtf8(kEmptyArchiveText));
      return;
    }
    loadAt(file, 0);
    file.close();
    setPosition(1);
  } catch (const std::exception&) {
    accessFailure(EditorCommand::First);
  }
}

// Loads the record at count - 1 and shows count: with 7 records, index 6 and label 7.
void ArchiveEditor::cmdUltimoClick() {
  try {
    RecordFile file(archivePath(), layout_.size());
    const int count = file.count();
    if (count == 0) {
      file.close();
      ShowInformation(this, QString::fromUtf8(kEmptyArchiveText));
      return;
    }
    loadAt(file, count - 1);
    file.close();
    setPosition(count);
  } catch (const std::exception&) {
    accessFailure(EditorCommand::Last);
  }
}

// The label's 1-based number equals the 0-based index of the next record, so label 3 with 5
// records loads index 3 and shows 4. A blank label counts as 0, so Next on a new card loads the
// first record. On the last record nothing changes.
void ArchiveEditor::cmdAvantiClick() {
  try {
    RecordFile file(archivePath(), layout_.size());
    const int p = qMax(0, shownPosition());
    const int count = file.count();
    if (count == 0) {
      // With no records, the label is blanked as well, since no record can match it.
      clearPosition();
      file.close();
      ShowInformation(this, QString::fromUtf8(kEmptyArchiveText));
      return;
    }
    if (p < count) {
      loadAt(file, p);
      file.close();
      setPosition(p + 1);
      return;
    }
    file.close();  // the last record is shown: nothing changes
  } catch (const std::exception&) {
    accessFailure(EditorCommand::Next);
  }
}

// On record 1 the file is only opened and closed, so a file that cannot be reached is still
// reported and the card stays as it is. Otherwise the target is one less than the label, never
// below 1: label 5 loads index 3 and shows 4, and a blank label, read as -1, loads record 1.
void ArchiveEditor::cmdIndietroClick() {
  try {
    if (TrimText(lblPosizione->text()) == QLatin1String("1")) {
      RecordFile(archivePath(), layout_.size()).close();
      return;
    }
    const int p = shownPosition();
    RecordFile file(archivePath(), layout_.size());
    if (file.count() == 0) {
      file.close();
      ShowInformation(this, QString::fromUtf8(kEmptyArchiveText));
      return;
    }
    const int target = p <= 2 ? 1 : p - 1;
    loadAt(file, target - 1);
    file.close();
    setPosition(target);
  } catch (const std::exception&) {
    accessFailure(EditorCommand::Previous);
  }
}

// Turns a stored card into a new one: clearing the label and the attachments makes the next Save
// append a copy instead of overwriting the original. The file is opened and closed only to check
// that it can be reached, and clearForDuplicate runs only after that check passes.
void ArchiveEditor::cmdDuplicaClick() {
  if (TrimText(lblPosizione->text()).isEmpty()) {
    ShowWarning(this, QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa "
                                     "è stata inserita in archivio."));
    return;
  }
  clearAttachments();
  clearPosition();
  try {
    RecordFile(archivePath(), layout_.size()).close();
  } catch (const std::exception&) {
    accessFailure(EditorCommand::Duplicate);
    return;
  }
  clearForDuplicate();
  Control(this, QString::fromLatin1(design_.firstField))->setFocus();
  ShowInformation(this, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                       "Al termine premere Salva per inserire la scheda in archivio."));
}

// Deleting keeps the record's place: the record is overwritten with a blank card, so every other
// record keeps its number and the slot can take new data.
void ArchiveEditor::cmdEliminaClick() {
  if (TrimText(lblPosizione->text()).isEmpty()) {
    ShowWarning(this, design_.deleteRefusedText
                          ? QString::fromUtf8(design_.deleteRefusedText)
                          : QStringLiteral("Attenzione: la cancellazione di una scheda può avvenire soltanto dopo "
                                           "che questa è stata inserita in archivio."));
    return;
  }
  if (!AskQuestion(this, QStringLiteral("Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\n"
                                        "Si vuole proprio eliminare la scheda corrente?")))
    return;
  // The blank starts from the preset texts with every flag field set to false; the title field
  // reads SCHEDA VUOTA, and the note field, when the design names one, says the card is free.
  Record blank = designCard();
  for (const PlacedField& f : layout_.fields())
    if (f.kind == FieldKind::Flag) blank.setFlag(f.name, false);
  blank.setText(QString::fromLatin1(design_.blankTitleField), QStringLiteral("SCHEDA VUOTA"));
  if (design_.blankNoteField)
    blank.setText(QString::fromLatin1(design_.blankNoteField),
                  QStringLiteral("Scheda disponibile per registrare nuovi dati."));
  try {
    const int p = shownPosition();
    RecordFile file(archivePath(), layout_.size());
    // The label is not blank here, as checked above, so label 4 writes over index 3.
    file.seek(p - 1);
    file.write(blank.bytes());
    const int position = file.position();
    file.close();
    setPosition(position);
  } catch (const std::exception&) {
    accessFailure(EditorCommand::Delete);  // the card keeps what it showed
    return;
  }
  // The card shows the blank only after it has been written.
  LoadRecordIntoCard(this, blank, controlNames());
  ShowInformation(this, design_.deleteDoneText
                            ? QString::fromUtf8(design_.deleteDoneText)
                            : QStringLiteral("La cancellazione dei campi di testo è stata completata con successo."
                                             "\r\n\r\nSarà possibile in qualsiasi momento utilizzare questa "
                                             "scheda vuota per inserire nuovi dati."));
  Control(this, QString::fromLatin1(design_.firstField))->setFocus();
}
