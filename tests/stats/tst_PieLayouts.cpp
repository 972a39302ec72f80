#include <QList>
#include <QPair>
#include <QRectF>
#include <QTest>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "common/Decimal.h"
#include "stats/PieLayout.h"
#include "tests/support/TestMain.h"

namespace {
// Ranges of sizes, each from its least to its most.
using SizeRanges = QList<QPair<double, double>>;

std::array<Decimal, kMonths> Points(const QList<int>& totals) {
  std::array<Decimal, kMonths> points;
  for (int m = 0; m < kMonths; ++m) points[m] = Decimal::whole(totals[m]);
  return points;
}
}  // namespace

// The pie's layout worked out alone, without a window: a disc of a given size and its values,
// and the search for the disc's size.
class PieLayouts : public QObject {
  Q_OBJECT
 private slots:
  // Years and sizes of disc whose values fit at one height alone, part of the way from the
  // middle of the plot to the lowest or the highest the disc goes (`down`: the share of the way
  // down; below nought, up): neither in the middle nor at either end, nor at another of those
  // heights. The disc is laid out there, with every value.
  void aDiscFitsPartOfTheWayUpOrDown_data() {
    QTest::addColumn<QList<int>>("totals");  // January to December, whole euro
    QTest::addColumn<double>("a");           // the disc's half width
    QTest::addColumn<double>("down");
    QTest::newRow("halfway down") << QList<int>{23, 58, 52, 544, 984, 44, 13, 578, 529, 54, 31, 852} << 288.0 << 0.5;
    QTest::newRow("halfway up") << QList<int>{41, 44, 449, 438, 19, 35, 51, 43, 11, 35, 986, 32} << 271.0 << -0.5;
    QTest::newRow("a quarter down") << QList<int>{17, 19, 14, 844, 34, 1, 4, 133, 197, 668, 3, 38} << 234.0 << 0.25;
    QTest::newRow("a quarter up") << QList<int>{46, 946, 500, 27, 38, 32, 422, 311, 496, 196, 46, 45} << 245.0 << -0.25;
    QTest::newRow("three quarters down") << QList<int>{4, 19, 41, 15, 812, 41, 57, 53, 43, 741, 57, 35} << 271.0 << 0.75;
    QTest::newRow("three quarters up") << QList<int>{214, 681, 39, 3, 6, 52, 164, 40, 624, 5, 37, 39} << 265.5 << -0.75;
  }
  void aDiscFitsPartOfTheWayUpOrDown() {
    QFETCH(QList<int>, totals);
    QFETCH(double, a);
    QFETCH(double, down);
    // About the plot the window gives the pie, and its values' height.
    const QRectF plot(0, 0, 930, 420);
    const PieSetting setting = PieSettingOf(PieShares(Points(totals)), plot, 13, 18, 8);
    const std::optional<PieLayout> layout = LayoutAt(a, setting, true);
    QVERIFY(layout);
    const Disc& disc = layout->disc;
    QCOMPARE(disc.centre.x(), plot.center().x());
    // At its highest the disc's top face stands the margin below the plot's top; at its lowest
    // its rim the margin above the plot's bottom.
    const double highest = plot.top() + setting.margin + disc.b;
    const double lowest = plot.bottom() - setting.margin - disc.rim - disc.b;
    const double wanted = (highest + lowest) / 2 + down * (lowest - highest) / 2;
    QVERIFY2(qAbs(disc.centre.y() - wanted) < 1e-9,
             qPrintable(QString("the disc's centre at %1, not %2").arg(disc.centre.y()).arg(wanted)));
    QCOMPARE(int(layout->labels.size()), kMonths);
    for (const PieLabel& l : layout->labels)
      QVERIFY2(setting.top <= l.end.y() && l.end.y() <= setting.bottom, qPrintable(l.text));
  }

  // The disc's size is searched from the largest down, so a size that fits is found above sizes
  // that do not, whatever fits below them: the size found fits, and none that fits is more than
  // 2 % larger. What the search gives is what `fits` made of the size it found, not of a size
  // tried after it. `fitting`: the ranges of sizes that fit, between 0.1 and 1; `best`: the
  // largest size that fits, 0 for none.
  void theLargestFittingSizeIsFoundWithin2Percent_data() {
    QTest::addColumn<SizeRanges>("fitting");
    QTest::addColumn<double>("best");
    QTest::newRow("every size") << SizeRanges{{0.1, 1}} << 1.0;
    QTest::newRow("the largest alone") << SizeRanges{{0.995, 1}} << 1.0;
    QTest::newRow("small and again near the top, not between")
        << SizeRanges{{0.1, 0.6}, {0.85, 0.88}} << 0.88;
    QTest::newRow("bands 3 % wide, gaps between")
        << SizeRanges{{0.3, 0.309}, {0.5, 0.515}, {0.7, 0.721}} << 0.721;
    QTest::newRow("the smallest sizes alone") << SizeRanges{{0.1, 0.11}} << 0.11;
    QTest::newRow("none") << SizeRanges{} << 0.0;
  }
  void theLargestFittingSizeIsFoundWithin2Percent() {
    QFETCH(SizeRanges, fitting);
    QFETCH(double, best);
    const auto fitsAt = [&](double size) {
      return std::any_of(fitting.begin(), fitting.end(),
                         [&](const QPair<double, double>& r) { return r.first <= size && size <= r.second; });
    };
    // What is made of a size that fits: the size and how many sizes had been tried by then.
    QList<double> asked;
    const auto fits = [&](double size) -> std::optional<std::pair<double, int>> {
      asked << size;
      if (!fitsAt(size)) return std::nullopt;
      return std::pair(size, int(asked.size()));
    };
    const std::optional<std::pair<double, int>> found = LargestFitting(1, 0.1, fits);
    for (double size : asked) QVERIFY2(0.1 <= size && size <= 1, qPrintable(QString::number(size)));
    // Each size tried at most 2 % under the one before.
    for (int i = 1; i < asked.size(); ++i)
      QVERIFY2(asked[i - 1] / asked[i] <= 1.02 + 1e-12, qPrintable(QString::number(asked[i])));
    if (best == 0) {
      QVERIFY(!found);
      return;
    }
    QVERIFY(found);
    const auto [size, tried] = *found;
    QVERIFY2(fitsAt(size), qPrintable(QString::number(size)));
    QVERIFY2(size * 1.02 >= best, qPrintable(QString("%1 found, %2 fits").arg(size).arg(best)));
    // The first size that fits is the one taken, and nothing is made of any size after it.
    QCOMPARE(tried, int(asked.size()));
    for (int i = 0; i + 1 < asked.size(); ++i) QVERIFY2(!fitsAt(asked[i]), qPrintable(QString::number(asked[i])));
  }
};

VELONTRA_TEST(PieLayouts)
#include "tst_PieLayouts.moc"
