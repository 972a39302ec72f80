#pragma once
// The export window: the whole archive in a grid, one row a record, and a command that writes
// the grid (with the user's changes in its editable columns) into a spreadsheet file beside the
// executable and offers to open it. A window is specialised by an ExportWindowDesign (archive,
// file and sheet names, columns as a table) and, for values that are not a pattern of fields,
// by computedCell(); cmdGuidaClick() gives its help.
#include <QAbstractTableModel>
#include <optional>
#include <span>
#include <vector>

#include "common/Forms.h"
#include "common/RecordTemplate.h"

class ExportGridView;
class QLabel;
class QTableView;

// A flag and the text its "Sì" writes: in a column of several, the last ticked one wins. The
// text is a pattern, so that an other-option can write its own field ("Sì. {AltroFluido}").
struct FlagText {
  const char* flag;
  const char* text;
};

// The title of responsibility that every record with the four role flags of a responsible
// party exports: the last ticked of them, in this order, stands.
inline constexpr FlagText kResponsibilityTitles[] = {
    {"Proprietario", "Proprietario"},
    {"Occupante", "Occupante"},
    {"Amministratore", "Amministratore Condominio"},
    {"Terzo", "Terzo Responsabile"},
};

struct ExportColumn {
  const char* component;   // colCognome
  const char* gridHeader;  // the grid's own header
  int gridWidth;
  const char* fileHeader;  // the header in the file
  int fileWidth;
  const char* value;  // "{Indirizzo} {Num}"; nullptr: lastTicked, or the window's computedCell()
  bool editable = false;
  bool rightAligned = false;
  std::span<const FlagText> lastTicked = {};
};

struct ExportWindowDesign {
  const char* objectName;
  const char* caption;
  std::span<const RecordField> record;
  const char* archiveFile;  // in the data folder; yearly archives override archivePath()
  const char* exportFile;   // Clienti.xls, beside the executable
  const char* sheetName;
  std::span<const ExportColumn> columns;
  // A window of chosen records (selected() chooses): when none is chosen the grid has no row,
  // not the ten empty rows of an empty archive.
  bool selective = false;
  // The column whose texts order the rows once filled (SortGridByColumn); nullptr: file order.
  const char* sortColumn = nullptr;
};

// The grid's cells, a row kept as one text with the bounds of its cells: a grid of millions of
// cells stays a few allocations per row. Column 0 is the running number of a filled row.
class ExportGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  ExportGridModel(std::span<const ExportColumn> columns, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // `rows` rows without numbers or texts: the grid as designed.
  void setEmptyRows(int rows);
  // The rows of a filled grid; `cells` holds each row's texts one after the other, `bounds` the
  // start of each cell and the end of the row, `numbers` the running number of each row (none
  // given: 1, 2, 3...).
  void setRows(std::vector<QString> rows, std::vector<quint32> bounds, std::vector<int> numbers = {});
  // The text of an exported column (from 0), valid until the cell or the grid changes.
  QStringView cell(int row, int column) const;

 private:
  friend void SortGridByColumn(ExportGridModel& grid, int column);
  std::span<const ExportColumn> columns_;
  int width_;  // exported columns
  std::vector<int> numbers_;  // of the filled rows; the empty rows of a new grid have none
  std::vector<QString> rows_;
  std::vector<quint32> bounds_;  // width_ + 1 a row
};

// Reorders whole rows, running numbers included, by the texts of an exported column (from 0):
// a to z count as A to Z, every other character by its code, and rows of equal texts keep their
// order.
void SortGridByColumn(ExportGridModel& grid, int column);

extern const char* const kExportFailureText;

class ExportWindow : public DialogForm {
  Q_OBJECT
 public:
  void cmdEsportaClick();
  virtual void cmdGuidaClick() = 0;
  void cmdEsciClick() { close(); }

  ExportGridModel* grid() const { return model_; }

 protected:
  ExportWindow(const ExportWindowDesign& design, QWidget* owner);
  void FormShow() override;

  virtual QString archivePath() const;
  // The value of a column that has neither a pattern nor flags.
  virtual QString computedCell(int column, const Record& record) const;
  // Whether a record gets a row; every record does unless a window chooses.
  virtual bool selected(const Record& record) const;

  const ExportWindowDesign& design_;
  const RecordLayout& layout_;
  QWidget* panContainer;
  ExportGridView* grdRecords;
  QLabel* panInfo;

 private:
  void fill();
  ExportGridModel* model_;
  std::vector<std::optional<RecordTemplate>> values_;
  std::vector<std::vector<std::pair<const PlacedField*, RecordTemplate>>> flags_;
  int sortColumn_ = -1;
  bool fillFailed_ = false;
};
