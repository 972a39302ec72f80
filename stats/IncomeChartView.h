#pragma once
// The chart of a year's income: twelve points in month order, each with its month's label and
// colour, shown as boxes in parallel projection or as a tilted pie (IncomeChartDrawing). Both
// views share the title, a legend headed "Incassi:" with an entry "Gennaio 122" per month, and
// the foot. Each change builds the drawing afresh from the points and the kind; the same drawing
// is painted on screen, into a picture and on paper.
#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "common/Decimal.h"
#include "stats/IncomeChartDrawing.h"
#include "stats/MonthlyIncome.h"

class IncomeChartView : public QWidget {
  Q_OBJECT
 public:
  using Kind = ChartKind;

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
  void paint(QPainter& painter, const QRectF& target) const;
  // The same into a picture of the given size on a white ground.
  QImage image(const QSize& size) const;
  // What is drawn, in the order it is painted, in the units of the view.
  const std::vector<ChartItem>& items() const { return items_; }

  // What the chart shows as text: the legend's heading and entries, the marks over the bars
  // (none in a pie), the slices' values (none in the bars), in month order.
  QStringList legendTexts() const;
  QStringList markTexts() const;
  QStringList sliceTexts() const;
  // The fill of each slice, in month order (months of nothing or less have no slice).
  QList<QColor> sliceColours() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rebuild();
  QStringList texts(ChartItem::Part part) const;

  Kind kind_ = Kind::Bars;
  bool filled_ = false;
  std::array<Decimal, kMonths> points_{};
  QSizeF canvas_;
  std::vector<ChartItem> items_;
};
