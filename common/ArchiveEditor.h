#pragma once
// The archive editor: a card of input fields that mirrors one record of a record file, commands
// that move records between the file and the card through the position label, Delete as a blank
// card, hints in the status panel and a close that returns to the main menu. Each archive gives
// its tables (record, card, fields, commands, hints, required fields) and the few handlers of its
// own; the behaviours where archives differ are virtual.
#include <QColor>
#include <QSize>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "common/CardBinding.h"
#include "common/CardLayout.h"
#include "common/Errors.h"
#include "common/FieldTable.h"
#include "common/Hints.h"
#include "common/RecordLayout.h"
#include "common/SectionForm.h"

class QLabel;
class QLineEdit;
class QGridLayout;
class RecordFile;

enum class FieldCheck {
  Filled,     // the trimmed text is not empty
  ValidDate,  // the text is a date (IsValidDate)
};

struct RequiredField {
  const char* control;
  const char* message;
  FieldCheck check = FieldCheck::Filled;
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
  // The command column at the right of the card with the record bar under it, the status strip
  // along the bottom; otherwise the column stands at the left and the arrows beside the strip.
  bool commandsOnRight = false;
  // The command column on a white panel.
  bool whiteCommandColumn = false;
  // Save and First report a failed file access as a warning, the other commands as an error;
  // otherwise every command reports it as an error.
  bool saveAndFirstWarn = false;
  // The window's content in a panel of this size, panContainer, centred in the window; empty:
  // the content fills the window (the rest of the window may hold another face of it, as the
  // schedule's start panel).
  QSize container = {};
  // Tab moves the focus from every field, the digits-only ones included.
  bool windowTakesTab = false;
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
};

enum class EditorCommand { Save, First, Last, Next, Previous, Duplicate, Delete };

class ArchiveEditor : public SectionForm {
  Q_OBJECT
 public:
  virtual void cmdNuovoClick();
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
  // Copies a record from elsewhere into the card as it stands: what `keep` names stays, and so
  // do the position and the archive.
  void copyRecord(const Record& record, const CardLoadKeeps& keep);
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
  // Makes a field that Save refuses visible before it gets the focus.
  virtual void revealField(QWidget* /*field*/) {}
  // A record was loaded or copied into the card at the user's asking: an arrow, a pick, an import.
  virtual void cardLoaded() {}
  // The look of an editor with a command bar: a vertical gradient from `top` to white behind it,
  // the status strip in `status` with text in `statusText` reading that a new card is ready,
  // Verdana on the card with bold fields, and the buttons acting as pictures: a hand cursor and no
  // focus, so Tab visits only the card's fields and boxes, those of the command bar as wide as
  // their captions.
  void applyCommandBarLook(const QColor& top, const QColor& status, const QColor& statusText = Qt::white);
  // The background part of that look alone: the gradient and the status strip with its ready text.
  void paintCardBackground(const QColor& top, const QColor& status, const QColor& statusText = Qt::white);
  // The records the archive holds; the file is made when missing and closed again. Throws
  // AccessError.
  int storedRecords() const;
  // The year typed into a start panel's field when it is exactly four decimal digits; otherwise
  // the four-digit warning, the focus back in the field, and nothing.
  std::optional<QString> typedYear(QLineEdit* field);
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
  // The arrows around the position label.
  QWidget* buildRecordBar(QWidget* parent);
  QWidget* buildCommandBar(QWidget* host, QList<QWidget*>& background);
  // Reads the record at `index` (from 0) of an open file and loads it.
  void loadAt(RecordFile& file, int index);
  ControlNameFor controlNames() const;

  const ArchiveEditorDesign& design_;
  const RecordLayout& layout_;
};

extern const char* const kEmptyArchiveText;

// The tables that an editor family puts together from a member's description (its design among
// them), built once per description and kept: the editor keeps referring to them.
template <class Tables, class Description>
const Tables& DesignTables(const Description& description) {
  static std::map<const Description*, std::unique_ptr<Tables>> cache;
  auto& slot = cache[&description];
  if (!slot) slot = std::make_unique<Tables>(description);
  return *slot;
}
