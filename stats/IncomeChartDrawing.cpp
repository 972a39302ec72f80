#include "stats/IncomeChartDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <cmath>
#include <optional>
#include <utility>

#include "common/Fonts.h"
#include "common/NumberText.h"
#include "stats/PieLayout.h"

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
    low = qMin(low, RoundedSumToDouble(points[m]));
    high = qMax(high, RoundedSumToDouble(points[m]));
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
    const double v = y(RoundedSumToDouble(points[m]));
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

// The arc from `from` to `to` degrees, a point at least every degree.
QPolygonF Arc(const QPointF& centre, double a, double b, double from, double to) {
  QPolygonF arc;
  const int n = qMax(1, int(std::ceil(std::abs(to - from))));
  for (int i = 0; i <= n; ++i) arc << OnDisc(centre, a, b, from + (to - from) * i / n);
  return arc;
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
  const PieSetting setting = PieSettingOf(std::move(shares), plot, labelHeight, leader, tail);
  // The disc is at its largest when the room kept above and below it and the disc fill the
  // plot's height, or its width less the columns of values.
  const double largest = qMax(kSmallestDisc, qMin((plot.width() - 2 * sideRoom) / 2,
                                                  (plot.height() - 2 * setting.margin) / (2 * kTilt + kRimShare)));

  // The largest of the sizes tried that fits at one of the heights: they step down 2 % at a
  // time, so the disc is within 2 % of the sizes tried, and one that fits between two steps may
  // be missed. Leaders kept apart where any size of disc allows it; on a plot too small for
  // that, crossing rather than a disc shrunk to nothing; where not even that fits, the smallest
  // disc with its values stacked down from their knees. The layout the search found is drawn.
  const auto search = [&](bool apart) {
    return LargestFitting(largest, kSmallestDisc, [&](double a) { return LayoutAt(a, setting, apart); });
  };
  std::optional<PieLayout> layout = search(true);
  if (!layout) layout = search(false);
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
