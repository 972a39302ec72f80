#include "stats/IncomeChartDrawing.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "common/Fonts.h"
#include "common/NumberText.h"

const MonthPoint kMonthPoints[kMonths] = {
    {"Gennaio", 0xFFFF0000}, {"Febbraio", 0xFF0000FF}, {"Marzo", 0xFFFFFFFF},    {"Aprile", 0xFFFF00FF},
    {"Maggio", 0xFFC0DCC0},  {"Giugno", 0xFFFFFF00},   {"Luglio", 0xFF00FF00},   {"Agosto", 0xFFC0C0C0},
    {"Settembre", 0xFFF0FBFF}, {"Ottobre", 0xFF87CEEB}, {"Novembre", 0xFF800000}, {"Dicembre", 0xFF008000},
};

namespace {
using Item = ChartItem;

const char* const kTitle = "Statistiche incassi annuali";
const char* const kFoot = "Tutti gli importi sono arrotondati all'euro";
const char* const kLegendHead = "Incassi:";
const int kSwatch = 12;    // the side of a legend entry's colour square
const int kGap = 8;        // between the parts of the chart
const int kEntryGap = 18;  // between two legend entries

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kDarkGrey(0x80, 0x80, 0x80);
const QColor kBackWall(0xF6, 0xF6, 0xF6);
const QColor kLeftWall(0xE8, 0xE8, 0xE8);
const QColor kFloor(0xD8, 0xD8, 0xD8);
const QColor kMarkFill(0xFF, 0xFF, 0xE1);

QString Label(int month) { return QString::fromLatin1(kMonthPoints[month].label); }
QColor Colour(int month) { return QColor::fromRgba(kMonthPoints[month].colour); }
// Geometry is drawn in doubles; the values are whole euro, exact in a double far beyond any
// archive, and every text the chart shows comes from the decimal itself.
double Drawn(const Decimal& x) { return NumberToText(x).toDouble(); }

// A face turned from the light: every channel darkened, so no month's colour survives on it.
QColor Shaded(const QColor& c) { return QColor(c.red() * 3 / 5, c.green() * 3 / 5, c.blue() * 3 / 5); }
// A face towards the light: every channel brought nearer to white, so never darker.
QColor Lit(const QColor& c) {
  auto up = [](int v) { return v + (255 - v) * 2 / 5; };
  return QColor(up(c.red()), up(c.green()), up(c.blue()));
}

Item ShapeItem(Item::Part part, int month, const QPolygonF& points, const QColor& fill, const QColor& stroke) {
  return Item{Item::Shape, part, month, points, fill, stroke};
}
Item LineItem(Item::Part part, int month, const QPolygonF& points, const QColor& stroke) {
  return Item{Item::Line, part, month, points, {}, stroke};
}
Item TextItem(Item::Part part, int month, const QString& text, const QFont& font, const QColor& colour,
              const QRectF& rect, int align) {
  return Item{Item::Text, part, month, {}, colour, {}, rect, text, font, align};
}
// A text placed with its rectangle's anchor point: `align` says which point of the rectangle
// (left, centre or right; top, middle or bottom) lies at `at`.
Item TextAt(Item::Part part, int month, const QString& text, const QFont& font, const QColor& colour,
            const QPointF& at, int align) {
  const QFontMetricsF metrics(font);
  QRectF r(0, 0, metrics.horizontalAdvance(text), metrics.height());
  const double x = (align & Qt::AlignRight) ? at.x() - r.width() : (align & Qt::AlignHCenter) ? at.x() - r.width() / 2 : at.x();
  const double y = (align & Qt::AlignBottom) ? at.y() - r.height() : (align & Qt::AlignVCenter) ? at.y() - r.height() / 2 : at.y();
  r.moveTo(x, y);
  return TextItem(part, month, text, font, colour, r, Qt::AlignCenter);
}
QPolygonF Quad(QPointF a, QPointF b, QPointF c, QPointF d) { return QPolygonF({a, b, c, d}); }
double Widest(const QFont& font, const QStringList& texts) {
  const QFontMetricsF metrics(font);
  double w = 0;
  for (const QString& t : texts) w = qMax(w, metrics.horizontalAdvance(t));
  return w;
}

// The title at the top, the legend headed "Incassi:" and the foot at the bottom. Returns the
// room left between them for the plot.
QRectF AddFrame(std::vector<Item>& items, const std::array<Decimal, kMonths>& points, bool filled,
                const QSizeF& canvas) {
  const QFont titleFont = Fonts::verdana(20, true);
  const Item title = TextAt(Item::Title, -1, QString::fromUtf8(kTitle), titleFont, QColor::fromRgba(0xFFD04498),
                            QPointF(canvas.width() / 2, kGap), Qt::AlignHCenter | Qt::AlignTop);
  items.push_back(title);

  const QFont entryFont = Fonts::verdana(11);
  const QFont headFont = Fonts::verdana(11, true);
  const QFont footFont = Fonts::verdana(11, true);
  const QFontMetricsF entryMetrics(entryFont);
  const double footHeight = QFontMetricsF(footFont).height();
  QStringList entries;
  for (int m = 0; m < kMonths; ++m) entries << Label(m) + u' ' + NumberToText(points[m]);
  const double entryWidth = Widest(entryFont, entries) + kSwatch + 6 + kEntryGap;
  const double headWidth = QFontMetricsF(headFont).horizontalAdvance(QString::fromUtf8(kLegendHead)) + kEntryGap;
  // As few rows as fit, the entries shared evenly between them.
  const int fitting = qBound(1, int((canvas.width() - 2 * kGap - headWidth) / entryWidth), kMonths);
  const int rows = (kMonths + fitting - 1) / fitting;
  const int columns = (kMonths + rows - 1) / rows;
  const double rowHeight = qMax<double>(entryMetrics.height(), kSwatch) + 4;
  const double legendHeight = filled ? rows * rowHeight : 0;
  const double footTop = canvas.height() - footHeight - kGap;
  const double legendTop = footTop - kGap - legendHeight;
  if (filled) {
    // Centred above the foot, the heading before the first row.
    const double legendWidth = headWidth + columns * entryWidth - kEntryGap;
    const double left = qMax<double>(kGap, (canvas.width() - legendWidth) / 2);
    items.push_back(TextAt(Item::LegendHead, -1, QString::fromUtf8(kLegendHead), headFont, Qt::black,
                           QPointF(left, legendTop), Qt::AlignLeft | Qt::AlignTop));
    for (int m = 0; m < kMonths; ++m) {
      const double x = left + headWidth + (m % columns) * entryWidth;
      const double y = legendTop + (m / columns) * rowHeight;
      const double swatchTop = y + (entryMetrics.height() - kSwatch) / 2;
      items.push_back(ShapeItem(Item::Swatch, m, QPolygonF(QRectF(x, swatchTop, kSwatch, kSwatch)), Colour(m), Qt::black));
      items.push_back(TextAt(Item::LegendEntry, m, entries[m], entryFont, Qt::black, QPointF(x + kSwatch + 6, y),
                             Qt::AlignLeft | Qt::AlignTop));
    }
  }
  items.push_back(TextAt(Item::Foot, -1, QString::fromUtf8(kFoot), footFont, QColor::fromRgba(0xFF7294F9),
                         QPointF(canvas.width() / 2, footTop), Qt::AlignHCenter | Qt::AlignTop));
  return QRectF(QPointF(kGap, title.rect.bottom() + kGap), QPointF(canvas.width() - 2 * kGap, legendTop - kGap));
}

// The step of the value scale: 1, 2 or 5 times a power of ten, whole euro at least.
double NiceStep(double raw) {
  raw = qMax(raw, 1.0);
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double f : {1.0, 2.0, 5.0})
    if (f * power >= raw) return f * power;
  return 10 * power;
}

void AddBars(std::vector<Item>& items, const std::array<Decimal, kMonths>& points, const QRectF& plot) {
  const QFont scaleFont = Fonts::verdana(10);
  const QFont nameFont = Fonts::verdana(10);
  const QFont markFont = Fonts::verdana(11, true);
  const double nameHeight = QFontMetricsF(nameFont).height();
  const double markHeight = QFontMetricsF(markFont).height() + 2;
  QStringList names, marks;
  double low = 0, high = 0;
  for (int m = 0; m < kMonths; ++m) {
    names << Label(m);
    marks << NumberToText(points[m]);
    low = qMin(low, Drawn(points[m]));
    high = qMax(high, Drawn(points[m]));
  }

  // The scale: about one step every 40 units of the plot's height, from the lowest month or 0
  // to the highest or 0.
  const double step = NiceStep((high - low) / qMax(2, int((plot.height() - 2 * markHeight - 2 * nameHeight) / 40)));
  const double lo = std::floor(low / step) * step;
  double hi = std::ceil(high / step) * step;
  if (hi <= lo) hi = lo + step;
  QStringList ticks;
  const int steps = int(std::lround((hi - lo) / step));
  for (int i = 0; i <= steps; ++i) {
    const double t = lo + i * step;
    ticks << QString::number(t == 0 ? 0.0 : t, 'f', 0);
  }

  // Across: the scale, the front of the boxes, then the depth on the right.
  const double left = plot.left() + Widest(scaleFont, ticks) + 8;
  const double depth = qBound(6.0, (plot.right() - left) * 0.03, 26.0);
  const double right = plot.right() - depth;
  const double slot = (right - left) / kMonths;
  // Texts wider than a month's slot take two rows, every other month on the second.
  const int nameRows = Widest(nameFont, names) + 6 > slot ? 2 : 1;
  const int markRows = Widest(markFont, marks) + 10 > slot ? 2 : 1;
  // Down: the marks over the highest box, the front plane, the month names.
  const double top = plot.top() + markRows * (markHeight + 2) + 4 + depth;
  const double bottom = plot.bottom() - nameRows * nameHeight - 6;
  const auto y = [&](double v) { return bottom - (v - lo) / (hi - lo) * (bottom - top); };
  const QPointF back(depth, -depth);
  const double zero = y(0);

  items.push_back(ShapeItem(Item::BackWall, -1, QPolygonF(QRectF(QPointF(left, top), QPointF(right, bottom)).translated(back)),
                            kBackWall, kDarkGrey));
  items.push_back(ShapeItem(Item::LeftWall, -1,
                            Quad({left, top}, QPointF(left, top) + back, QPointF(left, bottom) + back, {left, bottom}),
                            kLeftWall, kDarkGrey));
  for (int i = 0; i <= steps; ++i) {
    const double at = y(lo + i * step);
    items.push_back(LineItem(Item::Grid, -1, QPolygonF({{left, at}, QPointF(left, at) + back, QPointF(right, at) + back}), kSilver));
  }
  items.push_back(ShapeItem(Item::Floor, -1,
                            Quad({left, zero}, QPointF(left, zero) + back, QPointF(right, zero) + back, {right, zero}),
                            kFloor, kDarkGrey));
  items.push_back(LineItem(Item::Axis, -1, QPolygonF({{left, top}, {left, bottom}, {right, bottom}}), kDarkGrey));
  for (int i = 0; i <= steps; ++i) {
    const double at = y(lo + i * step);
    items.push_back(LineItem(Item::Tick, -1, QPolygonF({{left - 4, at}, {left, at}}), kDarkGrey));
    items.push_back(TextAt(Item::Scale, -1, ticks[i], scaleFont, Qt::black, QPointF(left - 6, at),
                           Qt::AlignRight | Qt::AlignVCenter));
  }

  // Left to right, so each box hides the side of the one before where they meet. A negative box
  // hangs from the floor: its top is the floor's opening, and the floor hides its side above
  // the floor's front edge.
  std::array<QRectF, kMonths> fronts;
  for (int m = 0; m < kMonths; ++m) {
    const double x0 = left + slot * (m + 0.2), x1 = x0 + slot * 0.6;
    const double v = y(Drawn(points[m]));
    const QRectF front(QPointF(x0, qMin(v, zero)), QPointF(x1, qMax(v, zero)));
    fronts[m] = front;
    QPolygonF side = Quad(front.topRight(), front.topRight() + back, front.bottomRight() + back, front.bottomRight());
    if (v > zero) side = side.intersected(QPolygonF(QRectF(QPointF(x1, zero), QPointF(x1 + depth, v))));
    const QColor colour = Colour(m);
    items.push_back(ShapeItem(Item::Side, m, side, Shaded(colour), Qt::black));
    items.push_back(ShapeItem(Item::Top, m,
                              Quad(front.topLeft(), front.topLeft() + back, front.topRight() + back, front.topRight()),
                              Lit(colour), Qt::black));
    items.push_back(ShapeItem(Item::Front, m, QPolygonF(front), colour, Qt::black));
  }
  for (int m = 0; m < kMonths; ++m) {
    const double centre = fronts[m].center().x();
    const double row = m % nameRows;
    items.push_back(TextAt(Item::MonthName, m, names[m], nameFont, Qt::black, QPointF(centre, bottom + 4 + row * nameHeight),
                           Qt::AlignHCenter | Qt::AlignTop));
  }
  // The values last, over everything: each above its box's top face.
  for (int m = 0; m < kMonths; ++m) {
    const double lift = (m % markRows) * (markHeight + 2);
    const QPointF at(fronts[m].center().x() + depth / 2, fronts[m].top() - depth - 3 - lift);
    Item mark = TextAt(Item::Mark, m, marks[m], markFont, Qt::black, at, Qt::AlignHCenter | Qt::AlignBottom);
    items.push_back(ShapeItem(Item::MarkBox, m, QPolygonF(mark.rect.adjusted(-3, 0, 3, 0)), kMarkFill, kDarkGrey));
    items.push_back(mark);
  }
}

// The point of a tilted circle of radii `a` across and `b` down at `degrees` clockwise from
// three o'clock.
QPointF OnDisc(const QPointF& centre, double a, double b, double degrees) {
  const double r = qDegreesToRadians(degrees);
  return centre + QPointF(a * std::cos(r), b * std::sin(r));
}
// The arc from `from` to `to` degrees, a point at least every degree.
QPolygonF Arc(const QPointF& centre, double a, double b, double from, double to) {
  QPolygonF arc;
  const int n = qMax(1, int(std::ceil(std::abs(to - from))));
  for (int i = 0; i <= n; ++i) arc << OnDisc(centre, a, b, from + (to - from) * i / n);
  return arc;
}

// Whether the segment comes inside the ellipse of radii `a` across and `b` down round `centre`:
// in the ellipse's own scale it is a circle of radius 1, and the segment's nearest point to
// its centre decides.
bool EntersEllipse(const QLineF& segment, const QPointF& centre, double a, double b) {
  const QPointF p((segment.x1() - centre.x()) / a, (segment.y1() - centre.y()) / b);
  const QPointF d = QPointF((segment.x2() - centre.x()) / a, (segment.y2() - centre.y()) / b) - p;
  const double length = QPointF::dotProduct(d, d);
  const double t = length > 0 ? qBound(0.0, -QPointF::dotProduct(p, d) / length, 1.0) : 0.0;
  const QPointF nearest = p + t * d;
  return QPointF::dotProduct(nearest, nearest) < 1;
}
bool EntersRect(const QLineF& segment, const QRectF& rect) {
  if (rect.contains(segment.p1()) || rect.contains(segment.p2())) return true;
  const QLineF sides[] = {{rect.topLeft(), rect.topRight()}, {rect.topRight(), rect.bottomRight()},
                          {rect.bottomRight(), rect.bottomLeft()}, {rect.bottomLeft(), rect.topLeft()}};
  for (const QLineF& side : sides)
    if (segment.intersects(side, nullptr) == QLineF::BoundedIntersection) return true;
  return false;
}

// The tilted disc standing on its rim: seen from the front, the top face's ellipse, the same
// ellipse `rim` lower (the rim's lower edge) and the band between them.
struct Disc {
  QPointF centre;
  double a, b, rim;

  // The point `out` beyond the outline in the direction `degrees`: past the top face's edge at
  // the back, past the rim's lower edge at the front, where the rim shows.
  QPointF outline(double degrees, double out = 0) const {
    const bool front = std::sin(qDegreesToRadians(degrees)) > 0;
    return OnDisc(centre, a + out, b + out, degrees) + QPointF(0, front ? rim : 0);
  }
  // Whether the segment comes within `margin` of the disc or its rim.
  bool meets(const QLineF& segment, double margin) const {
    const double across = a + margin, down = b + margin;
    return EntersEllipse(segment, centre, across, down) || EntersEllipse(segment, centre + QPointF(0, rim), across, down) ||
           EntersRect(segment, QRectF(centre.x() - across, centre.y(), 2 * across, rim));
  }
};

// Distances in units of the canvas, which are the view's pixels at the window's size; the paper
// shows the same drawing scaled.
// How near a leader may pass the disc.
const double kClearance = 1;
// The least distance, centre line to centre line, between leaders of different starts: nearer,
// two lines of one pixel read as one on screen. `LeadersApart` holds every layout to it; a
// leader's last stretch is aimed `kLeaderAim` wide of the others' starts and knees, a hair
// more, so a value set right at its limit keeps the whole gap after rounding.
const double kLeaderGap = 3;
const double kLeaderAim = kLeaderGap + 0.01;
// Leaders that would leave the disc nearer each other than this could not part without
// touching: the thin slices they come from share one start instead. Four times the gap, so a
// leader that passes the next start and knee at the gap rises about a quarter of the way it
// goes across at most; from nearer starts its value would stand far above the disc.
const double kSharedStart = 4 * kLeaderGap;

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

// How far a leader's last stretch, from `knee` to the upright line at `x`, may turn and still
// pass `kLeaderAim` clear of `p` on the side `above` says: the lowest height on the line it may
// reach passing above, the highest passing below. None when no turn brings it near `p`; one out
// of reach when it cannot pass on that side.
std::optional<double> PassLimit(const QPointF& knee, double x, const QPointF& p, bool above) {
  const double inf = std::numeric_limits<double>::infinity();
  const double across = x - knee.x(), out = across < 0 ? -1 : 1;
  // Seen as if the line lay to the right of the knee: every turn then points right.
  const QPointF to((p.x() - knee.x()) * out, p.y() - knee.y());
  // A point that far behind the knee is out of reach of every turn.
  if (to.x() < -kLeaderAim) return std::nullopt;
  const double distance = std::hypot(to.x(), to.y());
  if (distance <= kLeaderAim) return above ? -inf : inf;
  const double towards = std::atan2(to.y(), to.x()), spread = std::asin(kLeaderAim / distance);
  if (towards - spread >= M_PI_2 || towards + spread <= -M_PI_2) return std::nullopt;
  const double turn = above ? towards - spread : towards + spread;
  if (std::abs(turn) >= M_PI_2) return above ? -inf : inf;
  return knee.y() + std::abs(across) * std::tan(turn);
}

// Whether leaders of different starts keep `kLeaderGap` apart everywhere. Those of one start
// share their way out to the knee and part there for good, each to an end of its own.
bool LeadersApart(const std::vector<PieLabel>& labels) {
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const PieLabel &p = labels[i], &q = labels[j];
      if (p.start == q.start) continue;
      for (const QLineF& a : {QLineF(p.edge, p.knee), QLineF(p.knee, p.end)})
        for (const QLineF& b : {QLineF(q.edge, q.knee), QLineF(q.knee, q.end)})
          if (SegmentDistance(a, b) < kLeaderGap) return false;
    }
  return true;
}

// The heights on the upright line at `x` that a straight leader from `knee` reaches without
// meeting the disc, within `top` and `bottom`: the disc being convex, they run from the knee's
// own height up to one limit and down to another. An empty range (its top below its bottom)
// when not even the knee's own height is reached.
std::pair<double, double> Reach(const Disc& disc, const QPointF& knee, double x, double top, double bottom) {
  const auto clear = [&](double y) { return !disc.meets(QLineF(knee, QPointF(x, y)), kClearance); };
  const double from = qBound(top, knee.y(), bottom);
  if (!clear(from)) return {1, 0};
  const auto limit = [&](double to) {
    if (clear(to)) return to;
    double reached = from, blocked = to;
    // The range is at most the plot's height: twenty halvings find the limit within a
    // thousandth of a unit, always on the clear side.
    for (int i = 0; i < 20; ++i) {
      const double y = (reached + blocked) / 2;
      (clear(y) ? reached : blocked) = y;
    }
    return reached;
  };
  return {limit(top), limit(bottom)};
}

// The heights of a column of values, top to bottom, at least `step` apart, each within its
// reach and as near its wanted height as the others let it; none when they cannot all fit.
std::optional<std::vector<double>> Stack(const std::vector<double>& wanted, const std::vector<std::pair<double, double>>& reach,
                                         double step) {
  const std::size_t n = wanted.size();
  // The highest and the lowest each value can stand with the others stacked above and below it.
  std::vector<double> highest(n), lowest(n);
  for (std::size_t i = 0; i < n; ++i) highest[i] = i ? qMax(reach[i].first, highest[i - 1] + step) : reach[i].first;
  for (std::size_t i = n; i-- > 0;) lowest[i] = i + 1 < n ? qMin(reach[i].second, lowest[i + 1] - step) : reach[i].second;
  for (std::size_t i = 0; i < n; ++i)
    if (highest[i] > lowest[i]) return std::nullopt;
  // Values that would cover each other are spread evenly round their wanted heights.
  struct Run {
    std::size_t first, count;
    double top;
  };
  std::vector<Run> runs;
  for (std::size_t i = 0; i < n; ++i) {
    runs.push_back({i, 1, wanted[i]});
    while (runs.size() > 1 && runs[runs.size() - 2].top + runs[runs.size() - 2].count * step > runs.back().top) {
      Run& joined = runs[runs.size() - 2];
      joined.count += runs.back().count;
      runs.pop_back();
      double sum = 0;
      for (std::size_t k = 0; k < joined.count; ++k) sum += wanted[joined.first + k] - k * step;
      joined.top = sum / joined.count;
    }
  }
  std::vector<double> y(n);
  for (const Run& run : runs)
    for (std::size_t k = 0; k < run.count; ++k) y[run.first + k] = run.top + k * step;
  // Then each value within its bounds and a step below the one above it; that never takes it
  // past its lowest, since the one above stands at most at its own lowest, a step higher.
  for (std::size_t i = 0; i < n; ++i) {
    y[i] = qBound(highest[i], y[i], lowest[i]);
    if (i) y[i] = qMax(y[i], y[i - 1] + step);
  }
  return y;
}

// A month's slice of the pie.
struct Share {
  int month;
  double from, to;  // degrees, clockwise from three o'clock
  QString text;
};

// The slices, from twelve o'clock round. A month of nothing or less has no share of the whole:
// no slice. A year of nothing, none.
std::vector<Share> PieShares(const std::array<Decimal, kMonths>& points) {
  double total = 0;
  for (const Decimal& v : points)
    if (v > Decimal()) total += Drawn(v);
  if (total <= 0) return {};
  std::vector<Share> shares;
  double at = -90;  // the first slice starts at twelve o'clock
  for (int m = 0; m < kMonths; ++m)
    if (points[m] > Decimal()) {
      const double sweep = 360 * Drawn(points[m]) / total;
      shares.push_back({m, at, at + sweep, NumberToText(points[m])});
      at += sweep;
    }
  shares.back().to = 270;
  return shares;
}

// The ways of sharing `n` values between the columns, as pairs: the right column holds the
// slices from `first` up to `end`, counted round the disc from twelve o'clock, top to bottom;
// the left the rest, from the top down. The usual one, the first `rightCount` on the right,
// first, then those that move fewer values across before those that move more. Counted from
// `first` or from `first` a whole turn on, the columns are the same: one of them is enough.
std::vector<std::pair<int, int>> Sharings(int n, int rightCount) {
  std::vector<std::pair<int, int>> sharings;
  for (int first = 1 - n; first < n; ++first)
    for (int end = first; end <= first + n; ++end) sharings.push_back({first, end});
  std::stable_sort(sharings.begin(), sharings.end(), [&](const auto& p, const auto& q) {
    return std::abs(p.first) + std::abs(p.second - rightCount) < std::abs(q.first) + std::abs(q.second - rightCount);
  });
  std::vector<char> seen(std::size_t(n) * (n + 1));
  std::erase_if(sharings, [&](const auto& p) {
    const std::size_t key = std::size_t((p.first + n) % n) * (n + 1) + (p.second - p.first);
    return std::exchange(seen[key], 1);
  });
  return sharings;
}

const double kTilt = 0.55;      // the disc's height over its width
const double kRimShare = 0.15;  // the rim's height over the disc's half width
// The half width of the smallest disc: no disc is shrunk further.
const double kSmallestDisc = 10;

// The disc of half width `a` and its rim, its top face's centre at `centre`.
Disc DiscOf(double a, const QPointF& centre) { return Disc{centre, a, a * kTilt, a * kRimShare}; }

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

// Each value's leader as it leaves `disc`, out to its knee: from the middle of its slice's edge,
// or of the edges of the thin slices that share its start taken together. Each slice starts
// afresh unless it lies too near the start of the thin slices before it; counted round from one
// that starts afresh, so no run is cut at twelve o'clock.
std::vector<PieLabel> LeaderStarts(const Disc& disc, const std::vector<Share>& shares, double leader) {
  const int n = int(shares.size());
  std::vector<QPointF> own;
  for (const Share& s : shares) own.push_back(disc.outline((s.from + s.to) / 2));
  int origin = 0;
  while (origin < n && QLineF(own[(origin + n - 1) % n], own[origin]).length() < kSharedStart) ++origin;
  std::vector<int> start(n);
  std::vector<double> startTo(n);  // where the slices of a start end, counted on from its own
  for (int k = 0; k < n; ++k) {
    const int i = (origin + k) % n, before = (i + n - 1) % n;
    start[i] = k && QLineF(own[start[before]], own[i]).length() < kSharedStart ? start[before] : i;
    startTo[start[i]] = shares[i].to + (shares[i].to < shares[start[i]].from ? 360 : 0);
  }
  std::vector<PieLabel> labels;
  for (int i = 0; i < n; ++i) {
    const double mid = (shares[start[i]].from + startTo[start[i]]) / 2;
    labels.push_back({shares[i].month, shares[i].text, start[i], disc.outline(mid), disc.outline(mid, leader), {}, true});
  }
  return labels;
}

// The two columns of values beside one disc, for the many sharings tried round it. A column is
// the same in many sharings and the sharings ask the same of many pairs of leaders, so each
// column is stacked once, and each value's reach and each leader's way past another worked out
// once, when first asked.
class ValueColumns {
 public:
  // With `apart`, every leader keeps kLeaderGap clear of those of other starts.
  ValueColumns(const Disc& disc, const PieSetting& setting, bool apart)
      : disc_(disc),
        setting_(setting),
        apart_(apart),
        n_(int(setting.shares.size())),
        labels_(LeaderStarts(disc, setting.shares, setting.leader)),
        reaches_(std::size_t(2) * n_),
        passes_(std::size_t(n_) * n_ * 4, std::numeric_limits<double>::quiet_NaN()),
        known_(std::size_t(2) * n_ * (n_ + 1)),
        heights_(known_.size()),
        tooMany_(std::size_t(2) * n_, n_ + 1) {}

  std::vector<PieLabel>& labels() { return labels_; }

  // Sets each value's end as the sharing from `first` to `end` puts it; false when a column
  // cannot hold its own or, `apart`, two leaders come too near, unless `regardless`: then the
  // values of such a column are stacked down from their knees all the same.
  bool place(int first, int end, bool regardless) {
    const int rightFirst = (first + n_) % n_, leftFirst = (first + n_ - 1) % n_;
    const int rightMany = end - first, leftMany = n_ - rightMany;
    const std::optional<std::vector<double>>& rightY = stack(true, rightFirst, rightMany);
    if (!rightY && !regardless) return false;
    const std::optional<std::vector<double>>& leftY = stack(false, leftFirst, leftMany);
    if (!leftY && !regardless) return false;
    for (bool toRight : {true, false}) {
      const int from = toRight ? rightFirst : leftFirst, count = toRight ? rightMany : leftMany;
      const std::optional<std::vector<double>>& y = toRight ? rightY : leftY;
      double last = -std::numeric_limits<double>::infinity();
      for (int k = 0; k < count; ++k) {
        PieLabel& l = labels_[member(toRight, from, k)];
        l.right = toRight;
        last = y ? (*y)[k] : qMax(l.knee.y(), last + setting_.step);
        l.end = QPointF(columnX(toRight), last);
      }
    }
    return regardless || !apart_ || LeadersApart(labels_);
  }

 private:
  // Where the leaders of a column end.
  double columnX(bool toRight) const {
    const double out = disc_.a + setting_.leader + setting_.tail;
    return toRight ? disc_.centre.x() + out : disc_.centre.x() - out;
  }
  // The `k`th value of a column of values from `first` on: round the disc clockwise on the
  // right and back on the left, top to bottom.
  int member(bool toRight, int first, int k) const { return toRight ? (first + k) % n_ : (first - k + n_) % n_; }

  // The heights each value reaches in either column.
  std::pair<double, double> reach(int i, bool toRight) {
    std::optional<std::pair<double, double>>& r = reaches_[std::size_t(toRight) * n_ + i];
    if (!r) r = Reach(disc_, labels_[i].knee, columnX(toRight), setting_.top, setting_.bottom);
    return *r;
  }
  // How far the leader of `i` may turn in a column and pass `other`'s start and knee: above
  // them when `other` stands `below` it (the lowest height it may reach), under them otherwise
  // (the highest).
  double pass(int i, int other, bool toRight, bool below) {
    double& limit = passes_[((std::size_t(i) * n_ + other) * 2 + toRight) * 2 + below];
    if (std::isnan(limit)) {
      const double inf = std::numeric_limits<double>::infinity();
      limit = below ? inf : -inf;
      for (const QPointF& p : {labels_[other].edge, labels_[other].knee})
        if (const std::optional<double> l = PassLimit(labels_[i].knee, columnX(toRight), p, below))
          limit = below ? qMin(limit, *l) : qMax(limit, *l);
    }
    return limit;
  }
  // The heights of a column's `count` values from `first` on, top to bottom; none when it
  // cannot hold them. A column that holds, in the same order, every value of one that cannot
  // hold them cannot either, its leaders having only more to pass: each start keeps the fewest
  // values from it known too many.
  const std::optional<std::vector<double>>& stack(bool toRight, int first, int count) {
    const std::size_t key = (std::size_t(toRight) * n_ + first) * (n_ + 1) + count;
    if (std::exchange(known_[key], 1)) return heights_[key];
    for (int k = 0; k < count; ++k)
      if (tooMany_[std::size_t(toRight) * n_ + member(toRight, first, k)] <= count - k) return heights_[key];
    std::vector<double> wanted;
    std::vector<std::pair<double, double>> bounds;
    wanted.reserve(count);
    bounds.reserve(count);
    for (int k = 0; k < count; ++k) {
      const int i = member(toRight, first, k);
      wanted.push_back(labels_[i].knee.y());
      auto [high, low] = reach(i, toRight);
      // Clear of the leaders of its column: above the starts of the values below its own, under
      // those of the values above.
      for (int o = 0; apart_ && o < count; ++o) {
        const int other = member(toRight, first, o);
        if (labels_[other].start == labels_[i].start) continue;
        if (o > k)
          low = qMin(low, pass(i, other, toRight, true));
        else
          high = qMax(high, pass(i, other, toRight, false));
      }
      bounds.push_back({high, low});
    }
    heights_[key] = Stack(wanted, bounds, setting_.step);
    int& fewest = tooMany_[std::size_t(toRight) * n_ + first];
    if (!heights_[key]) fewest = qMin(fewest, count);
    return heights_[key];
  }

  const Disc& disc_;
  const PieSetting& setting_;
  const bool apart_;
  const int n_;
  std::vector<PieLabel> labels_;
  std::vector<std::optional<std::pair<double, double>>> reaches_;
  std::vector<double> passes_;  // NaN until worked out
  std::vector<char> known_;     // which columns are stacked, in `heights_`
  std::vector<std::optional<std::vector<double>>> heights_;
  std::vector<int> tooMany_;
};

// The values placed round `disc` by the first sharing that lets every column hold its own with
// each leader clear of the disc and, `apart`, kLeaderGap clear of the leaders of other starts;
// none when no sharing does.
std::optional<std::vector<PieLabel>> PlaceValues(const Disc& disc, const PieSetting& setting, bool apart) {
  ValueColumns columns(disc, setting, apart);
  for (const auto& [first, end] : setting.sharings)
    if (columns.place(first, end, false)) return std::move(columns.labels());
  return std::nullopt;
}

// The values round `disc` in the usual sharing, those of a column that cannot hold them stacked
// down from their knees: for a disc round which nothing fits.
std::vector<PieLabel> StackedFromKnees(const Disc& disc, const PieSetting& setting) {
  ValueColumns columns(disc, setting, false);
  columns.place(0, setting.rightCount, true);
  return std::move(columns.labels());
}

struct PieLayout {
  Disc disc;
  std::vector<PieLabel> labels;
};

// The heights tried for a disc, as shares of the room it has to move up or down: in the middle
// of the plot first, then as low and as high as the room kept above and below it lets it go,
// which leaves the most room on the side where thin slices gather, then halfway, a quarter and
// three quarters of the way up and down, where a disc may fit that fits at none of the others.
const double kShifts[] = {0, 1, -1, 0.5, -0.5, 0.25, -0.25, 0.75, -0.75};

// The disc of half width `a` at the first height where its values fit, with them; none when
// they fit at none.
std::optional<PieLayout> LayoutAt(double a, const PieSetting& setting, bool apart) {
  const QRectF& plot = setting.plot;
  Disc disc = DiscOf(a, {});
  const double middle = plot.center().y() - disc.rim / 2;
  const double room = (plot.height() - 2 * setting.margin - 2 * disc.b - disc.rim) / 2;
  for (double shift : kShifts) {
    disc.centre = QPointF(plot.center().x(), middle + shift * room);
    if (std::optional<std::vector<PieLabel>> labels = PlaceValues(disc, setting, apart))
      return PieLayout{disc, std::move(*labels)};
    if (room <= 0) break;
  }
  return std::nullopt;
}

// The disc with its rim and slices, then each value on its leader.
void DrawPie(std::vector<Item>& items, const PieLayout& layout, const std::vector<Share>& shares, const QFont& labelFont,
             double gap) {
  const Disc& disc = layout.disc;
  const QPointF down(0, disc.rim);
  // The rim shows at the front, from three o'clock round to nine: each slice's part of it.
  for (const Share& s : shares) {
    const double from = qMax(s.from, 0.0), to = qMin(s.to, 180.0);
    if (from >= to) continue;
    QPolygonF face = Arc(disc.centre, disc.a, disc.b, from, to);
    const QPolygonF lower = Arc(disc.centre, disc.a, disc.b, to, from).translated(down);
    face << lower;
    items.push_back(ShapeItem(Item::Rim, s.month, face, Shaded(Colour(s.month)), Qt::black));
  }
  for (const Share& s : shares) {
    QPolygonF face = Arc(disc.centre, disc.a, disc.b, s.from, s.to);
    if (s.to - s.from < 360) face.prepend(disc.centre);
    items.push_back(ShapeItem(Item::Slice, s.month, face, Colour(s.month), Qt::black));
  }
  for (const PieLabel& l : layout.labels)
    items.push_back(LineItem(Item::Leader, l.month, QPolygonF({l.edge, l.knee, l.end}), Qt::black));
  for (const PieLabel& l : layout.labels)
    items.push_back(TextAt(Item::SliceLabel, l.month, l.text, labelFont, Qt::black, l.end + QPointF(l.right ? gap : -gap, 0),
                           (l.right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
}

// The values stand in two columns beside the disc, clear of it whatever their height: on the
// right those of the slices from twelve o'clock round to six, on the left the others, each
// column in the order its leaders leave the disc. No leader crosses another: each passes above
// the starts of the leaders below it and under those above, so that, the ends keeping the same
// order, no two meet. Where a column cannot hold its values with every leader clear of the disc
// and of the others, some values near twelve or six o'clock go to the other column; where no
// way of sharing them does, the disc moves up or down, which leaves more room on one side, and
// failing that it is drawn smaller, which leaves more room round it.
void AddPie(std::vector<Item>& items, const std::array<Decimal, kMonths>& points, const QRectF& plot) {
  std::vector<Share> shares = PieShares(points);
  if (shares.empty()) return;
  const QFont labelFont = Fonts::verdana(11, true);
  const double labelHeight = QFontMetricsF(labelFont).height();
  QStringList texts;
  for (const Share& s : shares) texts << s.text;
  const double leader = 18, tail = 8, gap = 3;
  const double sideRoom = leader + tail + Widest(labelFont, texts) + 6;
  int rightCount = 0;
  for (const Share& s : shares)
    if (std::cos(qDegreesToRadians((s.from + s.to) / 2)) >= 0) ++rightCount;
  const int n = int(shares.size());
  const PieSetting setting{std::move(shares),
                           rightCount,
                           Sharings(n, rightCount),
                           plot,
                           labelHeight + leader * kTilt,
                           leader,
                           tail,
                           labelHeight + 1,
                           plot.top() + labelHeight / 2,
                           plot.bottom() - labelHeight / 2};
  // The disc is at its largest when the room kept above and below it and the disc fill the
  // plot's height, or its width less the columns of values.
  const double largest = qMax(kSmallestDisc, qMin((plot.width() - 2 * sideRoom) / 2,
                                                  (plot.height() - 2 * setting.margin) / (2 * kTilt + kRimShare)));

  // The largest disc that fits at one of the heights, found within 2 % whatever fits below it.
  // Leaders kept apart where any size of disc allows it; on a plot too small for that, crossing
  // rather than a disc shrunk to nothing; where not even that fits, the smallest disc with its
  // values stacked down from their knees.
  // The search stops at the first size that fits: the layout it last made is the one drawn.
  std::optional<PieLayout> layout;
  for (bool apart : {true, false}) {
    const auto fits = [&](double a) { return (layout = LayoutAt(a, setting, apart)).has_value(); };
    if (LargestFitting(largest, kSmallestDisc, fits)) break;
  }
  if (!layout) {
    const Disc disc = DiscOf(kSmallestDisc, plot.center() - QPointF(0, kSmallestDisc * kRimShare / 2));
    layout = PieLayout{disc, StackedFromKnees(disc, setting)};
  }
  DrawPie(items, *layout, setting.shares, labelFont, gap);
}
}  // namespace

std::vector<ChartItem> IncomeChartItems(const std::array<Decimal, kMonths>& points, bool filled, ChartKind kind,
                                        const QSizeF& canvas) {
  std::vector<Item> frame, plot;
  const QRectF room = AddFrame(frame, points, filled, canvas);
  if (filled) {
    if (kind == ChartKind::Bars)
      AddBars(plot, points, room);
    else
      AddPie(plot, points, room);
  }
  // The title first, then the plot, then the legend and the foot.
  std::vector<Item> items{frame.front()};
  items.insert(items.end(), plot.begin(), plot.end());
  items.insert(items.end(), frame.begin() + 1, frame.end());
  return items;
}

double SegmentDistance(const QLineF& p, const QLineF& q) {
  if (p.intersects(q, nullptr) == QLineF::BoundedIntersection) return 0;
  const auto toSegment = [](const QPointF& x, const QLineF& s) {
    const QPointF d = s.p2() - s.p1();
    const double length = QPointF::dotProduct(d, d);
    const double t = length > 0 ? qBound(0.0, QPointF::dotProduct(x - s.p1(), d) / length, 1.0) : 0.0;
    return QLineF(x, s.p1() + t * d).length();
  };
  return std::min({toSegment(p.p1(), q), toSegment(p.p2(), q), toSegment(q.p1(), p), toSegment(q.p2(), p)});
}

std::optional<double> LargestFitting(double largest, double smallest, const std::function<bool(double)>& fits) {
  for (double size = largest; size >= smallest; size /= 1.02)
    if (fits(size)) return size;
  return std::nullopt;
}

void PaintChartItems(QPainter& painter, const std::vector<ChartItem>& items) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const Item& item : items) {
    switch (item.kind) {
      case Item::Shape:
        painter.setPen(item.stroke.isValid() ? QPen(item.stroke, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin) : QPen(Qt::NoPen));
        painter.setBrush(item.fill);
        painter.drawPolygon(item.points);
        break;
      case Item::Line:
        painter.setPen(QPen(item.stroke, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(item.points);
        break;
      case Item::Text:
        painter.setPen(item.fill);
        painter.setFont(item.font);
        painter.drawText(item.rect, item.align | Qt::TextSingleLine | Qt::TextDontClip, item.text);
        break;
    }
  }
  painter.restore();
}
