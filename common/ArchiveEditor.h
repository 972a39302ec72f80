#pragma once
// The archive editor: a card of input fields that mirrors one record of a record file, commands
// that move records between the file and the card through the position label, Delete as a blank
// card, hints in the status panel and a close that returns to the main menu. Each archive gives
// its tables (record, card, fields, commands, hints, required fields) and the few handlers of its
// own; the behaviours where archives differ are virtual.
#include <QSize>
#include <QString>
#include <span>

#include "common/SectionForm.h"
#include "common/CardBinding.h"
#include "common/CardLayout.h"
#include "common/Errors.h"
#include "common/FieldTable.h"
#include "common/Hints.h"
#include "common/RecordLayout.h"

class QLabel;
class QGridLayout;
class RecordFile;

struct RequiredField {
  const char* control;
  const char* message;
};

// A field's text on a new card where it is not empty ("0,00" in an amount).
struct DesignText {
  const char* field;
  const char* text;
};

struct ArchiveEditorDesign {
  const char* objectName;
  const char* caption;
  std::span<const RecordField> record;
  const char* fileName;
  std::span<const CardSection> card;
  std::span<const FieldDesign> fields;
  std::span<const CommandDesign> commands;  // the command column, top to bottom
  std::span<const HintDesign> hints;  // besides the shared hints of the standard commands
  std::span<const RequiredField> required;  // checked by Save, in order, before the file is opened
  const char* firstField;                   // the focus of a new card
  const char* blankTitleField;              // Delete's blank card: "SCHEDA VUOTA" here
  const char* blankNoteField;               // and the note, where the record has one
  // The commands as a bar above the card, arrows and position label among them, rather than a
  // column beside it with the arrows under the card.
  bool commandBar = false;
  // The texts a new card starts with; Delete's blank card holds them too.
  std::span<const DesignText> designTexts = {};
  // Delete's own warning without a stored card and its confirmation; nullptr: the usual ones.
  const char* deleteRefusedText = nullptr;
  const char* deleteDoneText = nullptr;
  // What Save says after an append; nullptr: "La scheda corrente è stata inserita in archivio."
  const char* appendedText = nullptr;
  // The control of a field not named after it ("lblAnno" for Anno, where another face of the
  // window has a txtAnno of its own); nullptr, or an empty answer: the usual name.
  QString (*controlOf)(const QString& field) = nullptr;
  // The editor as one face of a window of two: card, commands and status in a centred panel of
  // this name and size, the rest of the window left to the other face.
  const char* facePanel = nullptr;
  QSize faceSize = {};
};

enum class EditorCommand { Save, First, Last, Next, Previous, Duplicate, Delete };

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
  // The design's file in the data folder; a yearly archive gives the path of the year it opened.
  virtual QString archivePath() const;

 protected:
  explicit ArchiveEditor(const ArchiveEditorDesign& design);

  void FormShow() override { cmdNuovoClick(); }
  // Connects a command or button to a handler.
  void onClick(const char* control, std::function<void()> handler);
  // How a file failure of each command is reported.
  virtual void accessFailure(EditorCommand command);
  // Save's own work on the card after the required fields are checked and before the file is
  // opened; false stops Save with nothing stored (the editor has told the user why).
  virtual bool prepareSave() { return true; }
  // Save's checks before the file is opened: by default the required fields, in order, each
  // with its warning and the focus. False stops Save.
  virtual bool cardIsComplete();
  // Empties the card for a new record (New): every field of the record and the attachments.
  virtual void clearCard();
  // What Duplicate clears of the copied card besides its position, once the file was opened.
  virtual void clearForDuplicate() {}
  // The position shown; -1 for a new card. Throws ConversionError when it is not a whole number.
  int shownPosition() const;
  void setPosition(int position);
  void clearPosition();
  // Empties the hidden labels of the attached files (Duplicate, New).
  virtual void clearAttachments();
  // A card of the design texts only.
  Record designCard() const;
  // The look of the editors drawn on grey: a light grey gradient behind the card and the hints in
  // white on a slate-blue strip, which reads "Pronto per archiviare una nuova scheda..." at first.
  void paintGreyCard();
  QLabel* panInfo;
  QLabel* lblPosizione;

 private:
  void buildWindow();
  void wireStandardCommands();
  QWidget* buildCommandColumn(QWidget* host);
  QWidget* buildCommandBar(QWidget* host, QList<QWidget*>& background);
  // Reads the record at `index` (from 0) of an open file and loads it.
  void loadAt(RecordFile& file, int index);
  ControlNameFor controlNames() const;

  const ArchiveEditorDesign& design_;
  const RecordLayout& layout_;
};

extern const char* const kEmptyArchiveText;
