#include "stats/IncomeChartView.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "common/Fonts.h"
#include "common/NumberText.h"

const MonthPoint kMonthPoints[kMonths] = {
    {"Gennaio", 0xFFFF0000}, {"Febbraio", 0xFF0000FF}, {"Marzo", 0xFFFFFFFF},    {"Aprile", 0xFFFF00FF},
    {"Maggio", 0xFFC0DCC0},  {"Giugno", 0xFFFFFF00},   {"Luglio", 0xFF00FF00},   {"Agosto", 0xFFC0C0C0},
    {"Settembre", 0xFFF0FBFF}, {"Ottobre", 0xFF87CEEB}, {"Novembre", 0xFF800000}, {"Dicembre", 0xFF008000},
};

namespace {
const char* const kTitle = "Statistiche incassi annuali";
const char* const kFoot = "Tutti gli importi sono arrotondati all'euro";
const char* const kLegendHead = "Incassi:";
const int kSwatch = 12;   // the side of a legend entry's colour square
const int kGap = 8;       // between the parts of the legend and the foot
const int kEntryGap = 18;  // between two legend entries

QString Label(int month) { return QString::fromLatin1(kMonthPoints[month].label); }
QColor Colour(int month) { return QColor::fromRgba(kMonthPoints[month].colour); }
// Qt Charts draws with doubles; the values are whole euro, exact in a double far beyond any
// archive, and every text the chart shows comes from the decimal itself.
double Drawn(const Decimal& x) { return NumberToText(x).toDouble(); }
QPen Outline() { return QPen(Qt::black, 1); }
}  // namespace

IncomeChartView::IncomeChartView(QWidget* parent) : QChartView(parent), chart_(new QChart) {
  setObjectName(QStringLiteral("ChartStats"));
  setRenderHint(QPainter::Antialiasing);
  setFrameShape(QFrame::NoFrame);
  chart_->setBackgroundRoundness(0);
  chart_->setBackgroundBrush(Qt::white);
  chart_->setAnimationOptions(QChart::NoAnimation);
  chart_->setTitle(QString::fromUtf8(kTitle));
  chart_->setTitleFont(Fonts::verdana(20, true));
  chart_->setTitleBrush(QColor::fromRgba(0xFFD04498));
  // The legend is drawn here, the same for bars and pie: the chart's own has no heading and
  // would lose the months a pie has no slice for.
  chart_->legend()->hide();
  // The view made a chart of its own and gives up ownership of it on the swap.
  QChart* const made = chart();
  setChart(chart_);
  delete made;

  const QFont legendFont = Fonts::verdana(11);
  QFont headFont = Fonts::verdana(11, true);
  legendHead_ = new QGraphicsSimpleTextItem(QString::fromUtf8(kLegendHead), chart_);
  legendHead_->setFont(headFont);
  for (int m = 0; m < kMonths; ++m) {
    auto* swatch = new QGraphicsRectItem(0, 0, kSwatch, kSwatch, chart_);
    swatch->setBrush(Colour(m));
    swatch->setPen(Outline());
    swatches_.append(swatch);
    auto* entry = new QGraphicsSimpleTextItem(chart_);
    entry->setFont(legendFont);
    entries_.append(entry);
    auto* mark = new QGraphicsSimpleTextItem(chart_);
    mark->setFont(Fonts::verdana(11, true));
    mark->setZValue(10);
    marks_.append(mark);
  }
  foot_ = new QGraphicsSimpleTextItem(QString::fromUtf8(kFoot), chart_);
  foot_->setFont(Fonts::verdana(11, true));
  foot_->setBrush(QColor::fromRgba(0xFF7294F9));
  connect(chart_, &QChart::plotAreaChanged, this, [this] { placeOverlays(); });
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
  if (kind == kind_) return;
  kind_ = kind;
  rebuild();
}

void IncomeChartView::rebuild() {
  chart_->removeAllSeries();
  for (QAbstractAxis* axis : chart_->axes()) {
    chart_->removeAxis(axis);
    delete axis;
  }
  for (int m = 0; m < kMonths; ++m) entries_[m]->setText(Label(m) + u' ' + NumberToText(points_[m]));
  if (filled_) {
    if (kind_ == Kind::Bars)
      buildBars();
    else
      buildPie();
  }
  for (QGraphicsSimpleTextItem* mark : marks_) mark->setVisible(filled_ && kind_ == Kind::Bars);
  legendHead_->setVisible(filled_);
  for (int m = 0; m < kMonths; ++m) {
    swatches_[m]->setVisible(filled_);
    entries_[m]->setVisible(filled_);
  }
  placeOverlays();
}

void IncomeChartView::buildBars() {
  // One set per month, holding its value in its own column only: each bar has its month's
  // colour and stands centred on its month's label.
  auto* series = new QStackedBarSeries;
  series->setBarWidth(0.6);
  double low = 0, high = 0;
  for (int m = 0; m < kMonths; ++m) {
    auto* set = new QBarSet(Label(m));
    const double v = Drawn(points_[m]);
    for (int c = 0; c < kMonths; ++c) set->append(c == m ? v : 0.0);
    series->append(set);
    low = qMin(low, v);
    high = qMax(high, v);
    marks_[m]->setText(NumberToText(points_[m]));
  }
  chart_->addSeries(series);
  // After adding: the chart's theme dresses a new series in colours of its own.
  for (int m = 0; m < kMonths; ++m) {
    series->barSets()[m]->setBrush(Colour(m));
    series->barSets()[m]->setPen(Outline());
  }
  auto* months = new QBarCategoryAxis;
  QStringList labels;
  for (int m = 0; m < kMonths; ++m) labels << Label(m);
  months->append(labels);
  months->setLabelsFont(Fonts::verdana(10));
  months->setGridLineVisible(false);
  months->setLinePen(QPen(Qt::darkGray));
  chart_->addAxis(months, Qt::AlignBottom);
  series->attachAxis(months);
  auto* values = new QValueAxis;
  // Room above the highest bar for its mark, and nice steps from 0 or the lowest month.
  const double span = qMax(high - low, 1.0);
  values->setRange(low < 0 ? low - span * 0.08 : 0.0, high + span * 0.12);
  values->applyNiceNumbers();
  values->setLabelFormat(QStringLiteral("%.0f"));
  values->setLabelsFont(Fonts::verdana(10));
  values->setGridLineColor(QColor(0xC0, 0xC0, 0xC0));
  values->setLinePen(QPen(Qt::darkGray));
  chart_->addAxis(values, Qt::AlignLeft);
  series->attachAxis(values);
}

void IncomeChartView::buildPie() {
  // A month of nothing or less has no share of the whole: no slice. A year of nothing, no pie.
  auto* series = new QPieSeries;
  series->setPieSize(0.7);
  QList<int> sliced;
  for (int m = 0; m < kMonths; ++m)
    if (points_[m] > Decimal()) {
      series->append(NumberToText(points_[m]), Drawn(points_[m]));
      sliced << m;
    }
  chart_->addSeries(series);
  // After adding: the chart's theme dresses a new series in colours of its own.
  for (int i = 0; i < sliced.size(); ++i) {
    QPieSlice* slice = series->slices()[i];
    const int m = sliced[i];
    slice->setBrush(Colour(m));
    slice->setPen(Outline());
    slice->setLabelVisible(true);
    slice->setLabelPosition(QPieSlice::LabelOutside);
    slice->setLabelFont(Fonts::verdana(11, true));
    slice->setLabelBrush(Qt::black);
  }
}

void IncomeChartView::placeOverlays() {
  // Moving the margins lays the chart out again, which calls here once more.
  if (placing_) return;
  placing_ = true;
  const QRectF area = chart_->rect();
  const QFontMetricsF entryMetrics(entries_.front()->font());
  double entryWidth = 0;
  for (const QGraphicsSimpleTextItem* e : entries_) entryWidth = qMax(entryWidth, entryMetrics.horizontalAdvance(e->text()));
  entryWidth += kSwatch + 6 + kEntryGap;
  const double headWidth = legendHead_->boundingRect().width() + kEntryGap;
  // As few rows as fit, the entries shared evenly between them.
  const int fitting = qBound(1, int((area.width() - 2 * kGap - headWidth) / entryWidth), kMonths);
  const int rows = (kMonths + fitting - 1) / fitting;
  const int columns = (kMonths + rows - 1) / rows;
  const double rowHeight = qMax<double>(entryMetrics.height(), kSwatch) + 4;
  const double footHeight = foot_->boundingRect().height();
  const double legendHeight = filled_ ? rows * rowHeight : 0;
  const int bottom = int(legendHeight + footHeight + 3 * kGap);
  if (chart_->margins().bottom() != bottom) chart_->setMargins(QMargins(kGap, kGap, 2 * kGap, bottom));

  // The legend centred above the foot, its heading before the first row.
  const double legendWidth = headWidth + qMin(columns, kMonths) * entryWidth - kEntryGap;
  const double left = area.left() + qMax<double>(kGap, (area.width() - legendWidth) / 2);
  const double top = area.bottom() - footHeight - 2 * kGap - legendHeight;
  legendHead_->setPos(left, top);
  for (int m = 0; m < kMonths; ++m) {
    const double x = left + headWidth + (m % columns) * entryWidth;
    const double y = top + (m / columns) * rowHeight;
    swatches_[m]->setPos(x, y + (entryMetrics.height() - kSwatch) / 2);
    entries_[m]->setPos(x + kSwatch + 6, y);
  }
  foot_->setPos(area.left() + (area.width() - foot_->boundingRect().width()) / 2, area.bottom() - footHeight - kGap);

  if (filled_ && kind_ == Kind::Bars && !chart_->series().isEmpty()) {
    QAbstractSeries* series = chart_->series().front();
    for (int m = 0; m < kMonths; ++m) {
      const double top = qMax(0.0, Drawn(points_[m]));
      const QPointF at = chart_->mapToPosition(QPointF(m, top), series);
      const QRectF box = marks_[m]->boundingRect();
      marks_[m]->setPos(at.x() - box.width() / 2, at.y() - box.height() - 2);
    }
  }
  placing_ = false;
}

void IncomeChartView::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  placeOverlays();
}

void IncomeChartView::paint(QPainter& painter, const QRectF& target) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF source = chart_->sceneBoundingRect();
  const double scale = qMin(target.width() / source.width(), target.height() / source.height());
  QRectF fitted(0, 0, source.width() * scale, source.height() * scale);
  fitted.moveCenter(target.center());
  scene()->render(&painter, fitted, source);
}

QImage IncomeChartView::image(const QSize& size) {
  QImage out(size, QImage::Format_ARGB32);
  out.fill(Qt::white);
  QPainter painter(&out);
  paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return out;
}

QStringList IncomeChartView::legendTexts() const {
  QStringList out;
  if (!filled_) return out;
  out << legendHead_->text();
  for (const QGraphicsSimpleTextItem* e : entries_) out << e->text();
  return out;
}

QStringList IncomeChartView::markTexts() const {
  QStringList out;
  for (const QGraphicsSimpleTextItem* m : marks_)
    if (m->isVisible()) out << m->text();
  return out;
}

QStringList IncomeChartView::sliceTexts() const {
  QStringList out;
  for (QAbstractSeries* s : chart_->series())
    if (auto* pie = qobject_cast<QPieSeries*>(s))
      for (const QPieSlice* slice : pie->slices()) out << slice->label();
  return out;
}

QList<QColor> IncomeChartView::sliceColours() const {
  QList<QColor> out;
  for (QAbstractSeries* s : chart_->series())
    if (auto* pie = qobject_cast<QPieSeries*>(s))
      for (const QPieSlice* slice : pie->slices()) out << slice->brush().color();
  return out;
}
