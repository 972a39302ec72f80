/*
 * Holds the points, whether any are set, the kind, the canvas size and the display list built from
 * them. Each setter and each resize rebuilds the list at the current size and requests a repaint.
 * Painting scales that one stored list into any target, so the widget, a picture and a printer
 * page all show the same drawing. The query methods read texts and slice colours back from the
 * list.
 */
#include "stats/IncomeChartView.h"

#include <QPainter>

namespace {
// The drawing is laid out at the view's size, but never on less room than this: a smaller view
// shows it scaled down rather than crowded.
const QSizeF kLeastCanvas(480, 300);
}  // namespace

IncomeChartView::IncomeChartView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ChartStats"));
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  // The constructor builds the list once, so items_ and canvas_ are valid before the first paint
  // even without points.
  rebuild();
}

void IncomeChartView::setPoints(const std::array<Decimal, kMonths>& values) {
  points_ = values;
  filled_ = true;
  rebuild();
}

void IncomeChartView::clearPoints() {
  points_ = {};
  filled_ = false;
  rebuild();
}

void IncomeChartView::setKind(Kind kind) {
  // Returning early skips a rebuild and repaint when the kind is unchanged.
  if (kind == kind_) return;
  kind_ = kind;
  rebuild();
}

void IncomeChartView::rebuild() {
  // A 400 by 250 view gets a 480 by 300 canvas, and paint then scales it down by about 0.83 in
  // both directions.
  canvas_ = QSizeF(size()).expandedTo(kLeastCanvas);
  items_ = IncomeChartItems(points_, filled_, kind_, canvas_);
  update();
}

void IncomeChartView::resizeEvent(QResizeEvent* event) {
  // On resize the drawing is laid out again for the new size rather than stretched.
  QWidget::resizeEvent(event);
  rebuild();
}

void IncomeChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint(painter, rect());
}

void IncomeChartView::paint(QPainter& painter, const QRectF& target) const {
  // Taking the smaller ratio keeps the proportions. For example, a 955 by 528 canvas drawn into
  // 1910 by 528 gets a scale of 1, with 477.5 units left free on each side.
  const double scale = qMin(target.width() / canvas_.width(), target.height() / canvas_.height());
  QRectF fitted(0, 0, canvas_.width() * scale, canvas_.height() * scale);
  fitted.moveCenter(target.center());
  painter.save();
  painter.translate(fitted.topLeft());
  painter.scale(scale, scale);
  PaintChartItems(painter, items_);
  painter.restore();
}

QImage IncomeChartView::image(const QSize& size) const {
  QImage out(size, QImage::Format_ARGB32);
  // The image is filled white first because the format has alpha and the display list paints no
  // background.
  out.fill(Qt::white);
  QPainter painter(&out);
  paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return out;
}

QStringList IncomeChartView::texts(ChartItem::Part part) const {
  QStringList out;
  for (const ChartItem& item : items_)
    if (item.kind == ChartItem::Text && item.part == part) out << item.text;
  return out;
}

QStringList IncomeChartView::legendTexts() const { return texts(ChartItem::LegendHead) + texts(ChartItem::LegendEntry); }
QStringList IncomeChartView::markTexts() const { return texts(ChartItem::Mark); }
QStringList IncomeChartView::sliceTexts() const { return texts(ChartItem::SliceLabel); }

QList<QColor> IncomeChartView::sliceColours() const {
  QList<QColor> out;
  for (const ChartItem& item : items_)
    if (item.part == ChartItem::Slice) out << item.fill;
  return out;
}
