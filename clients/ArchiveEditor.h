#pragma once
// The archive editor: a card of input fields that mirrors one record of a record file, commands
// that move records between the file and the card through the position label, Delete as a blank
// card, hints in the status panel and a close that returns to the main menu. Each archive gives
// its tables (record, card, fields, commands, hints, required fields) and the few handlers of its
// own; the behaviours where archives differ are virtual.
#include <QString>
#include <span>

#include "app/SectionForm.h"
#include "common/FieldTable.h"
#include "common/Hints.h"
#include "common/RecordLayout.h"

class QLabel;
class QGridLayout;
class RecordFile;

enum class CardItemKind {
  Edit,
  Combo,
  Check,
  Button,
  Label,             // a caption standing alone (a group's caption, a unit)
  EditUnderCaption,  // an edit box with its caption above it
  Picture,           // a decorative picture, 177 x 90; its caption names the shipped picture
  Pane,              // in a section of lines: the items after it start the line's next pane
};

// One control of the card with its caption, at a cell of its section's grid. An edit box or list
// takes its caption's cell and the `span` cells after it; without a caption it takes its own cell.
// In a section of lines, items of one row form a line in column order, `span` is an edit's share
// of the line's free width (0: its natural width), and a picture stands at the left of `span`
// lines. The panes of a line share its width equally, so that panes of lines one under another
// line up as columns.
struct CardItem {
  CardItemKind kind;
  const char* name;
  const char* caption;
  int row;
  int column;
  int span = 1;
};

struct CardSection {
  const char* name;  // the section's frame
  const char* title;
  std::span<const CardItem> items;
  int row;  // place of the section in the card
  int column;
  int rowSpan = 1;
  int columnSpan = 1;
  // A white panel under a heading bar of this name showing the title, in place of a frame.
  const char* headingBar = nullptr;
  bool lines = false;  // the items flow in lines rather than in a grid
};

// A command. In a command bar an entry without caption starts a white panel of that name for
// the commands after it, and "lblPosizione" places the position label.
struct CommandDesign {
  const char* name;
  const char* caption;
};

struct RequiredField {
  const char* control;
  const char* message;
};

struct ArchiveEditorDesign {
  const char* objectName;
  const char* caption;
  std::span<const RecordField> record;
  const char* fileName;
  std::span<const CardSection> card;
  std::span<const FieldDesign> fields;
  std::span<const CommandDesign> commands;  // the command column, top to bottom
  std::span<const HintDesign> hints;
  std::span<const RequiredField> required;  // checked by Save, in order, before the file is opened
  const char* firstField;                   // the focus of a new card
  const char* blankTitleField;              // Delete's blank card: "SCHEDA VUOTA" here
  const char* blankNoteField;               // and the note, where the record has one
  // The commands as a bar above the card, arrows and position label among them, rather than a
  // column beside it with the arrows under the card.
  bool commandBar = false;
};

enum class EditorCommand { Save, First, Last, Next, Previous, Duplicate };

class ArchiveEditor : public SectionForm {
  Q_OBJECT
 public:
  void cmdNuovoClick();
  void cmdSalvaClick();
  void cmdPrimoClick();
  void cmdUltimoClick();
  void cmdAvantiClick();
  void cmdIndietroClick();
  void cmdDuplicaClick();
  void cmdEliminaClick();
  void cmdEsciClick() { close(); }

  // Loads a record read at `position` (from 1) into the card: what the arrows, the searches and
  // the lists do.
  void loadRecord(const Record& record, int position);
  Record cardRecord() const;
  const RecordLayout& layout() const { return layout_; }
  QString archivePath() const;

 protected:
  explicit ArchiveEditor(const ArchiveEditorDesign& design);

  void FormShow() override { cmdNuovoClick(); }
  // Connects a command or button to a handler.
  void onClick(const char* control, std::function<void()> handler);
  // How a file failure of each command is reported.
  virtual void accessFailure(EditorCommand command);
  // The position shown; -1 for a new card. Throws ConversionError when it is not a whole number.
  int shownPosition() const;
  void setPosition(int position);
  void clearPosition();
  void clearAttachments();
  QLabel* panInfo;
  QLabel* lblPosizione;

 private:
  void buildWindow();
  QWidget* buildCommandColumn();
  QWidget* buildCommandBar(QList<QWidget*>& background);
  QWidget* buildSection(const CardSection& section, QWidget* card, QList<QWidget*>& background);
  // Reads the record at `index` (from 0) of an open file and loads it.
  void loadAt(RecordFile& file, int index);

  const ArchiveEditorDesign& design_;
  const RecordLayout& layout_;
};

extern const char* const kAccessFailureText;
extern const char* const kEmptyArchiveText;
