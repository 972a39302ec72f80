#pragma once
// The drawing of a year's income chart as a display list: every view is built whole from the
// twelve points, the kind and the size of the canvas, and one routine paints the list, so the
// screen, a picture and the paper show the same drawing and tests read what is drawn.
//
// Bars are boxes in parallel projection: a depth that goes up and to the right, the same for the
// boxes, the back wall, the left wall and the floor, which lies at zero, so a negative month hangs
// below it. The pie is a tilted disc whose rim shows at the front, laid out by PieLayout.
#include <QColor>
#include <QFont>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <vector>

#include "common/Decimal.h"
#include "stats/MonthlyIncome.h"

class QPainter;

struct MonthPoint {
  const char* label;  // the month as the chart and its legend show it
  QRgb colour;
};
// The twelve points in month order; the hidden label of a month is "mem" + its label.
extern const MonthPoint kMonthPoints[kMonths];

enum class ChartKind { Bars, Pie };

// One thing drawn, in the units of the canvas (the view's pixels).
struct ChartItem {
  enum Kind {
    Shape,  // `points` filled with `fill`, outlined with `stroke` when it is valid
    Line,   // the open line through `points`, in `stroke`
    Text,   // `text` in `font` and `fill`, one line placed in `rect` by `align`
  };
  enum Part {
    Title, Foot, LegendHead, Swatch, LegendEntry,
    // The bar view's frame.
    BackWall, LeftWall, Floor, Grid, Axis, Tick, Scale, MonthName,
    // A month's box, and its value above it.
    Front, Side, Top, MarkBox, Mark,
    // A month's slice: its face on the disc, its piece of the rim, its leader and value.
    Slice, Rim, Leader, SliceLabel,
  };
  Kind kind;
  Part part;
  int month = -1;  // the month drawn, for the parts of a month
  QPolygonF points = {};
  QColor fill = {};
  QColor stroke = {};
  QRectF rect = {};
  QString text = {};
  QFont font = {};
  int align = 0;

  bool operator==(const ChartItem&) const = default;
};

// The chart of `points` (whole euro) as `kind` on a canvas of `canvas` units. Without points:
// the title and the foot only.
std::vector<ChartItem> IncomeChartItems(const std::array<Decimal, kMonths>& points, bool filled, ChartKind kind,
                                        const QSizeF& canvas);

// Paints a display list in canvas units on the painter's current transformation.
void PaintChartItems(QPainter& painter, const std::vector<ChartItem>& items);
