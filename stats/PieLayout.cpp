#include "stats/PieLayout.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "common/NumberText.h"

namespace {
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

// The heights tried for a disc, as shares of the room it has to move up or down: in the middle
// of the plot first, then as low and as high as the room kept above and below it lets it go,
// which leaves the most room on the side where thin slices gather, then halfway, a quarter and
// three quarters of the way up and down, where a disc may fit that fits at none of the others.
const double kShifts[] = {0, 1, -1, 0.5, -0.5, 0.25, -0.25, 0.75, -0.75};
}  // namespace

QPointF OnDisc(const QPointF& centre, double a, double b, double degrees) {
  const double r = qDegreesToRadians(degrees);
  return centre + QPointF(a * std::cos(r), b * std::sin(r));
}

QPointF Disc::outline(double degrees, double out) const {
  const bool front = std::sin(qDegreesToRadians(degrees)) > 0;
  return OnDisc(centre, a + out, b + out, degrees) + QPointF(0, front ? rim : 0);
}

bool Disc::meets(const QLineF& segment, double margin) const {
  const double across = a + margin, down = b + margin;
  return EntersEllipse(segment, centre, across, down) || EntersEllipse(segment, centre + QPointF(0, rim), across, down) ||
         EntersRect(segment, QRectF(centre.x() - across, centre.y(), 2 * across, rim));
}

Disc DiscOf(double a, const QPointF& centre) { return Disc{centre, a, a * kTilt, a * kRimShare}; }

std::vector<Share> PieShares(const std::array<Decimal, kMonths>& points) {
  double total = 0;
  for (const Decimal& v : points)
    if (v > Decimal()) total += RoundedSumToDouble(v);
  if (total <= 0) return {};
  std::vector<Share> shares;
  double at = -90;  // the first slice starts at twelve o'clock
  for (int m = 0; m < kMonths; ++m)
    if (points[m] > Decimal()) {
      const double sweep = 360 * RoundedSumToDouble(points[m]) / total;
      shares.push_back({m, at, at + sweep, NumberToText(points[m])});
      at += sweep;
    }
  shares.back().to = 270;
  return shares;
}

PieSetting PieSettingOf(std::vector<Share> shares, const QRectF& plot, double labelHeight, double leader, double tail) {
  int rightCount = 0;
  for (const Share& s : shares)
    if (std::cos(qDegreesToRadians((s.from + s.to) / 2)) >= 0) ++rightCount;
  const int n = int(shares.size());
  return PieSetting{.shares = std::move(shares),
                    .rightCount = rightCount,
                    .sharings = Sharings(n, rightCount),
                    .plot = plot,
                    .margin = labelHeight + leader * kTilt,
                    .leader = leader,
                    .tail = tail,
                    .step = labelHeight + 1,
                    .top = plot.top() + labelHeight / 2,
                    .bottom = plot.bottom() - labelHeight / 2};
}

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

std::vector<PieLabel> StackedFromKnees(const Disc& disc, const PieSetting& setting) {
  ValueColumns columns(disc, setting, false);
  columns.place(0, setting.rightCount, true);
  return std::move(columns.labels());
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
