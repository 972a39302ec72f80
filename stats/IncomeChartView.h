#pragma once
// The chart of a year's income: twelve points in month order, each with its month's label and
// colour, shown as bars or as a pie. Flat: the depth of a drawn bar or pie carries no value.
// Both views share the title, a legend headed "Incassi:" with an entry "Gennaio 122" per month,
// and the foot. The same scene is drawn on screen, into a picture and on paper.
#include <QChartView>
#include <QImage>
#include <QList>
#include <QStringList>
#include <array>

#include "common/Decimal.h"
#include "stats/MonthlyIncome.h"

class QChart;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

struct MonthPoint {
  const char* label;  // the month as the chart and its legend show it
  QRgb colour;
};
// The twelve points in month order; the hidden label of a month is "mem" + its label.
extern const MonthPoint kMonthPoints[kMonths];

class IncomeChartView : public QChartView {
  Q_OBJECT
 public:
  enum class Kind { Bars, Pie };

  explicit IncomeChartView(QWidget* parent);

  // The twelve values (whole euro), shown in the chosen kind.
  void setPoints(const std::array<Decimal, kMonths>& values);
  // No points: an empty chart.
  void clearPoints();
  bool hasPoints() const { return filled_; }
  // Another kind keeps the points; the same kind changes nothing.
  void setKind(Kind kind);
  Kind kind() const { return kind_; }

  // The chart as displayed drawn into `target`, its proportions kept and centred in it.
  void paint(QPainter& painter, const QRectF& target);
  // The same into a picture of the given size on a white ground.
  QImage image(const QSize& size);

  // What the chart shows as text: the legend's heading and entries, the marks over the bars
  // (none in a pie), the slices' values (none in the bars), in month order.
  QStringList legendTexts() const;
  QStringList markTexts() const;
  QStringList sliceTexts() const;
  // The fill of each slice, in month order (months of nothing or less have no slice).
  QList<QColor> sliceColours() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rebuild();
  void buildBars();
  void buildPie();
  void placeOverlays();

  QChart* chart_;
  Kind kind_ = Kind::Bars;
  bool filled_ = false;
  std::array<Decimal, kMonths> points_{};
  QGraphicsSimpleTextItem* legendHead_;
  QList<QGraphicsRectItem*> swatches_;
  QList<QGraphicsSimpleTextItem*> entries_;
  QList<QGraphicsSimpleTextItem*> marks_;
  QGraphicsSimpleTextItem* foot_;
  bool placing_ = false;
};
