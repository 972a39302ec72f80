#pragma once
// One-page drawn forms (control reports, quotes, receipts, invoices). A form is a table of
// elements, each a drawing primitive with its place in the unit u (the printable page width
// divided by 200.5, across and down alike, from the printable area's top-left corner), its font
// and its source: fixed texts, the trimmed texts of a window's named controls, the ticks of its
// check boxes, pictures. One interpreter turns any such table into a display list, and the
// display list is what is painted, so tests read exactly what reaches the paper.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QImage>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QPainter;
class QWidget;

// Sizes in 1/96 inch: on paper size × resolution / 96 device pixels.
struct FormFont {
  const char* family = "Tahoma";
  int size = 9;
  bool bold = false;
  bool italic = false;
};

enum class FormKind {
  Outline,  // rectangle (x, y)-(x2, y2) in the canvas stroke
  Filled,   // rectangle (x, y)-(x2, y2) in the fill
  Check,    // 3 × 3 square at (x, y); "X" at (x + 0.5, y) when the box `source` is ticked
  Picture,  // the image `source` stretched into (x, y)-(x2, y2)
  Text,     // `source` with its top-left corner at (x, y), one line, never wrapped
  Centred,  // `source` centred between x and x2, its top at y, one line, printed whole
  Right,    // `source` ending at x2 (x is where it would start, for reading the table), printed whole
  Fitted,   // the picture `source` of the form's source, whole, as large as fits (x, y)-(x2, y2)
            // with its proportions kept, centred there
};

// How a text that is too long for its room keeps to it. Sizes go down in the same font, the text
// standing on the line it has at the table's size; a text that fits is drawn as it is.
enum class FormFit : std::uint8_t {
  Whole,    // printed as it is: a fixed text, or a value with no room of its own
  Words,    // made smaller down to 60 % of the table's size, then, if still too long, cut and ended
            // with "…"
  Figures,  // made smaller only, as far as the room needs: amounts, rates and quantities are never
            // cut, a cut figure being another number
};

// A text source is a pattern: fixed text with control names in braces,
// "Codice catasto: {txtCatasto}"; each name gives that control's trimmed text.
struct FormElement {
  FormKind kind;
  double x = 0, y = 0, x2 = 0, y2 = 0;
  const char* source = nullptr;
  FormFont font{};
  // An opaque colour of the element's own for its fill (text or filled rectangle), as 0xAARRGGBB;
  // 0 keeps the canvas fill, opaque black.
  std::uint32_t fill = 0;
  // A text printed only when this source's text is not empty; nullptr: always.
  const char* onlyWith = nullptr;
  // A text's room from roomLeft to roomRight: its ink, from its anchor, centred or right-aligned,
  // stays there, as `fit` says. The next box, the cell or the frame gives it.
  FormFit fit = FormFit::Whole;
  double roomLeft = 0, roomRight = 0;
};

// The rows of a form's table, written as the forms give them.
constexpr FormElement FormOutline(double left, double top, double right, double bottom) {
  return {FormKind::Outline, left, top, right, bottom};
}
constexpr FormElement FormFilled(double left, double top, double right, double bottom, std::uint32_t fill = 0) {
  return {FormKind::Filled, left, top, right, bottom, nullptr, {}, fill};
}
constexpr FormElement FormCheck(const char* box, double x, double y) { return {FormKind::Check, x, y, 0, 0, box}; }
constexpr FormElement FormPicture(double left, double top, double right, double bottom, const char* image) {
  return {FormKind::Picture, left, top, right, bottom, image};
}
constexpr FormElement FormText(double x, double y, const char* pattern, FormFont font = {}, std::uint32_t fill = 0) {
  return {FormKind::Text, x, y, 0, 0, pattern, font, fill};
}
constexpr FormElement FormCentred(double x1, double x2, double y, const char* pattern, FormFont font = {}) {
  return {FormKind::Centred, x1, y, x2, 0, pattern, font};
}

constexpr FormElement FormRight(double x1, double x2, double y, const char* pattern, FormFont font = {}) {
  return {FormKind::Right, x1, y, x2, 0, pattern, font};
}
constexpr FormElement FormFitted(double left, double top, double right, double bottom, const char* picture) {
  return {FormKind::Fitted, left, top, right, bottom, picture};
}
// The element printed only when the text of `source` is not empty.
constexpr FormElement FormOnlyWith(FormElement e, const char* source) {
  e.onlyWith = source;
  return e;
}

// A text kept to the room from `left` to `right` as `fit` says: words, made smaller and then cut;
// or figures, made smaller only.
constexpr FormElement FormWithin(FormElement e, double left, double right, FormFit fit) {
  e.fit = fit;
  e.roomLeft = left;
  e.roomRight = right;
  return e;
}
constexpr FormElement FormWords(FormElement e, double left, double right) {
  return FormWithin(e, left, right, FormFit::Words);
}
constexpr FormElement FormFigures(FormElement e, double left, double right) {
  return FormWithin(e, left, right, FormFit::Figures);
}

using FormPage = std::span<const FormElement>;

// Where a page's values come from: the trimmed text of a name, whether a box of that name is
// ticked, the picture of that name. A window's named controls are one such source; a record
// read by field names is another.
struct FormSource {
  std::function<QString(const QString& name)> text;
  std::function<bool(const QString& name)> ticked = [](const QString&) { return false; };
  std::function<QImage(const QString& name)> picture = [](const QString&) { return QImage(); };
};
// The controls of a window: edit boxes, drop-down lists and labels by their trimmed texts,
// check boxes by their ticks.
FormSource ControlSource(const QWidget* window);

// A page put together from pieces, some of them shared by several forms, in the order given.
template <std::size_t... N>
constexpr std::array<FormElement, (N + ...)> JoinFormPieces(const FormElement (&... pieces)[N]) {
  std::array<FormElement, (N + ...)> page{};
  auto at = page.begin();
  ((at = std::copy(std::begin(pieces), std::end(pieces), at)), ...);
  return page;
}

// One thing painted, in device pixels. A text's rectangle is the one it is drawn in: from its
// anchor to the printable area's right and bottom edges, or between its centring bounds down to
// the bottom edge. A text that was too long for its room holds what is drawn: a smaller `scale`
// of its size, its rectangle's top lowered so that its baseline stays where the table's size puts
// it, and if need be a cut text ending in "…".
struct FormDrawItem {
  enum Kind { Outline, Filled, Text, Picture };
  Kind kind;
  QRectF rect;
  QString text = {};  // a text; the image of a picture
  QString family = {};
  int size = 0;
  bool bold = false;
  bool centred = false;
  QColor fill = {};
  bool right = false;
  bool italic = false;
  QImage image = {};  // a picture of the source; a null one is read from `text`
  double scale = 1;   // the text is drawn in size × scale
  // The room of a text, as device x, and how the text keeps to it; both 0 for a text with none.
  double roomLeft = 0, roomRight = 0;
  FormFit fit = FormFit::Whole;
};

// The layout unit of a printable area `pageWidth` device pixels wide.
inline double FormUnit(double pageWidth) { return pageWidth / 200.5; }

// The display list of a page over a printable area of `pageSize` device pixels at `dpi` dots per
// inch, reading the controls of `source` now; texts are fitted to their rooms in their fonts at
// that resolution. A `dpi` of 0 takes the printable area as wide as an A4 sheet. A name that is
// not a control of `source` is a programming error.
std::vector<FormDrawItem> FormDisplayList(const QWidget* source, FormPage page, const QSizeF& pageSize, int dpi = 0);
std::vector<FormDrawItem> FormDisplayList(const FormSource& source, FormPage page, const QSizeF& pageSize,
                                          int dpi = 0);

// The font of a text item; on a device of d dots per inch it is size × scale × d / 96 pixels high.
QFont FormItemFont(const FormDrawItem& item);

// Paints a display list on a device of `dpi` dots per inch: outlines in a solid black stroke
// 0.2 mm wide centred on their edges, everything else in the item's fill.
void PaintFormItems(QPainter& painter, const std::vector<FormDrawItem>& items, int dpi);

// The control names a page reads, each as often as the page reads it: those of its texts, and
// the check boxes of its squares.
QStringList FormTextSources(FormPage page);
QStringList FormCheckBoxes(FormPage page);

// The print of a print window: the copies text (trimmed; empty or not all digits gives 1), the
// print dialog (cancelled: nothing printed, false returned, the window stays), then at 1200 dpi,
// portrait, on A4 unless the dialog chose otherwise, one job of one page per copy drawn from the
// controls of `source`. From the dialog on, `window` is closed in every case, a failure
// included; a job that cannot start or end stops the printing with an error message.
bool PrintForm(QWidget* window, const QWidget* source, FormPage page, const QString& copiesText);
// The same from any source; the jobs carry `jobName` as their title.
bool PrintForm(QWidget* window, const FormSource& source, FormPage page, const QString& copiesText,
               const QString& jobName = {});
