/*
 * Shows the records of an archive file in a grid and writes that grid to a spreadsheet file.
 * fill() runs when the window is shown: it reads every record through RecordFile and builds each
 * row from the column table, using a field pattern, the last ticked flag or computedCell(). It
 * hands the rows to ExportGridModel, which keeps each row as one string plus its cell bounds, and
 * may sort them with SortGridByColumn. The user can edit the editable columns through setData().
 * cmdEsportaClick() then streams cell() views of the model into SpreadsheetExport::write, unless
 * fill() failed to read the archive.
 */
#include "common/ExportWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/Controls.h"
#include "common/DataFolder.h"
#include "common/Errors.h"
#include "common/Fonts.h"
#include "common/Hints.h"
#include "common/ImageControls.h"
#include "common/ListWindow.h"
#include "common/RecordFile.h"
#include "common/SpreadsheetExport.h"
#include "common/TMisc.h"
#include "common/UiServices.h"

// Shown when SpreadsheetExport::write throws AccessError; it has external linkage, so other files
// can use the same text.
const char* const kExportFailureText =
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.";

namespace {
// The empty rows the grid shows before fill() runs, when the archive holds no record and the
// window is not selective, and after a failed read.
constexpr int kDesignedRows = 10;

// Hint texts keyed by the object names of the three header commands, handed to AttachHints
// together with panInfo.
constexpr HintDesign kHints[] = {
    {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci da questo ambiente di lavoro."},
};

// The spreadsheet icon of the export command.
QPixmap spreadsheetIcon(const QSize& size) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF sheet(size.width() * 0.28, 2, size.width() * 0.68, size.height() - 4);
  p.setPen(QPen(QColor(0x1D, 0x6F, 0x42), 1.5));
  p.setBrush(Qt::white);
  p.drawRoundedRect(sheet, 3, 3);
  for (int i = 1; i < 4; ++i) {
    const double y = sheet.top() + sheet.height() * i / 4;
    p.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
  }
  p.drawLine(QPointF(sheet.center().x(), sheet.top()), QPointF(sheet.center().x(), sheet.bottom()));
  const QRectF badge(2, size.height() * 0.2, size.width() * 0.55, size.height() * 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1D, 0x6F, 0x42));
  p.drawRoundedRect(badge, 3, 3);
  QFont f = Fonts::arial(int(badge.height() * 0.75), true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(badge, Qt::AlignCenter, QStringLiteral("X"));
  return picture;
}
}  // namespace

// The grid; an edit still open in a cell is taken into the grid before the export reads it.
class ExportGridView : public QTableView {
 public:
  using QTableView::QTableView;
  // Acts only while a cell is being edited. commitData writes the editor's text through setData,
  // and closeEditor with NoHint closes it without moving to another cell.
  void commitOpenEditor() {
    if (state() != EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
      commitData(editor);
      closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
  }
};

// columns_ is a span over the design's column table, so that table must outlive the model; width_
// caches its size as the count of exported columns.
ExportGridModel::ExportGridModel(std::span<const ExportColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), width_(int(columns.size())) {}

// A flat table, so a valid parent has no children; the extra column is the running number at
// column 0.
int ExportGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }
int ExportGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : width_ + 1; }

// Cell c of row r lies between bounds_[r*(width_+1)+c] and the next bound. With width_ 2, a row
// "AnnaRoma" and bounds {0,4,8}, column 1 is mid(4, 4), "Roma". Rows set by setEmptyRows have
// all-zero bounds, so every cell is empty.
QStringView ExportGridModel::cell(int row, int column) const {
  const quint32* b = &bounds_[size_t(row) * size_t(width_ + 1) + size_t(column)];
  return QStringView(rows_[size_t(row)]).mid(b[0], b[1] - b[0]);
}

// Model column 0 reads numbers_, which is empty for designed rows, so their number cell is blank;
// model column k reads exported column k-1.
QVariant ExportGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  if (index.column() == 0)
    return size_t(index.row()) < numbers_.size() ? QVariant(QString::number(numbers_[size_t(index.row())])) : QVariant();
  return cell(index.row(), index.column() - 1).toString();
}

// Only horizontal headers are given; section 0 is the number column, and the others take
// gridHeader of column section-1.
QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == 0) return QStringLiteral("N.");
  return QString::fromUtf8(columns_[size_t(section - 1)].gridHeader);
}

// The number column is never editable; another column is editable only when its design says so.
Qt::ItemFlags ExportGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.column() > 0 && columns_[size_t(index.column() - 1)].editable) f |= Qt::ItemIsEditable;
  return f;
}

// Replaces the cell's span inside the row string, then moves every later bound by the change in
// length. With bounds {0,4,8}, writing "Giovanna" over "Anna" in column 0 gives a shift of +4 and
// bounds {0,8,12}. qint64 keeps a negative shift from wrapping.
bool ExportGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  const int column = index.column() - 1;
  const size_t base = size_t(index.row()) * size_t(width_ + 1);
  QString& row = rows_[size_t(index.row())];
  const QString text = value.toString();
  const quint32 begin = bounds_[base + size_t(column)];
  const quint32 end = bounds_[base + size_t(column) + 1];
  row.replace(begin, end - begin, text);
  const qint64 shift = qint64(text.size()) - qint64(end - begin);
  for (int c = column + 1; c <= width_; ++c) bounds_[base + size_t(c)] = quint32(qint64(bounds_[base + size_t(c)]) + shift);
  emit dataChanged(index, index);
  return true;
}

// A reset with no numbers and zero-length cells; bounds_ still holds width_+1 entries a row, so
// cell() stays in range.
void ExportGridModel::setEmptyRows(int rows) {
  beginResetModel();
  numbers_.clear();
  rows_.assign(size_t(rows), QString());
  bounds_.assign(size_t(rows) * size_t(width_ + 1), 0);
  endResetModel();
}

// With no numbers given, rows are numbered 1, 2, 3... in the order passed in; bounds must hold
// width_+1 entries for each row.
void ExportGridModel::setRows(std::vector<QString> rows, std::vector<quint32> bounds, std::vector<int> numbers) {
  beginResetModel();
  if (numbers.empty())
    for (size_t i = 0; i < rows.size(); ++i) numbers.push_back(int(i) + 1);
  numbers_ = std::move(numbers);
  rows_ = std::move(rows);
  bounds_ = std::move(bounds);
  endResetModel();
}

// Sorts row indices rather than rows. Each key is copied to a QString before any row is moved out
// of rows_, so the comparisons never read a moved-from row. stable_sort keeps equal keys in file
// order.
void SortGridByColumn(ExportGridModel& grid, int column) {
  const size_t n = grid.rows_.size();
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = i;
  std::vector<QString> keys;
  keys.reserve(n);
  for (size_t i = 0; i < n; ++i) keys.push_back(grid.cell(int(i), column).toString());
  std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return ListLineLess(keys[a], keys[b]); });
  const size_t stride = size_t(grid.width_ + 1);
  std::vector<QString> rows;
  std::vector<quint32> bounds;
  std::vector<int> numbers;
  rows.reserve(n);
  bounds.reserve(grid.bounds_.size());
  numbers.reserve(n);
  // Each row carries its own slice of width_+1 bounds and its running number, so numbers keep
  // showing each row's place before the sort.
  for (size_t i : order) {
    rows.push_back(std::move(grid.rows_[i]));
    bounds.insert(bounds.end(), grid.bounds_.begin() + std::ptrdiff_t(i * stride),
                  grid.bounds_.begin() + std::ptrdiff_t((i + 1) * stride));
    numbers.push_back(grid.numbers_[i]);
  }
  grid.setRows(std::move(rows), std::move(bounds), std::move(numbers));
}

// design_ is held by reference, so the design must outlive the window; layout_ is the RecordLayout
// built for the design's record fields.
ExportWindow::ExportWindow(const ExportWindowDesign& design, QWidget* owner)
    : DialogForm(QString::fromLatin1(design.objectName), owner), design_(design), layout_(RecordLayout::of(design.record)) {
  setCaption(QString::fromUtf8(design.caption));
  setClientSize(862, 560);
  removeTitleButtons();
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xEE, 0xED, 0xED));
  setPalette(pal);
  setFont(Fonts::tahoma(12));

  panContainer = MakeCentredPanel(this, QStringLiteral("panContainer"), {837, 533});
  auto* shpSfondo = new QWidget(panContainer);
  shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
  shpSfondo->setGeometry(0, 0, 837, 72);
  shpSfondo->setAutoFillBackground(true);
  QPalette white = shpSfondo->palette();
  white.setColor(QPalette::Window, Qt::white);
  shpSfondo->setPalette(white);
  MakePicture(shpSfondo, QStringLiteral("imgLogo"), {8, 6, 520, 60},
              TextPicture({520, 60}, QString::fromUtf8(design.caption).mid(1), Fonts::verdana(16, true),
                          QColor(0x1F, 0x3A, 0x7A)));
  MakePicture(shpSfondo, QStringLiteral("icoHand"), {600, 16, 40, 40},
              TextPicture({40, 40}, QString(QChar(0x261E)), Fonts::verdana(30), QColor(0x1F, 0x3A, 0x7A)));
  auto* cmdEsporta = MakeImage(shpSfondo, QStringLiteral("cmdEsporta"), {645, 10, 52, 52}, spreadsheetIcon({52, 52}));
  auto* cmdGuida = MakeImage(shpSfondo, QStringLiteral("cmdGuida"), {711, 14, 44, 44}, Picture(QStringLiteral("guida")));
  auto* cmdEsci = MakeImage(shpSfondo, QStringLiteral("cmdEsci"), {771, 14, 44, 44}, Picture(QStringLiteral("esci")));

  model_ = new ExportGridModel(design.columns, this);
  grdRecords = new ExportGridView(panContainer);
  grdRecords->setObjectName(QStringLiteral("grdRecords"));
  grdRecords->setGeometry(8, 80, 821, 409);
  grdRecords->setModel(model_);
  grdRecords->setAlternatingRowColors(true);
  grdRecords->verticalHeader()->hide();
  grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdRecords->verticalHeader()->setDefaultSectionSize(21);
  grdRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
  grdRecords->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdRecords->setColumnWidth(0, 60);
  // Grid column 0 is the number column at a width of 60; exported column c sits in grid column
  // c+1.
  for (size_t c = 0; c < design.columns.size(); ++c) grdRecords->setColumnWidth(int(c) + 1, design.columns[c].gridWidth);
  // The grid shows the designed empty rows until FormShow fills it.
  model_->setEmptyRows(kDesignedRows);

  auto* shpInfo = new QWidget(panContainer);
  shpInfo->setObjectName(QStringLiteral("shpInfo"));
  shpInfo->setGeometry(0, 497, 837, 36);
  shpInfo->setAutoFillBackground(true);
  QPalette slate = shpInfo->palette();
  slate.setColor(QPalette::Window, QColor(0x6A, 0x5A, 0xCD));
  shpInfo->setPalette(slate);
  panInfo = MakeLabel(shpInfo, "panInfo", QStringLiteral("Esportazione archivio in Microsoft Excel."), {12, 6, 813, 24},
                      Fonts::tahoma(12), Qt::white);

  // values_ and flags_ run parallel to design.columns and are read by index in fill(). Each flag's
  // field is looked up by name in layout_ once, here, rather than once per record.
  for (const ExportColumn& c : design.columns) {
    values_.push_back(c.value ? std::optional<RecordTemplate>(RecordTemplate(layout_, c.value)) : std::nullopt);
    std::vector<std::pair<const PlacedField*, RecordTemplate>> flags;
    for (const FlagText& f : c.lastTicked)
      flags.emplace_back(&layout_.field(QString::fromLatin1(f.flag)), RecordTemplate(layout_, f.text));
    flags_.push_back(std::move(flags));
  }

  // The sort column is named by its component; a name matching no column throws logic_error while
  // the window is being built.
  if (design.sortColumn) {
    const auto key = std::find_if(design.columns.begin(), design.columns.end(), [&](const ExportColumn& c) {
      return qstrcmp(c.component, design.sortColumn) == 0;
    });
    if (key == design.columns.end()) throw std::logic_error(std::string("no column named ") + design.sortColumn);
    sortColumn_ = int(key - design.columns.begin());
  }

  connect(cmdEsporta, &ClickLabel::clicked, this, [this] { cmdEsportaClick(); });
  connect(cmdGuida, &ClickLabel::clicked, this, [this] { cmdGuidaClick(); });
  connect(cmdEsci, &ClickLabel::clicked, this, [this] { cmdEsciClick(); });
  AttachHints(this, panInfo, kHints, {panContainer, grdRecords, grdRecords->viewport(), shpInfo, shpSfondo});
  centerOnScreen();
}

QString ExportWindow::archivePath() const { return DataFolder::file(QString::fromLatin1(design_.archiveFile)); }

QString ExportWindow::computedCell(int, const Record&) const { return {}; }

bool ExportWindow::selected(const Record&) const { return true; }

void ExportWindow::FormShow() { fill(); }

// Only AccessError is caught here; any other exception thrown while reading passes on to the
// caller.
void ExportWindow::fill() {
  const int width = int(design_.columns.size());
  try {
    RecordFile file(archivePath(), layout_.size());
    const int n = file.count();
    std::vector<QString> rows;
    std::vector<quint32> bounds;
    rows.reserve(size_t(n));
    bounds.reserve(size_t(n) * size_t(width + 1));
    // The running number counts the rows shown, in file order; with every record shown it is the
    // record's position.
    std::vector<int> numbers;
    // Each row is built in one reused text and kept as an exact copy: one allocation a row.
    QString row;
    row.reserve(4096);
    for (int k = 0; k < n; ++k) {
      const Record record(layout_, file.read());
      // A record that selected() refuses gets no row, so running numbers count only the rows
      // shown.
      if (!selected(record)) continue;
      numbers.push_back(int(rows.size()) + 1);
      row.resize(0);
      for (int c = 0; c < width; ++c) {
        // Each column records its start before its text is appended; the bound pushed after the
        // loop ends the last cell, giving width+1 bounds a row.
        bounds.push_back(quint32(row.size()));
        if (values_[size_t(c)]) {
          values_[size_t(c)]->appendTo(row, record);
        } else if (!flags_[size_t(c)].empty()) {
          // Every flag is checked and a later "Sì" overwrites an earlier one, so the last ticked
          // wins; with none ticked the cell stays empty.
          const RecordTemplate* chosen = nullptr;
          for (const auto& [flag, text] : flags_[size_t(c)])
            if (record.text(*flag) == SiText()) chosen = &text;
          if (chosen) chosen->appendTo(row, record);
        } else {
          row += computedCell(c, record);
        }
      }
      bounds.push_back(quint32(row.size()));
      // Copies exactly row.size() characters, so a kept row does not carry the reserved
      // 4096-character capacity.
      rows.emplace_back(row.constData(), row.size());
    }
    file.close();
    // An empty archive in a non-selective window keeps the designed empty rows; a selective window
    // always takes the rows it built, even none.
    if (n > 0 || design_.selective) {
      model_->setRows(std::move(rows), std::move(bounds), std::move(numbers));
      // Sorting comes after setRows, so the running numbers were already given in file order.
      if (sortColumn_ >= 0) SortGridByColumn(*model_, sortColumn_);
    }
  } catch (const AccessError&) {
    // A grid that could not be read whole says so, and is never exported as the archive.
    fillFailed_ = true;
    model_->setEmptyRows(kDesignedRows);
    ShowPlain(this, QString::fromUtf8(kAccessFailureText));
  }
}

void ExportWindow::cmdEsportaClick() {
  // The command is a picture that takes no focus: a cell still in edit is taken into the grid
  // first, so the export writes what the user sees.
  grdRecords->commitOpenEditor();
  // A grid that failed to load is refused with the same text as the load; nothing is written.
  if (fillFailed_) {
    ShowPlain(this, QString::fromUtf8(kAccessFailureText));
    return;
  }
  if (!AskQuestion(this, QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                                        "numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?")))
    return;
  // One format per exported column in design order, matching the columns that cell() indexes from
  // 0.
  QList<ExportColumnFormat> formats;
  for (const ExportColumn& c : design_.columns)
    formats.append({QString::fromUtf8(c.fileHeader), c.fileWidth, c.rightAligned});
  const QString fileName = QString::fromLatin1(design_.exportFile);
  try {
    // Cells are read as views straight from the model while the file is written, so no copy of the
    // grid is made.
    SpreadsheetExport::write(DataFolder::file(fileName), QString::fromUtf8(design_.sheetName), formats,
                             model_->rowCount(), [this](int row, int column) { return model_->cell(row, column); });
  } catch (const AccessError&) {
    ShowPlain(this, QString::fromUtf8(kExportFailureText));
    return;
  }
  if (AskQuestion(this, QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                                       "Si vuole aprire il file di Excel?")))
    TMisc::Open(u'"' + DataFolder::path() + fileName + u'"');
}
