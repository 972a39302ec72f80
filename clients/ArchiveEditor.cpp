/*
 * Builds a record editor window from an ArchiveEditorDesign table and runs its commands over an
 * archive of fixed-size records. The constructor lays out the card sections, the command column or
 * bar and the status strip, then binds each named button to its handler. The card's 1-based
 * archive position is kept only as the text of lblPosizione: empty means a card not yet stored.
 * Save, the four navigation commands, Duplicate and Delete all read that text and write it back.
 * Each command opens the archive through RecordFile, seeks to position minus one, reads or writes
 * one record and closes the file. Except for Delete, a thrown error is reported through
 * accessFailure.
 */
#include "clients/ArchiveEditor.h"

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

#include "common/CardBinding.h"
#include "common/Controls.h"
#include "common/Errors.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/RecordFile.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

// Shown by accessFailure when a command's file work throws.
const char* const kAccessFailureText =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.";
// Shown when a navigation command finds zero records.
const char* const kEmptyArchiveText = "L'archivio non contiene nessuna scheda.";

namespace {
// Hidden labels, created only for layouts with an AttachmentBlock; New and Duplicate clear them.
const char* const kAttachmentLabels[] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
}

// The window must exist before the onClick calls, because onClick finds each button by object name
// among the children.
ArchiveEditor::ArchiveEditor(const ArchiveEditorDesign& design)
    : SectionForm(QString::fromLatin1(design.objectName)), design_(design), layout_(RecordLayout::of(design.record)) {
  setCaption(QString::fromUtf8(design.caption));
  setFont(Fonts::tahoma(12));
  buildWindow();
  ApplyFieldTable(this, design.fields);
  onClick("cmdNuovo", [this] { cmdNuovoClick(); });
  onClick("cmdSalva", [this] { cmdSalvaClick(); });
  onClick("cmdPrimo", [this] { cmdPrimoClick(); });
  onClick("cmdUltimo", [this] { cmdUltimoClick(); });
  onClick("cmdAvanti", [this] { cmdAvantiClick(); });
  onClick("cmdIndietro", [this] { cmdIndietroClick(); });
  onClick("cmdDuplica", [this] { cmdDuplicaClick(); });
  onClick("cmdElimina", [this] { cmdEliminaClick(); });
  onClick("cmdEsci", [this] { cmdEsciClick(); });
}

// A name with no matching button is skipped without error, so a design can leave any command out.
void ArchiveEditor::onClick(const char* control, std::function<void()> handler) {
  if (auto* b = findChild<QAbstractButton*>(QString::fromLatin1(control)))
    connect(b, &QAbstractButton::clicked, this, [h = std::move(handler)] { h(); });
}

// With a command bar, the bar, card and status strip are stacked in rows 0 to 2, and the card
// takes the extra height. Otherwise a command column spans both rows on the left, and the card
// sits above a strip that holds panInfo, the arrow buttons and lblPosizione. The widgets collected
// in background go to AttachHints.
void ArchiveEditor::buildWindow() {
  auto* grid = new QGridLayout(this);
  auto* card = new QWidget(this);
  card->setObjectName(QStringLiteral("panCard"));
  auto* cardGrid = new QGridLayout(card);
  QList<QWidget*> background;
  for (const CardSection& s : design_.card)
    cardGrid->addWidget(buildSection(s, card, background), s.row, s.column, s.rowSpan, s.columnSpan);

  auto* bottom = new QWidget(this);
  bottom->setObjectName(QStringLiteral("panStato"));
  auto* strip = new QHBoxLayout(bottom);
  panInfo = MakeLabel(bottom, "panInfo", QString(), {});
  strip->addWidget(panInfo, 1);

  if (design_.commandBar) {
    grid->addWidget(buildCommandBar(background), 0, 0);
    grid->addWidget(card, 1, 0);
    grid->addWidget(bottom, 2, 0);
    grid->setRowStretch(1, 1);
  } else {
    panInfo->setFrameShape(QFrame::Panel);
    panInfo->setFrameShadow(QFrame::Sunken);
    QWidget* commands = buildCommandColumn();
    grid->addWidget(commands, 0, 0, 2, 1);
    grid->addWidget(card, 0, 1);
    auto* arrows = new QWidget(bottom);
    arrows->setObjectName(QStringLiteral("panFrecce"));
    auto* arrowRow = new QHBoxLayout(arrows);
    // The empty pair marks where lblPosizione goes, between the back and forward arrows.
    for (const auto& [name, caption] :
         {std::pair{"cmdPrimo", "|<"}, std::pair{"cmdIndietro", "<"}, std::pair{"", ""}, std::pair{"cmdAvanti", ">"},
          std::pair{"cmdUltimo", ">|"}}) {
      if (!*name) {
        lblPosizione = MakeLabel(arrows, "lblPosizione", QString(), {}, Fonts::tahoma(14, true));
        lblPosizione->setAlignment(Qt::AlignCenter);
        lblPosizione->setMinimumWidth(70);
        arrowRow->addWidget(lblPosizione);
        continue;
      }
      auto* b = MakeButton(arrows, QString::fromLatin1(name), QString::fromLatin1(caption), {});
      b->setFixedWidth(44);
      arrowRow->addWidget(b);
    }
    strip->addWidget(arrows);
    grid->addWidget(bottom, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);
    background << commands << card << bottom << arrows << lblPosizione;
  }

  // A negative offset is taken to mean the layout has no attachment block.
  if (layout_.blockOffset(QStringLiteral("AttachmentBlock")) >= 0)
    for (const char* name : kAttachmentLabels) MakeHiddenLabel(this, QString::fromLatin1(name));

  AttachHints(this, panInfo, design_.hints, background);
}

// One button per design command, each at least 34 pixels high. The closing stretch keeps the
// buttons at the top.
QWidget* ArchiveEditor::buildCommandColumn() {
  auto* commands = new QWidget(this);
  commands->setObjectName(QStringLiteral("panComandi"));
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

// Commands are read in design order. A command with no caption opens a white panel, and the
// commands after it go into that panel until the next caption-less entry. The entry named
// lblPosizione becomes the position label instead of a button.
QWidget* ArchiveEditor::buildCommandBar(QList<QWidget*>& background) {
  auto* bar = new QWidget(this);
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
  // Save and every navigation command read lblPosizione, so a bar without it is rejected when the
  // window is built.
  if (!lblPosizione) throw std::logic_error("a command bar needs lblPosizione");
  return bar;
}

namespace {
// A control of the card and its caption label, when it has one.
struct BuiltItem {
  // Stays null for an empty caption and for every kind except Edit, Combo and EditUnderCaption.
  QLabel* caption = nullptr;
  // Stays null for a Pane, which only splits a line in layOutLines.
  QWidget* control = nullptr;
};

BuiltItem buildItem(const CardItem& item, QWidget* parent) {
  const QString name = QString::fromLatin1(item.name);
  const QString caption = QString::fromUtf8(item.caption);
  BuiltItem built;
  switch (item.kind) {
    case CardItemKind::Edit:
    case CardItemKind::Combo:
    case CardItemKind::EditUnderCaption:
      if (!caption.isEmpty()) {
        built.caption = new QLabel(caption, parent);
        // The caption label is named cap plus the control's name without its first three
        // characters: txtCitta gives capCitta.
        built.caption->setObjectName(QStringLiteral("cap") + name.mid(3));
      }
      if (item.kind == CardItemKind::Combo) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(name);
        MakeTypingCombo(combo);
        built.control = combo;
      } else {
        built.control = MakeEdit(parent, name, {});
      }
      break;
    case CardItemKind::Check:
      built.control = new QCheckBox(caption, parent);
      built.control->setObjectName(name);
      break;
    case CardItemKind::Button:
      built.control = MakeButton(parent, name, caption, {});
      break;
    case CardItemKind::Label:
      built.control = new QLabel(caption, parent);
      built.control->setObjectName(name);
      break;
    case CardItemKind::Picture:
      // A picture always takes a fixed 177 by 90 size, and its caption is passed to Picture.
      built.control = MakePicture(parent, name, QRect(0, 0, 177, 90), Picture(caption));
      built.control->setFixedSize(177, 90);
      break;
    case CardItemKind::Pane:
      break;
  }
  return built;
}

// The caption goes in the item's column and the control in the next one. For an item at row 2,
// column 0, span 3, the caption goes to (2,0) and the control to (2,1) across three columns.
// EditUnderCaption instead puts the control one row below the caption, and a Picture spans rows
// instead of columns.
void placeInGrid(const CardItem& item, const BuiltItem& built, QGridLayout* g) {
  int column = item.column;
  if (item.kind == CardItemKind::EditUnderCaption) {
    if (built.caption) g->addWidget(built.caption, item.row, column);
    g->addWidget(built.control, item.row + 1, column, 1, item.span);
    return;
  }
  if (built.caption) g->addWidget(built.caption, item.row, column++);
  if (item.kind == CardItemKind::Picture)
    g->addWidget(built.control, item.row, column, item.span, 1);
  else
    g->addWidget(built.control, item.row, column, 1, item.span);
}

// Edit kinds stretch in proportion to their span. Every other kind keeps its natural width.
void placeInLine(const CardItem& item, const BuiltItem& built, QHBoxLayout* line) {
  const bool edit = item.kind == CardItemKind::Edit || item.kind == CardItemKind::Combo ||
                    item.kind == CardItemKind::EditUnderCaption;
  const int stretch = edit ? item.span : 0;
  if (item.kind == CardItemKind::EditUnderCaption) {
    auto* stack = new QVBoxLayout;
    stack->setSpacing(2);
    if (built.caption) stack->addWidget(built.caption);
    stack->addWidget(built.control);
    line->addLayout(stack, stretch);
    return;
  }
  if (built.caption) line->addWidget(built.caption);
  line->addWidget(built.control, stretch);
}

// The items as lines, top to bottom; a picture stands at the left of the lines it spans.
void layOutLines(std::span<const CardItem> items, QWidget* parent, QVBoxLayout* into) {
  // Items are sorted by row, then column. The sort is stable, so items at the same place keep
  // their design order.
  std::vector<const CardItem*> sorted;
  for (const CardItem& item : items) sorted.push_back(&item);
  std::stable_sort(sorted.begin(), sorted.end(), [](const CardItem* a, const CardItem* b) {
    return a->row != b->row ? a->row < b->row : a->column < b->column;
  });
  std::map<int, QHBoxLayout*> lines;
  std::map<int, QList<QHBoxLayout*>> panes;  // of the lines that have panes
  std::map<int, const CardItem*> pictures;
  std::map<int, QWidget*> pictureWidgets;
  // First pass: creates an entry for each row that has a Pane, so the first item placed in that
  // row opens a pane before anything is added to it.
  for (const CardItem* item : sorted)
    if (item->kind == CardItemKind::Pane) panes[item->row];
  auto newPane = [&](int row) {
    auto* pane = new QHBoxLayout;
    lines[row]->addLayout(pane, 1);
    panes[row].append(pane);
  };
  for (const CardItem* item : sorted) {
    const BuiltItem built = buildItem(*item, parent);
    // A picture is not placed in its line. The row is still registered, so the picture's row
    // exists even if nothing else is on it.
    if (item->kind == CardItemKind::Picture) {
      pictures[item->row] = item;
      pictureWidgets[item->row] = built.control;
      lines.try_emplace(item->row, nullptr);
      continue;
    }
    QHBoxLayout*& line = lines[item->row];
    if (!line) {
      line = new QHBoxLayout;
      if (panes.count(item->row)) newPane(item->row);
    }
    if (item->kind == CardItemKind::Pane) {
      newPane(item->row);
      continue;
    }
    // In a row with panes, each item goes into the most recent pane.
    placeInLine(*item, built, panes.count(item->row) ? panes[item->row].last() : line);
  }
  // A row with only a picture gets an empty line. The trailing stretch keeps the items of each
  // line or pane to the left.
  for (auto& [row, line] : lines) {
    if (!line) line = new QHBoxLayout;
    if (const auto p = panes.find(row); p != panes.end())
      for (QHBoxLayout* pane : p->second) pane->addStretch(0);
    else
      line->addStretch(0);
  }
  // A row with a picture takes that row and every later row below row plus span into one stack
  // beside the picture. A picture at row 1 with span 3 collects the lines of rows 1, 2 and 3 that
  // exist. The inner loop advances it.
  for (auto it = lines.begin(); it != lines.end();) {
    const auto picture = pictures.find(it->first);
    if (picture == pictures.end()) {
      into->addLayout(it->second);
      ++it;
      continue;
    }
    auto* beside = new QHBoxLayout;
    beside->addWidget(pictureWidgets[it->first], 0, Qt::AlignTop);
    auto* stack = new QVBoxLayout;
    const int last = it->first + picture->second->span;
    for (; it != lines.end() && it->first < last; ++it) stack->addLayout(it->second);
    beside->addLayout(stack, 1);
    into->addLayout(beside);
  }
}
}  // namespace

// A section with a headingBar name becomes a white panel under a blue heading label with that
// name. Otherwise it becomes a QGroupBox with the title. The lines flag chooses between line
// layout and a plain grid.
QWidget* ArchiveEditor::buildSection(const CardSection& section, QWidget* card, QList<QWidget*>& background) {
  const QString title = QString::fromUtf8(section.title);
  QWidget* frame;
  QVBoxLayout* body = nullptr;
  if (section.headingBar) {
    auto* panel = new QFrame(card);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    body = new QVBoxLayout(panel);
    body->setContentsMargins(0, 0, 0, 8);
    // Royal blue, with the title in white bold Verdana.
    QLabel* heading = MakeLabel(panel, QString::fromLatin1(section.headingBar), title, {}, Fonts::verdana(14, true),
                                Qt::white);
    heading->setAutoFillBackground(true);
    QPalette blue = heading->palette();
    blue.setColor(QPalette::Window, QColor(0x41, 0x69, 0xE1));
    heading->setPalette(blue);
    heading->setContentsMargins(10, 4, 10, 4);
    body->addWidget(heading);
    background << panel << heading;
    frame = panel;
  } else {
    frame = new QGroupBox(title, card);
    background << frame;
  }
  frame->setObjectName(QString::fromLatin1(section.name));
  if (section.lines) {
    auto* lines = new QVBoxLayout;
    lines->setContentsMargins(10, 6, 10, 0);
    if (body)
      body->addLayout(lines);
    else
      frame->setLayout(lines);
    layOutLines(section.items, frame, lines);
    lines->addStretch();
  } else {
    auto* g = new QGridLayout;
    if (body)
      body->addLayout(g);
    else
      frame->setLayout(g);
    for (const CardItem& item : section.items) placeInGrid(item, buildItem(item, frame), g);
  }
  return frame;
}

// The archive file named by the design, as RecordFile resolves it.
QString ArchiveEditor::archivePath() const { return RecordFile::archivePath(QString::fromLatin1(design_.fileName)); }

// A fresh record of the editor's layout, filled from the card's controls.
Record ArchiveEditor::cardRecord() const {
  Record r(layout_);
  StoreCardIntoRecord(this, r);
  return r;
}

void ArchiveEditor::loadRecord(const Record& record, int position) {
  LoadRecordIntoCard(this, record);
  setPosition(position);
}

// Takes a 0-based index and leaves lblPosizione unchanged; each caller sets the 1-based position
// afterwards.
void ArchiveEditor::loadAt(RecordFile& file, int index) {
  file.seek(index);
  const Record r(layout_, file.read());
  LoadRecordIntoCard(this, r);
}

// Returns -1 for an empty label, meaning the card is not stored. Any other text must be all digits
// and at least 1, or ConversionError is thrown: 0, 3a and +3 all throw.
int ArchiveEditor::shownPosition() const {
  const QString t = TrimText(lblPosizione->text());
  if (t.isEmpty()) return -1;
  bool ok = false;
  const int p = t.toInt(&ok);
  if (!ok || !IsAllDigits(t) || p < 1) throw ConversionError("position");
  return p;
}

void ArchiveEditor::setPosition(int position) { lblPosizione->setText(QString::number(position)); }
void ArchiveEditor::clearPosition() { lblPosizione->clear(); }

void ArchiveEditor::clearAttachments() {
  for (const char* name : kAttachmentLabels)
    if (auto* l = findChild<QLabel*>(QString::fromLatin1(name))) l->clear();
}

// The same message is shown whichever command failed.
void ArchiveEditor::accessFailure(EditorCommand) { ShowError(this, QString::fromUtf8(kAccessFailureText)); }

// Clearing the position makes the next Save append the card as a new record.
void ArchiveEditor::cmdNuovoClick() {
  ClearCard(this, Record(layout_));
  clearAttachments();
  clearPosition();
  Control(this, QString::fromLatin1(design_.firstField))->setFocus();
}

// Required fields are checked before any file is opened. A shown position overwrites that record
// in place; an empty one appends at index count, so with 41 records the seek goes to index 41. The
// file's position after the write becomes the shown position.
void ArchiveEditor::cmdSalvaClick() {
  for (const RequiredField& r : design_.required) {
    QWidget* c = Control(this, QString::fromLatin1(r.control));
    if (TrimText(FieldText(c)).isEmpty()) {
      ShowWarning(this, QString::fromUtf8(r.message));
      c->setFocus();
      return;
    }
  }
  try {
    const int shown = shownPosition();
    RecordFile file(archivePath(), layout_.size());
    const Record record = cardRecord();
    file.seek(shown > 0 ? shown - 1 : file.count());
    file.write(record.bytes());
    const int position = file.position();
    file.close();
    setPosition(position);
    ShowInformation(this, shown > 0
                              ? QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.")
                              : QStringLiteral("La scheda corrente è stata inserita in archivio."));
  } catch (const std::exception&) {
    accessFailure(EditorCommand::Save);
  }
}

// Loads index 0 and shows position 1. An empty archive only shows a message.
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

// Loads index count minus 1 and shows count as the position.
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

// A new card gives -1, which max turns into 0, so Next loads the first record. At 5 of 10 it loads
// index 5 and shows 6; at 10 of 10 nothing changes.
void ArchiveEditor::cmdAvantiClick() {
  try {
    RecordFile file(archivePath(), layout_.size());
    const int p = qMax(0, shownPosition());
    const int count = file.count();
    // An empty archive also clears the position.
    if (count == 0) {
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

// At position 1 the archive is only opened and closed, which checks that it is reachable.
// Otherwise the target is position minus 1, but at least 1: shown 5 loads index 3 and shows 4. A
// new card (-1) goes to record 1.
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

// Only a stored card can be duplicated. Its fields stay, but its position and attachments are
// cleared, so the next Save appends a copy. If opening the archive fails, the position has already
// been cleared.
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
  Control(this, QString::fromLatin1(design_.firstField))->setFocus();
  ShowInformation(this, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                       "Al termine premere Salva per inserire la scheda in archivio."));
}

// Nothing is removed. The record is overwritten in place with a blank one, so the positions of the
// other records stay the same.
void ArchiveEditor::cmdEliminaClick() {
  if (TrimText(lblPosizione->text()).isEmpty()) {
    ShowWarning(this, QStringLiteral("Attenzione: la cancellazione di una scheda può avvenire soltanto dopo che "
                                     "questa è stata inserita in archivio."));
    return;
  }
  if (!AskQuestion(this, QStringLiteral("Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\n"
                                        "Si vuole proprio eliminare la scheda corrente?")))
    return;
  Record blank(layout_);
  // Every flag field is written false explicitly before the title and the optional note are set.
  for (const PlacedField& f : layout_.fields())
    if (f.kind == FieldKind::Flag) blank.setFlag(f.name, false);
  blank.setText(QString::fromLatin1(design_.blankTitleField), QStringLiteral("SCHEDA VUOTA"));
  if (design_.blankNoteField)
    blank.setText(QString::fromLatin1(design_.blankNoteField),
                  QStringLiteral("Scheda disponibile per registrare nuovi dati."));
  try {
    // A position that fails shownPosition also lands in the catch below, with no message.
    const int p = shownPosition();
    RecordFile file(archivePath(), layout_.size());
    file.seek(p - 1);
    file.write(blank.bytes());
    const int position = file.position();
    file.close();
    setPosition(position);
  } catch (const std::exception&) {
    return;  // Delete passes over a file failure: the card keeps what it showed
  }
  // The card shows the blank record only after the write has succeeded.
  LoadRecordIntoCard(this, blank);
  ShowInformation(this, QStringLiteral("La cancellazione dei campi di testo è stata completata con successo.\r\n\r\n"
                                       "Sarà possibile in qualsiasi momento utilizzare questa scheda vuota per "
                                       "inserire nuovi dati."));
  Control(this, QString::fromLatin1(design_.firstField))->setFocus();
}
