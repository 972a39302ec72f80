/*
 * Builds a list dialog over an archive file. On show it reads every record through RecordFile,
 * keeps those whose listed flag holds SiText, and turns each into a line paired with its 1-based
 * position. Unless the design keeps file order, it sorts the lines by ListLineLess. ListModel
 * holds the items for the QListView. Trova searches them, Stampa prints them through ListPrintout,
 * and a double-click re-reads the record at the stored position and hands it to pick before the
 * window closes.
 */
#include "common/ListWindow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QPainter>
#include <algorithm>

#include "common/Controls.h"
#include "common/DataFolder.h"
#include "common/Errors.h"
#include "common/FieldEvents.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/ListPrintout.h"
#include "common/RecordFile.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

namespace {
// Only a to z are folded, by subtracting 32 ('b' becomes 'B'); every other code unit, accented
// letters included, keeps its UTF-16 value.
inline char16_t collationKey(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

// The width of every line of a list, wider than the window: the list scrolls sideways.
constexpr int kItemWidth = 1400;

// The double-click of the list: the line under the mouse was selected by the first press.
class DoubleClickFilter : public QObject {
 public:
  DoubleClickFilter(std::function<void()> handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}
  // The double-click is consumed, so the view does none of its own handling; the handler reads the
  // selection that the first press made.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonDblClick) {
      handler_();
      return true;
    }
    return false;
  }

 private:
  std::function<void()> handler_;
};
}  // namespace

// Compares folded code units one by one; when one line is a prefix of the other, the shorter comes
// first, so "Ab" sorts before "abc".
bool ListLineLess(const QString& a, const QString& b) {
  const qsizetype n = std::min(a.size(), b.size());
  const char16_t* pa = reinterpret_cast<const char16_t*>(a.constData());
  const char16_t* pb = reinterpret_cast<const char16_t*>(b.constData());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t ka = collationKey(pa[i]);
    const char16_t kb = collationKey(pb[i]);
    if (ka != kb) return ka < kb;
  }
  return a.size() < b.size();
}

// stable_sort keeps lines whose keys are equal, such as "Rossi" and "ROSSI", in file order. The
// items are then moved out by their saved index, and the vector is replaced whole.
void SortListItems(std::vector<ListItem>& items) {
  // Sorting folded copies compares whole runs of characters at a time, and gives the order of
  // ListLineLess: only a to z differ between a line and its key.
  struct Keyed {
    QString key;
    size_t index;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) keyed.push_back({UpperAZ(items[i].line), i});
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const Keyed& x, const Keyed& y) { return QStringView(x.key).compare(QStringView(y.key)) < 0; });
  std::vector<ListItem> sorted;
  sorted.reserve(items.size());
  for (const Keyed& k : keyed) sorted.push_back(std::move(items[k.index]));
  items = std::move(sorted);
}

int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(items_.size()); }

QVariant ListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(items_.size())) return {};
  switch (role) {
    case Qt::DisplayRole:
      return items_[size_t(index.row())].line;
    case Qt::FontRole:
      return font_;
    case Qt::ForegroundRole:
      return QColor(Qt::black);
    case Qt::SizeHintRole:
      // Every row is kItemWidth wide and four pixels taller than the line font; with uniform item
      // sizes the view measures one row for all.
      return QSize(kItemWidth, QFontMetrics(font_).height() + 4);
    default:
      return {};
  }
}

// A model reset makes the view drop its selection and read every row again.
void ListModel::setItems(std::vector<ListItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

// listedFlag_ points at a field of layout_, or is null when the design names no flag.
ListWindow::ListWindow(const ListWindowDesign& design, QWidget* owner)
    : DialogForm(QString::fromLatin1(design.objectName), owner),
      design_(design),
      layout_(RecordLayout::of(design.record)),
      line_(layout_, design.line),
      listedFlag_(design.listedFlag ? &layout_.field(QString::fromLatin1(design.listedFlag)) : nullptr) {
  setCaption(QString::fromUtf8(design.caption));
  setClientSize(862, 560);
  removeTitleButtons();
  SetGradientBackground(this, Qt::black, Qt::white);
  setFont(Fonts::tahoma(12));

  // An 833x529 panel in an 862x560 client area leaves margins of about 14 pixels, and it stays
  // centred as the window grows.
  panContainer = MakeCentredPanel(this, QStringLiteral("panContainer"), {833, 529});
  panContainer->setAutoFillBackground(true);
  QPalette pal = panContainer->palette();
  pal.setColor(QPalette::Window, QColor(0xF4, 0xF4, 0xF4));
  panContainer->setPalette(pal);

  imgLogo = MakePicture(panContainer, QStringLiteral("imgLogo"), {8, 6, 817, 54},
                        TextPicture({817, 54}, QString::fromUtf8(design.printTitle), Fonts::verdana(22, true),
                                    QColor(0x1F, 0x3A, 0x7A)));
  MakeLabel(panContainer, "lblRigo01",
            QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e "
                           "premere il pulsante Trova."),
            {16, 64, 801, 20}, Fonts::tahoma(12));
  MakeLabel(panContainer, "lblRigo02",
            QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di "
                           "nuovo clic su Trova."),
            {16, 84, 801, 20}, Fonts::tahoma(12));
  txtTrova = MakeEdit(panContainer, QStringLiteral("txtTrova"), {16, 110, 664, 30}, Fonts::verdana(12, true));
  btnTrova = MakeButton(panContainer, QStringLiteral("btnTrova"), QStringLiteral("Trova"), {690, 110, 127, 30});

  lstRecords = new QListView(panContainer);
  lstRecords->setObjectName(QStringLiteral("lstRecords"));
  lstRecords->setGeometry(16, 148, 801, 290);
  lstRecords->setUniformItemSizes(true);
  lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
  lstRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  model_ = new ListModel(lstRecords);
  model_->setLineFont(Fonts::courierNew(design.lineFontSize));
  lstRecords->setModel(model_);
  // Mouse events reach the viewport, not the list view itself, so the filter goes there; it is a
  // child of the list and is deleted with it.
  lstRecords->viewport()->installEventFilter(new DoubleClickFilter([this] { lstRecordsDblClick(); }, lstRecords));

  MakeLabel(panContainer, "lblRigo03",
            QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
            {16, 468, 600, 20}, Fonts::tahoma(12), Colors::crimson());
  btnChiudi = MakeButton(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), {16, 489, 127, 32});
  btnStampa = MakeButton(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa"), {690, 489, 127, 32});

  AttachGlow(txtTrova, QStringLiteral("effTrova"), Colors::gold());
  // Enter moves to Trova without pressing it, or stays where the design says so; no other key is
  // filtered.
  AttachHooks(txtTrova, {[this](QKeyEvent* e) {
                           // Enter is swallowed both when it moves the focus and when it stays.
                           if (!IsEnterKey(e)) return false;
                           if (!design_.findEnterStays) btnTrova->setFocus(Qt::TabFocusReason);
                           return true;
                         },
                         nullptr, nullptr, nullptr});
  connect(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
  connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
  connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
  centerOnScreen();
}

// Stampa is widened to the left: 647 + 170 = 817 keeps its right edge where it was.
void ListWindow::showOnlyCommands(const QString& printCaption) {
  control(QStringLiteral("lblRigo03"))->hide();
  btnChiudi->setObjectName(QStringLiteral("btnEsci"));
  btnChiudi->setText(QStringLiteral("Esci"));
  btnStampa->setText(printCaption);
  btnStampa->setGeometry(647, 489, 170, 32);
}

// The static map is keyed by class name, so every window of one class shares a single last find
// text, and that text outlives the windows.
QString& ListWindow::lastFind() const {
  static QHash<QString, QString> byClass;
  return byClass[QString::fromLatin1(metaObject()->className())];
}

QString ListWindow::lastFindText() const { return lastFind(); }

QString ListWindow::archivePath() const { return DataFolder::file(QString::fromLatin1(design_.archiveFile)); }

bool ListWindow::listed(const Record& record) const {
  return listedFlag_ && record.text(*listedFlag_) == SiText();
}

// The find state is reset, so the first Trova starts at the top. Without a listed flag nothing is
// filled here and the focus is left alone.
void ListWindow::FormShow() {
  lastFind().clear();
  txtTrova->clear();
  if (!design_.listedFlag) return;
  fill([this](const Record& r) { return listed(r); });
  txtTrova->setFocus();
}

// On a read failure the list is emptied rather than left partial, and false tells the caller.
bool ListWindow::fill(const std::function<bool(const Record&)>& keep) {
  try {
    showItems(scan(keep));
    return true;
  } catch (const AccessError&) {
    // A list that could not be read whole says so instead of passing for complete.
    showItems({});
    ShowPlain(this, QString::fromUtf8(kAccessFailureText));
    return false;
  }
}

void ListWindow::FormClose() { model_->setItems({}); }

// Records are read in file order; position is i + 1, the 1-based number that lstRecordsDblClick
// turns back into a seek with position - 1.
std::vector<ListItem> ListWindow::scan(const std::function<bool(const Record&)>& keep) const {
  RecordFile file(archivePath(), layout_.size());
  const int n = file.count();
  std::vector<ListItem> items;
  for (int i = 0; i < n; ++i) {
    const Record record(layout_, file.read());
    if (keep(record)) items.push_back({line_.build(record), i + 1});
  }
  file.close();
  if (!design_.fileOrder) SortListItems(items);
  return items;
}

void ListWindow::showItems(std::vector<ListItem> items) {
  model_->setItems(std::move(items));
  // Both scroll bars are always shown, so the viewport's size does not change when the line count
  // does.
  lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QStringList ListWindow::lines() const {
  QStringList out;
  out.reserve(count());
  for (int i = 0; i < count(); ++i) out << item(i).line;
  return out;
}

// With single selection there is at most one selected row; -1 means none.
int ListWindow::selectedRow() const {
  const QModelIndexList selected = lstRecords->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

// Setting both the current index and the selection keeps keyboard moves and selectedRow in step.
void ListWindow::selectRow(int row) {
  const QModelIndex index = model_->index(row);
  lstRecords->setCurrentIndex(index);
  lstRecords->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
  // Only the rows scroll to show the line: the list keeps its sideways position.
  const int sideways = lstRecords->horizontalScrollBar()->value();
  lstRecords->scrollTo(index);
  lstRecords->horizontalScrollBar()->setValue(sideways);
}

void ListWindow::btnTrovaClick() {
  const int n = count();
  if (n == 0) {
    const QString notice = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
    if (design_.informationNotices)
      ShowInformation(this, notice);
    else
      ShowPlain(this, notice);
    return;
  }
  if (selectedRow() < 0) selectRow(0);
  // Exactly as typed, blanks included; only A to Z are folded.
  const QString find = LowerAZ(txtTrova->text());
  QString& last = lastFind();
  // A new find text starts at the first line; the same one goes on after the selected line.
  const int first = find == last ? (selectedRow() + 1) % n : 0;
  // An empty find text searches nothing and leaves the selection where it is.
  if (!find.isEmpty()) {
    for (int k = 0; k < n; ++k) {
      const int row = (first + k) % n;
      if (LowerAZ(item(row).line).contains(find)) {
        selectRow(row);
        break;
      }
    }
  }
  // The text is saved even when nothing matched, so a second click with the same text continues
  // after the selected line.
  last = find;
}

void ListWindow::btnStampaClick() {
  ListPrintoutOptions options;
  if (design_.printQuestion) options.question = QString::fromUtf8(design_.printQuestion);
  options.informationNotice = design_.informationNotices;
  options.landscape = design_.landscape;
  ListPrintout(this, QString::fromUtf8(design_.printTitle), lines(), options);
}

// With pickChecksLine, a record whose rebuilt line no longer matches the listed one after trimming
// is treated as a read failure. The window closes in every case: no selection, a failure, or a
// pick.
void ListWindow::lstRecordsDblClick() {
  const int row = selectedRow();
  if (row >= 0) {
    const ListItem listed = item(row);
    try {
      RecordFile file(archivePath(), layout_.size());
      file.seek(listed.position - 1);
      const Record record(layout_, file.read());
      file.close();
      if (design_.pickChecksLine && TrimText(line_.build(record)) != TrimText(listed.line))
        throw AccessError("record changed since the list was made");
      pick(record, listed.position);
    } catch (const AccessError&) {
      ShowPlain(this, QString::fromUtf8(kAccessFailureText));
    }
  }
  close();
}
