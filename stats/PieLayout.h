#pragma once
// The layout of the income chart's pie, painting aside: a tilted disc standing on its rim, its
// slices, and each value in one of two columns beside it on a leader from its slice; laid out
// round a disc of a given size, and the search for the largest size round which the values fit.
// IncomeChartDrawing draws the layout it is given.
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/Decimal.h"
#include "stats/MonthlyIncome.h"

// The point of a tilted circle of radii `a` across and `b` down at `degrees` clockwise from
// three o'clock.
QPointF OnDisc(const QPointF& centre, double a, double b, double degrees);

// The tilted disc standing on its rim: seen from the front, the top face's ellipse, the same
// ellipse `rim` lower (the rim's lower edge) and the band between them.
struct Disc {
  QPointF centre;
  double a, b, rim;

  // The point `out` beyond the outline in the direction `degrees`: past the top face's edge at
  // the back, past the rim's lower edge at the front, where the rim shows.
  QPointF outline(double degrees, double out = 0) const;
  // Whether the segment comes within `margin` of the disc or its rim.
  bool meets(const QLineF& segment, double margin) const;
};

inline constexpr double kTilt = 0.55;      // the disc's height over its width
inline constexpr double kRimShare = 0.15;  // the rim's height over the disc's half width
// The half width of the smallest disc: no disc is shrunk further.
inline constexpr double kSmallestDisc = 10;

// The disc of half width `a` and its rim, its top face's centre at `centre`.
Disc DiscOf(double a, const QPointF& centre);

// A month's slice of the pie.
struct Share {
  int month;
  double from, to;  // degrees, clockwise from three o'clock
  QString text;
};

// The slices, from twelve o'clock round. A month of nothing or less has no share of the whole:
// no slice. A year of nothing, none.
std::vector<Share> PieShares(const std::array<Decimal, kMonths>& points);

// What the values are placed by round a disc of any size and height.
struct PieSetting {
  std::vector<Share> shares;
  int rightCount;  // the slices from twelve o'clock round to six, which come first
  std::vector<std::pair<int, int>> sharings;
  QRectF plot;
  double margin;       // kept above and below the disc and its rim, for a knee and a value over it
  double leader;       // from a slice's edge out to the knee
  double tail;         // from the disc's side on to the values' column
  double step;         // between the middles of two values one above the other
  double top, bottom;  // the highest and the lowest middle of a value
};

// The setting of the slices `shares` (at least one) on `plot`: values `labelHeight` high, their
// knees `leader` out from the slices' edges and their columns `tail` beyond the disc's sides.
PieSetting PieSettingOf(std::vector<Share> shares, const QRectF& plot, double labelHeight, double leader, double tail);

// A slice's value: its leader leaves the middle of the slice's edge, goes straight out to the
// knee, then straight to the end at the value's height beside the value. Thin neighbours share
// one start (`start`, the first of them), at the middle of their edges taken together.
struct PieLabel {
  int month;
  QString text;
  int start;
  QPointF edge, knee, end;
  bool right;
};

// A disc where it stands, and its values.
struct PieLayout {
  Disc disc;
  std::vector<PieLabel> labels;
};

// The disc of half width `a` at the first height where its values fit, with them; none when
// they fit at none. The values stand in two columns beside the disc, each leader clear of the
// disc and, `apart`, 3 units clear of the leaders of other starts; where a column cannot hold
// its own, some values near twelve or six o'clock go to the other column; where no sharing
// fits, the disc moves up or down in the room the plot leaves it: centred first, then as low and
// as high as it goes, then halfway, a quarter and three quarters of the way down and up.
std::optional<PieLayout> LayoutAt(double a, const PieSetting& setting, bool apart);

// The values round `disc` in the usual sharing, those of a column that cannot hold them stacked
// down from their knees: for a disc round which nothing fits.
std::vector<PieLabel> StackedFromKnees(const Disc& disc, const PieSetting& setting);

// The least distance between two segments, nought where they meet: how near two lines drawn
// come to each other.
double SegmentDistance(const QLineF& p, const QLineF& q);

// What `fits` makes of one size, or nothing when the size does not fit.
template <class F>
using FittingOf = std::invoke_result_t<F&, double>;
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// What `fits` made of the largest size from `largest` down to `smallest` that fits, within 2 %
// of the sizes tried: they are tried from the largest down, each the one before over 1.02, and
// the first that fits is taken, nothing being tried after it; every size tried above it, 2 %
// larger and more, failed, though `fits` may hold at a size and not at some smaller one, or
// between two sizes tried. None when none down to `smallest` fits. The search ends only for a
// finite `largest` and a `smallest` above nought, which the assertion holds it to.
template <class F>
  requires kIsOptional<FittingOf<F>>
FittingOf<F> LargestFitting(double largest, double smallest, F&& fits) {
  Q_ASSERT(smallest > 0 && std::isfinite(largest));
  for (double size = largest; size >= smallest; size /= 1.02)
    if (FittingOf<F> found = fits(size)) return found;
  return std::nullopt;
}
