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

void AddPie(std::vector<Item>& items, const std::array<Decimal, kMonths>& points, const QRectF& plot) {
  // A month of nothing or less has no share of the whole: no slice. A year of nothing, no pie.
  struct Share {
    int month;
    double from, to;  // degrees, clockwise from three o'clock
    QString text;
  };
  double total = 0;
  for (const Decimal& v : points)
    if (v > Decimal()) total += Drawn(v);
  if (total <= 0) return;
  std::vector<Share> shares;
  double at = -90;  // the first slice starts at twelve o'clock
  for (int m = 0; m < kMonths; ++m)
    if (points[m] > Decimal()) {
      const double sweep = 360 * Drawn(points[m]) / total;
      shares.push_back({m, at, at + sweep, NumberToText(points[m])});
      at += sweep;
    }
  shares.back().to = 270;

  const QFont labelFont = Fonts::verdana(11, true);
  const double labelHeight = QFontMetricsF(labelFont).height();
  const double step = labelHeight + 1;  // between the middles of two values one above the other
  QStringList texts;
  for (const Share& s : shares) texts << s.text;
  const double leader = 18, tail = 8, gap = 3;
  const double tilt = 0.55;  // the disc's height over its width
  const double rimShare = 0.15;  // the rim's height over the disc's half width
  const double sideRoom = leader + tail + Widest(labelFont, texts) + 6;
  // Above and below the disc and its rim, room for a knee and a value over it; the disc is at
  // its largest when that room and the disc fill the plot's height, or its width less the
  // columns of values.
  const double margin = labelHeight + leader * tilt;
  const double largest =
      qMax(10.0, qMin((plot.width() - 2 * sideRoom) / 2, (plot.height() - 2 * margin) / (2 * tilt + rimShare)));
  const double top = plot.top() + labelHeight / 2, bottom = plot.bottom() - labelHeight / 2;

  // The values stand in two columns beside the disc, clear of it whatever their height: on the
  // right those of the slices from twelve o'clock round to six, on the left the others, each
  // column in the order its leaders leave the disc. No leader crosses another: each passes
  // above the starts of the leaders below it and under those above, so that, the ends keeping
  // the same order, no two meet. Where a column cannot hold its values with every leader clear
  // of the disc and of the others, some values near twelve or six o'clock go to the other
  // column; where no way of sharing them does, the disc moves up or down, which leaves more
  // room on one side, and failing that it is drawn smaller, which leaves more room round it.
  const int n = int(shares.size());
  int rightCount = 0;  // the slices from twelve o'clock round to six, which come first
  for (const Share& s : shares)
    if (std::cos(qDegreesToRadians((s.from + s.to) / 2)) >= 0) ++rightCount;
  // A sharing: the right column holds the slices from `first` up to `end`, counted round the
  // disc from twelve o'clock, top to bottom; the left the rest, from the top down. The usual
  // one first, then those that move fewer values across before those that move more. Counted
  // from `first` or from `first` a whole turn on, the columns are the same: one of them is
  // enough.
  std::vector<std::pair<int, int>> sharings;
  for (int first = 1 - n; first < n; ++first)
    for (int end = first; end <= first + n; ++end) sharings.push_back({first, end});
  std::stable_sort(sharings.begin(), sharings.end(), [&](const auto& p, const auto& q) {
    return std::abs(p.first) + std::abs(p.second - rightCount) < std::abs(q.first) + std::abs(q.second - rightCount);
  });
  {
    std::vector<char> seen(std::size_t(n) * (n + 1));
    std::erase_if(sharings, [&](const auto& p) {
      const std::size_t key = std::size_t((p.first + n) % n) * (n + 1) + (p.second - p.first);
      return std::exchange(seen[key], 1);
    });
  }

  Disc disc;
  std::vector<PieLabel> labels;
  // Places the values round `disc`: true when some sharing lets every column hold its own with
  // each leader clear of the disc and, `apart`, kLeaderGap clear of the other leaders. When
  // `regardless`, the usual sharing, its values stacked down from their knees where a column
  // cannot hold them.
  const auto fit = [&](bool apart, bool regardless) {
    const double rightEnd = disc.centre.x() + disc.a + leader + tail;
    const double leftEnd = disc.centre.x() - disc.a - leader - tail;
    // Each slice starts its leader afresh unless it lies too near the start of the thin slices
    // before it. Counted round from one that starts afresh, so no run is cut at twelve o'clock.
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
    labels.clear();
    for (int i = 0; i < n; ++i) {
      const double mid = (shares[start[i]].from + startTo[start[i]]) / 2;
      labels.push_back(
          {shares[i].month, shares[i].text, start[i], disc.outline(mid), disc.outline(mid, leader), {}, true});
    }
    // The heights each value reaches in either column, worked out when a column first asks.
    std::vector<std::optional<std::pair<double, double>>> reaches(std::size_t(2) * n);
    const auto reach = [&](int i, bool toRight) {
      std::optional<std::pair<double, double>>& r = reaches[std::size_t(toRight) * n + i];
      if (!r) r = Reach(disc, labels[i].knee, toRight ? rightEnd : leftEnd, top, bottom);
      return *r;
    };
    // How far the leader of `i` may turn in a column and pass `other`'s start and knee: above
    // them when `other` stands `below` it (the lowest height it may reach), under them
    // otherwise (the highest). The sharings ask the same of many pairs, so each is worked out
    // once.
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> passes(std::size_t(n) * n * 4, std::numeric_limits<double>::quiet_NaN());
    const auto pass = [&](int i, int other, bool toRight, bool below) {
      double& limit = passes[((std::size_t(i) * n + other) * 2 + toRight) * 2 + below];
      if (std::isnan(limit)) {
        limit = below ? inf : -inf;
        for (const QPointF& p : {labels[other].edge, labels[other].knee})
          if (const std::optional<double> l = PassLimit(labels[i].knee, toRight ? rightEnd : leftEnd, p, below))
            limit = below ? qMin(limit, *l) : qMax(limit, *l);
      }
      return limit;
    };
    // A column: `count` values from `first` on, round the disc clockwise on the right and
    // back on the left, top to bottom.
    const auto member = [&](bool toRight, int first, int k) { return toRight ? (first + k) % n : (first - k + n) % n; };
    // The heights of a column's values, top to bottom; none when it cannot hold them. A column
    // is the same in many sharings, so each is stacked once.
    std::vector<char> known(std::size_t(2) * n * (n + 1));
    std::vector<std::optional<std::vector<double>>> heights(known.size());
    // A column that holds, in the same order, every value of one that cannot hold them cannot
    // either, its leaders having only more to pass: each start keeps the fewest values from it
    // known too many.
    std::vector<int> tooMany(std::size_t(2) * n, n + 1);
    const auto stack = [&](bool toRight, int first, int count) -> const std::optional<std::vector<double>>& {
      const std::size_t key = (std::size_t(toRight) * n + first) * (n + 1) + count;
      if (std::exchange(known[key], 1)) return heights[key];
      for (int k = 0; k < count; ++k)
        if (tooMany[std::size_t(toRight) * n + member(toRight, first, k)] <= count - k) return heights[key];
      std::vector<double> wanted;
      std::vector<std::pair<double, double>> bounds;
      wanted.reserve(count);
      bounds.reserve(count);
      for (int k = 0; k < count; ++k) {
        const int i = member(toRight, first, k);
        wanted.push_back(labels[i].knee.y());
        auto [high, low] = reach(i, toRight);
        // Clear of the leaders of its column: above the starts of the values below its own,
        // under those of the values above.
        for (int o = 0; apart && o < count; ++o) {
          const int other = member(toRight, first, o);
          if (labels[other].start == labels[i].start) continue;
          if (o > k)
            low = qMin(low, pass(i, other, toRight, true));
          else
            high = qMax(high, pass(i, other, toRight, false));
        }
        bounds.push_back({high, low});
      }
      heights[key] = Stack(wanted, bounds, step);
      int& fewest = tooMany[std::size_t(toRight) * n + first];
      if (!heights[key]) fewest = qMin(fewest, count);
      return heights[key];
    };
    // Places the values as `first` and `end` share them; false when a column cannot hold its
    // own, unless `regardless`: then they are stacked down from their knees all the same.
    const auto place = [&](int first, int end) {
      const int rightFirst = (first + n) % n, leftFirst = (first + n - 1) % n;
      const int rightMany = end - first, leftMany = n - rightMany;
      const std::optional<std::vector<double>>& rightY = stack(true, rightFirst, rightMany);
      if (!rightY && !regardless) return false;
      const std::optional<std::vector<double>>& leftY = stack(false, leftFirst, leftMany);
      if (!leftY && !regardless) return false;
      for (bool toRight : {true, false}) {
        const int from = toRight ? rightFirst : leftFirst, count = toRight ? rightMany : leftMany;
        const std::optional<std::vector<double>>& y = toRight ? rightY : leftY;
        double last = -std::numeric_limits<double>::infinity();
        for (int k = 0; k < count; ++k) {
          PieLabel& l = labels[member(toRight, from, k)];
          l.right = toRight;
          last = y ? (*y)[k] : qMax(l.knee.y(), last + step);
          l.end = QPointF(toRight ? rightEnd : leftEnd, last);
        }
      }
      return regardless || !apart || LeadersApart(labels);
    };
    if (regardless) return place(0, rightCount);
    for (const auto& [first, end] : sharings)
      if (place(first, end)) return true;
    return false;
  };
  // The disc of half width `a` placed where its values fit: in the middle of the plot, or
  // failing that as low or as high as the room kept above and below it lets it go, which
  // leaves the most room on the side where thin slices gather.
  const auto fitAt = [&](double a, bool apart) {
    disc = Disc{{}, a, a * tilt, a * rimShare};
    const double middle = plot.center().y() - disc.rim / 2;
    const double room = (plot.height() - 2 * margin - 2 * disc.b - disc.rim) / 2;
    for (double shift : {0.0, room, -room}) {
      disc.centre = QPointF(plot.center().x(), middle + shift);
      if (fit(apart, false)) return true;
      if (room <= 0) break;
    }
    return false;
  };
  // The largest disc that fits, known within 2 % of its size: the whole plot's when it fits;
  // otherwise a tenth smaller at a time until one does, then the step between the last that
  // failed and the first that fits halved until it is that small. Leaders kept apart where any
  // size of disc allows it; on a plot too small for that, crossing rather than a disc shrunk to
  // nothing; where not even that fits, the smallest disc with its values stacked down from their
  // knees.
  bool placed = false;
  double smallest = largest;
  for (bool apart : {true, false}) {
    if (fitAt(largest, apart)) {
      placed = true;
      break;
    }
    double fits = 0, fails = largest;
    for (double a = largest * 0.9; a >= 10 && !fits; a *= 0.9) {
      smallest = a;
      (fitAt(a, apart) ? fits : fails) = a;
    }
    if (!fits) continue;
    // The layout of the largest that fits, kept while smaller and larger ones are tried.
    Disc fitted = disc;
    std::vector<PieLabel> fittedLabels = labels;
    while (fails > fits * 1.02) {
      const double a = std::sqrt(fits * fails);
      if (fitAt(a, apart)) {
        fits = a;
        fitted = disc;
        fittedLabels = labels;
      } else {
        fails = a;
      }
    }
    disc = fitted;
    labels = std::move(fittedLabels);
    placed = true;
    break;
  }
  if (!placed) {
    disc = Disc{{}, smallest, smallest * tilt, smallest * rimShare};
    disc.centre = QPointF(plot.center().x(), plot.center().y() - disc.rim / 2);
    fit(false, true);
  }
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
  for (const PieLabel& l : labels)
    items.push_back(LineItem(Item::Leader, l.month, QPolygonF({l.edge, l.knee, l.end}), Qt::black));
  for (const PieLabel& l : labels)
    items.push_back(TextAt(Item::SliceLabel, l.month, l.text, labelFont, Qt::black, l.end + QPointF(l.right ? gap : -gap, 0),
                           (l.right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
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
