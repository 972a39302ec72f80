#pragma once
// The list window: the records of one archive as one line of fixed-width text each, a find-next
// over the lines, the printout of the list, and a double-click that hands the chosen record to
// its target. A window is specialised by a ListWindowDesign (archive, line, title) and by pick();
// a self-filling list lists the records that hold "Sì" in its flag as soon as it is shown, and
// SearchWindow (SearchWindow.h) fills it from criteria instead.
#include <QAbstractListModel>
#include <QFont>
#include <functional>
#include <span>
#include <vector>

#include "common/Errors.h"
#include "common/Forms.h"
#include "common/RecordTemplate.h"

class CommandButton;
class QLabel;
class QLineEdit;
class QListView;

// One line of a list and the position (from 1) of the record it was built from: the pick loads
// that record, whatever other lines read the same.
struct ListItem {
  QString line;
  int position;
};

// The order of every list: the letters a to z count as A to Z, every other character by its
// code, and a line that is the beginning of a longer one comes first.
bool ListLineLess(const QString& a, const QString& b);
// Sorts in that order; equal lines keep the order they came in (file order).
void SortListItems(std::vector<ListItem>& items);

// The lines of a list box, in list order.
class ListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  void setItems(std::vector<ListItem> items);
  const ListItem& item(int row) const { return items_[size_t(row)]; }
  void setLineFont(const QFont& font) { font_ = font; }

 private:
  std::vector<ListItem> items_;
  QFont font_;
};

struct ListWindowDesign {
  const char* objectName;  // frmPubblicita
  const char* caption;     // with its leading blank
  const char* printTitle;  // the title of the printout
  std::span<const RecordField> record;
  const char* archiveFile;          // in the data folder; yearly archives override archivePath()
  std::span<const LinePiece> line;  // the line of a record
  const char* listedFlag = nullptr;  // a self-filling list: the flag that must read "Sì"
  bool landscape = false;            // the printout asks for landscape
  // The notices of an empty list (find, print) as information notices, not plain messages.
  bool informationNotices = false;
  int lineFontSize = 11;  // Courier New, in points
  const char* printQuestion = nullptr;  // asked before printing; nullptr: the list's usual question
  bool fileOrder = false;  // the lines in the order of their records, not sorted
  // The pick takes the record only when, read again, it still gives the line chosen; a record
  // changed since the list was made is refused with the access text.
  bool pickChecksLine = false;
  // Enter in the find box leaves the focus there; otherwise it moves to Trova.
  bool findEnterStays = false;
};

class ListWindow : public DialogForm {
  Q_OBJECT
 public:
  void btnTrovaClick();
  virtual void btnStampaClick();
  void btnChiudiClick() { close(); }
  // Loads the chosen record through pick() and closes; a list that loads nothing overrides it.
  virtual void lstRecordsDblClick();

  int count() const { return model_->rowCount(); }
  const ListItem& item(int row) const { return model_->item(row); }
  QStringList lines() const;
  // -1 when no line is selected.
  int selectedRow() const;
  void selectRow(int row);
  // The find text of the last find-next of any window of this class.
  QString lastFindText() const;

 protected:
  ListWindow(const ListWindowDesign& design, QWidget* owner);

  void FormShow() override;
  void FormClose() override;

  // The frame of a list whose lines load nothing: no line about the pick, "Esci" for "Chiudi"
  // (btnEsci), the print command with its own caption.
  void showOnlyCommands(const QString& printCaption);

  virtual QString archivePath() const;
  // Whether a self-filling list takes a record: its flag reads exactly "Sì" after trimming.
  virtual bool listed(const Record& record) const;
  // Writes the chosen record (read afresh at `position`, from 1) into the window's target.
  virtual void pick(const Record& record, int position) = 0;

  // Reads every record in file order and returns the lines of those `keep` takes, sorted unless
  // the list keeps file order. A file
  // failure throws AccessError and nothing of the scan is returned.
  std::vector<ListItem> scan(const std::function<bool(const Record&)>& keep) const;
  // Shows the items (sorted) as the list, with the list's item width and scroll bars.
  void showItems(std::vector<ListItem> items);
  // Lists the records `keep` takes. A file failure shows the access text and leaves the list
  // empty rather than partial: false.
  bool fill(const std::function<bool(const Record&)>& keep);

  const ListWindowDesign& design_;
  const RecordLayout& layout_;
  QWidget* panContainer;
  QLabel* imgLogo;
  QLineEdit* txtTrova;
  CommandButton* btnTrova;
  QListView* lstRecords;
  CommandButton* btnChiudi;
  CommandButton* btnStampa;

 private:
  QString& lastFind() const;
  LineBuilder line_;
  const PlacedField* listedFlag_;
  ListModel* model_;
};
