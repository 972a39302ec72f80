#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <algorithm>

#include "common/Errors.h"
#include "common/WindowSet.h"
#include "stats/IncomeChartView.h"
#include "stats/IncomeChartWindow.h"
#include "stats/PieLayout.h"
#include "tests/stats/IncomeFixtures.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
const QStringList kMonthLabels{"memGennaio", "memFebbraio", "memMarzo",    "memAprile",  "memMaggio",   "memGiugno",
                               "memLuglio",  "memAgosto",   "memSettembre", "memOttobre", "memNovembre", "memDicembre"};
const QString kYearWarning = QString::fromUtf8("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// The single item of a part (of a month) in what the chart draws.
const ChartItem& Only(const std::vector<ChartItem>& items, ChartItem::Part part, int month = -1) {
  static const ChartItem none{ChartItem::Text, ChartItem::Title};
  const ChartItem* found = nullptr;
  int count = 0;
  for (const ChartItem& item : items)
    if (item.part == part && item.month == month) {
      found = &item;
      ++count;
    }
  if (count != 1)
    QTest::qFail(qPrintable(QString("part %1 of month %2 drawn %3 times").arg(part).arg(month).arg(count)), __FILE__,
                 __LINE__);
  return found ? *found : none;
}
QList<ChartItem> All(const std::vector<ChartItem>& items, ChartItem::Part part) {
  QList<ChartItem> out;
  for (const ChartItem& item : items)
    if (item.part == part) out << item;
  return out;
}
// Every channel of `a` at most that of `b`.
bool NoLighter(const QColor& a, const QColor& b) {
  return a.red() <= b.red() && a.green() <= b.green() && a.blue() <= b.blue();
}
bool Darker(const QColor& a, const QColor& b) { return NoLighter(a, b) && a != b; }
bool Near(double a, double b) { return qAbs(a - b) < 0.01; }
// No two of the rectangles share a point inside.
bool Apart(const QList<ChartItem>& texts) {
  for (int i = 0; i < texts.size(); ++i)
    for (int j = i + 1; j < texts.size(); ++j)
      if (texts[i].rect.intersects(texts[j].rect)) return false;
  return true;
}
// Two leaders that leave the disc at the same point may share their way out; once they part,
// they meet no more. Any others keep 3 pixels apart centre to centre, bends included: nearer,
// two lines of one pixel read as one.
const double kLeaderGap = 3;
bool LeadersApart(const QPolygonF& p, const QPolygonF& q) {
  int shared = 0;
  while (shared < qMin(p.size(), q.size()) && QLineF(p[shared], q[shared]).length() < 1e-9) ++shared;
  const int from = qMax(0, shared - 1);
  for (int i = from + 1; i < p.size(); ++i)
    for (int j = from + 1; j < q.size(); ++j) {
      const QLineF a(p[i - 1], p[i]), b(q[j - 1], q[j]);
      if (shared && i == from + 1 && j == from + 1) {
        // Both set off from the point where they part: they meet only there unless along one line.
        const QPointF u = a.p2() - a.p1(), v = b.p2() - b.p1();
        if (qAbs(u.x() * v.y() - u.y() * v.x()) < 1e-9 && QPointF::dotProduct(u, v) > 0) return false;
      } else if (SegmentDistance(a, b) < (shared ? 1e-9 : kLeaderGap)) {
        return false;
      }
    }
  return true;
}
// The width of the pie's disc.
double DiscWidth(const std::vector<ChartItem>& items) {
  QRectF disc;
  for (const ChartItem& item : items)
    if (item.part == ChartItem::Slice) disc |= item.points.boundingRect();
  return disc.width();
}
const double kEveryMonth[] = {12400, 8150, 30120, 9800, 15300, 22010, 38760, 4100, 350, -6200, 18444, 27001};
}  // namespace

class IncomeCharts : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  static IncomeChartWindow* window(const QString& name) {
    return static_cast<IncomeChartWindow*>(WindowSet::find(name));
  }
  static IncomeChartWindow* invoices() { return window("frmStatistiche"); }
  static IncomeChartWindow* receipts() { return window("frmStatisticheRic"); }

  // Shows the window as the statistics menu does, types the year and presses Apri.
  static IncomeChartWindow* open(IncomeChartWindow* w, const QString& year) {
    ShowActive(w);
    auto* field = w->control<QLineEdit>("txtAnno");
    field->clear();
    field->insert(year);  // as a paste would: no key filter
    QTest::mouseClick(w->control<QPushButton>("btnApri"), Qt::LeftButton);
    QApplication::processEvents();
    return w;
  }
  static QStringList months(IncomeChartWindow* w) {
    QStringList out;
    for (const QString& m : kMonthLabels) out << w->control<QLabel>(m)->text();
    return out;
  }
  static bool onChart(IncomeChartWindow* w) {
    return w->control("panContainer")->isVisible() && !w->control("panAvvio")->isVisible();
  }
  static void click(IncomeChartWindow* w, const char* button) {
    QTest::mouseClick(w->control<QPushButton>(button), Qt::LeftButton);
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  void invoicesOf2014() {
    env->writeFile("2014.fat", Archive2014());
    IncomeChartWindow* w = open(invoices(), "2014");
    QVERIFY(onChart(w));
    QCOMPARE(months(w), (QStringList{"122", "0", "301", "12", "0", "0", "0", "0", "0", "0", "0", "0"}));
    QCOMPARE(w->control<QLabel>("lblTitolo")->text(),
             QString("Rappresentazione grafica delle fatture emesse nell'anno 2014."));
    QCOMPARE(w->control<QLabel>("lblFile")->text(), env->path("2014.fat"));
    QCOMPARE(w->chart()->legendTexts(),
             (QStringList{"Incassi:", "Gennaio 122", "Febbraio 0", "Marzo 301", "Aprile 12", "Maggio 0", "Giugno 0",
                          "Luglio 0", "Agosto 0", "Settembre 0", "Ottobre 0", "Novembre 0", "Dicembre 0"}));
    // A mark over every bar, nought included.
    QCOMPARE(w->chart()->markTexts(), months(w));
    QVERIFY(env->ui.messages.isEmpty());
  }

  // Each window reads its own archive only: the same file as receipts gives the same chart in
  // the receipt window, and nothing in the invoice window.
  void eachWindowReadsItsOwnArchive() {
    env->writeFile("2014.ric", Archive2014());
    IncomeChartWindow* r = open(receipts(), "2014");
    QCOMPARE(months(r), (QStringList{"122", "0", "301", "12", "0", "0", "0", "0", "0", "0", "0", "0"}));
    QCOMPARE(r->control<QLabel>("lblTitolo")->text(),
             QString("Rappresentazione grafica delle ricevute emesse nell'anno 2014."));
    QCOMPARE(r->windowTitle(), QString(" Velontra Pro - Statistiche ricevute emesse"));
    r->close();
    IncomeChartWindow* i = open(invoices(), "2014");
    QCOMPARE(months(i), QStringList(12, "0"));
    QVERIFY(onChart(i));
    QCOMPARE(env->readFile("2014.fat").size(), 0);  // created empty
    QCOMPARE(env->readFile("2014.ric"), Archive2014());
  }

  void yearsThatAreNotFourDigits_data() {
    QTest::addColumn<QString>("year");
    QTest::newRow("three digits") << "201";
    QTest::newRow("a pasted path") << "../x";
    QTest::newRow("a letter") << "20a4";
    QTest::newRow("blanks around") << " 2014";
  }
  void yearsThatAreNotFourDigits() {
    QFETCH(QString, year);
    const auto files = [this] { return QDir(env->path("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); };
    const QStringList before = files();
    IncomeChartWindow* w = open(invoices(), year);
    QCOMPARE(env->ui.lastText(), kYearWarning);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QVERIFY(!onChart(w));
    QCOMPARE(w->control<QLabel>("lblFile")->text(), QString());
    QCOMPARE(files(), before);
    QCOMPARE(QApplication::focusWidget(), w->control("txtAnno"));
  }

  // 0,12 + 1,18 + 0,20 in June makes 2; July's -3 and the months of nothing get no slice.
  void roundedMonthsAndThePie() {
    env->writeFile("2013.fat", Archive2013());
    IncomeChartWindow* w = open(invoices(), "2013");
    QCOMPARE(months(w), (QStringList{"0", "1", "0", "0", "2", "2", "-3", "0", "0", "0", "0", "0"}));
    click(w, "btnTorta");
    QCOMPARE(w->chart()->kind(), IncomeChartView::Kind::Pie);
    QCOMPARE(w->chart()->sliceTexts(), (QStringList{"1", "2", "2"}));
    QCOMPARE(w->chart()->sliceColours(),
             (QList<QColor>{QColor(0x00, 0x00, 0xFF), QColor(0xC0, 0xDC, 0xC0), QColor(0xFF, 0xFF, 0x00)}));
    QVERIFY(w->chart()->markTexts().isEmpty());
    QCOMPARE(w->chart()->legendTexts().at(7), QString("Luglio -3"));
    // Back to bars: the same twelve points.
    click(w, "btnBarre");
    QCOMPARE(w->chart()->markTexts(), months(w));
    QVERIFY(w->chart()->sliceTexts().isEmpty());
  }

  void aYearOfNothingHasNoPie() {
    IncomeChartWindow* w = open(invoices(), "2012");
    click(w, "btnTorta");
    QVERIFY(w->chart()->sliceTexts().isEmpty());
    QCOMPARE(w->chart()->legendTexts().size(), 13);
  }

  // The kind chosen belongs to its window for the run; each show starts from the year panel.
  void theChosenKindStaysWithItsWindow() {
    env->writeFile("2014.fat", Archive2014());
    env->writeFile("2014.ric", Archive2014());
    IncomeChartWindow* w = open(invoices(), "2014");
    click(w, "btnTorta");
    w->close();
    QVERIFY(WindowSet::find("frmAvvio")->isVisible());
    QVERIFY(!w->isVisible());
    ShowActive(w);
    QVERIFY(!onChart(w));
    QVERIFY(!w->chart()->hasPoints());
    QCOMPARE(w->control<QLineEdit>("txtAnno")->text(), QString("2026"));
    open(w, "2014");
    QCOMPARE(w->chart()->kind(), IncomeChartView::Kind::Pie);
    QCOMPARE(w->chart()->sliceTexts(), (QStringList{"122", "301", "12"}));
    w->close();
    IncomeChartWindow* r = open(receipts(), "2014");
    QCOMPARE(r->chart()->kind(), IncomeChartView::Kind::Bars);
    QCOMPARE(r->chart()->markTexts().size(), 12);
  }

  void anArchiveThatCannotBeReadShowsNoChart() {
    QDir(env->path("")).mkdir("2014.fat");
    IncomeChartWindow* w = open(invoices(), "2014");
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QVERIFY(!onChart(w));
    QVERIFY(!w->chart()->hasPoints());
  }

  void totalsThatAreNoNumberAreLeftOutAndCounted() {
    env->writeFile("2014.fat", Archive2014() + Dated("5/3/2014", "1,00") + Dated("06/03/2014", "abc"));
    IncomeChartWindow* w = open(invoices(), "2014");
    QVERIFY(onChart(w));
    QCOMPARE(w->control<QLabel>("memMarzo")->text(), QString("302"));
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("Attenzione: 1 schede non sono state considerate perché "
                                                   "contengono valori non numerici."));
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
  }

  // Each bar and slice in its month's colour.
  void theMonthsColoursAreDrawn() {
    env->writeFile("2014.fat", Archive2014());
    IncomeChartWindow* w = open(invoices(), "2014");
    auto has = [](const QImage& image, QRgb colour) {
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (image.pixel(x, y) == colour) return true;
      return false;
    };
    for (IncomeChartView::Kind kind : {IncomeChartView::Kind::Bars, IncomeChartView::Kind::Pie}) {
      w->chart()->setKind(kind);
      const QImage image = w->chart()->image(QSize(955, 528));
      QVERIFY(has(image, 0xFFFF0000));   // January
      QVERIFY(has(image, 0xFFFF00FF));   // April
      QVERIFY(has(image, 0xFFD04498));   // the title
    }
  }

  // Each month a box in depth: the front in the month's colour, the side darker, the top never
  // darker (white stays white), all outlined in black; the boxes, the floor and the walls share
  // one depth; the floor lies at zero and October's box hangs below it; heights keep to the
  // values; each value stands above its box and the month names under the floor.
  void barsAreBoxesInDepth() {
    env->writeFile("2015.fat", ArchiveEveryMonth());
    IncomeChartWindow* w = open(invoices(), "2015");
    const std::vector<ChartItem>& items = w->chart()->items();
    const QRectF floor = Only(items, ChartItem::Floor).points.boundingRect();
    const QRectF leftWall = Only(items, ChartItem::LeftWall).points.boundingRect();
    const QRectF backWall = Only(items, ChartItem::BackWall).points.boundingRect();
    const double depth = floor.height();
    QVERIFY(depth >= 6);
    QVERIFY(Near(leftWall.width(), depth));
    QVERIFY(Near(backWall.left() - leftWall.left(), depth));
    QVERIFY(Near(leftWall.top(), backWall.top()));
    const double zero = floor.bottom();
    const double perEuro = Only(items, ChartItem::Front, 6).points.boundingRect().height() / kEveryMonth[6];
    double lowest = 0;
    for (int m = 0; m < kMonths; ++m) {
      const QString month = QString::fromLatin1(kMonthPoints[m].label);
      const ChartItem& front = Only(items, ChartItem::Front, m);
      const ChartItem& side = Only(items, ChartItem::Side, m);
      const ChartItem& top = Only(items, ChartItem::Top, m);
      const QRectF box = front.points.boundingRect();
      QCOMPARE(front.fill, QColor::fromRgba(kMonthPoints[m].colour));
      QVERIFY2(Darker(side.fill, front.fill), qPrintable(month));
      QVERIFY2(NoLighter(front.fill, top.fill), qPrintable(month));
      for (const ChartItem* face : {&front, &side, &top}) QCOMPARE(face->stroke, QColor(Qt::black));
      const QRectF sideBox = side.points.boundingRect(), topBox = top.points.boundingRect();
      QVERIFY2(Near(sideBox.left(), box.right()) && Near(sideBox.right(), box.right() + depth), qPrintable(month));
      QVERIFY2(Near(topBox.bottom(), box.top()) && Near(topBox.height(), depth), qPrintable(month));
      QVERIFY2(Near(topBox.left(), box.left()) && Near(topBox.right(), box.right() + depth), qPrintable(month));
      QVERIFY2(Near(kEveryMonth[m] < 0 ? box.top() : box.bottom(), zero), qPrintable(month));
      QVERIFY2(qAbs(box.height() - qAbs(kEveryMonth[m]) * perEuro) < 0.5, qPrintable(month));
      const ChartItem& mark = Only(items, ChartItem::Mark, m);
      QVERIFY2(mark.rect.bottom() <= topBox.top(), qPrintable(month));
      QVERIFY2(mark.rect.center().x() > box.left() && mark.rect.center().x() < box.right() + depth, qPrintable(month));
      lowest = qMax(lowest, box.bottom());
    }
    QVERIFY(Only(items, ChartItem::Front, 9).points.boundingRect().bottom() > zero + 10);
    const QList<ChartItem> names = All(items, ChartItem::MonthName);
    QCOMPARE(names.size(), kMonths);
    for (const ChartItem& name : names) QVERIFY(name.rect.top() > lowest);
    QVERIFY(Apart(names));
    QVERIFY(Apart(All(items, ChartItem::Mark)));
    const QList<ChartItem> grid = All(items, ChartItem::Grid);
    QVERIFY(grid.size() >= 3);
    for (const ChartItem& line : grid) QCOMPARE(line.stroke, QColor(0xC0, 0xC0, 0xC0));
  }

  // Chosen after the bars, the pie holds only its disc: slices in the months' colours, the front
  // of the rim darker, each value outside at the end of its leader, apart from the others and
  // off the disc; no wall, axis, grid, scale, month name or mark of the bars.
  void thePieHoldsItsDiscOnly() {
    env->writeFile("2015.fat", ArchiveEveryMonth());
    IncomeChartWindow* w = open(invoices(), "2015");
    click(w, "btnTorta");
    const std::vector<ChartItem>& items = w->chart()->items();
    const QSet<ChartItem::Part> pie{ChartItem::Title,  ChartItem::Foot, ChartItem::LegendHead, ChartItem::Swatch,
                                    ChartItem::LegendEntry, ChartItem::Slice, ChartItem::Rim,  ChartItem::Leader,
                                    ChartItem::SliceLabel};
    for (const ChartItem& item : items) QVERIFY2(pie.contains(item.part), qPrintable(QString::number(item.part)));
    const QList<ChartItem> slices = All(items, ChartItem::Slice);
    QCOMPARE(slices.size(), 11);  // none for October
    for (const ChartItem& slice : slices) {
      QCOMPARE(slice.fill, QColor::fromRgba(kMonthPoints[slice.month].colour));
      QCOMPARE(Only(items, ChartItem::Leader, slice.month).points.size(), 3);
    }
    const QList<ChartItem> rims = All(items, ChartItem::Rim);
    QVERIFY(rims.size() >= 2);
    for (const ChartItem& rim : rims) QVERIFY(Darker(rim.fill, Only(items, ChartItem::Slice, rim.month).fill));
    const QList<ChartItem> labels = All(items, ChartItem::SliceLabel);
    QCOMPARE(labels.size(), 11);
    QVERIFY(Apart(labels));
    const QRectF canvas(QPointF(0, 0), QSizeF(w->chart()->size()));
    for (const ChartItem& label : labels) {
      QVERIFY(canvas.contains(label.rect));
      for (const ChartItem& slice : slices) QVERIFY(slice.points.intersected(QPolygonF(label.rect)).isEmpty());
    }
  }

  // Whatever the values, every value of the pie stands off the disc and its rim, apart from the
  // others, inside the chart and clear of the title and the legend; no leader runs over the
  // disc or over a value, and no two leaders cross or come nearer than 3 pixels at the
  // window's size, so each value is read on its own slice. Years whose small months make runs
  // of thin slices at each quarter, a few that made leaders cross, seasonal years whose disc
  // keeps most of the width it has in a year of twelve equal months (`least`, its share; 0:
  // any), and years drawn at random.
  void pieValuesStandClearOfTheDisc_data() {
    QTest::addColumn<QList<QByteArray>>("totals");  // January to December, whole euro
    QTest::addColumn<double>("least");
    QTest::newRow("thin slices at twelve o'clock")
        << QList<QByteArray>{"25", "12", "8", "9000", "8000", "7000", "9500", "6000", "8800", "4", "7", "3"} << 0.0;
    QTest::newRow("thin slices at three o'clock")
        << QList<QByteArray>{"12000", "9", "7", "12", "5", "8", "11000", "13000", "12000", "0", "0", "0"} << 0.0;
    QTest::newRow("thin slices at six o'clock")
        << QList<QByteArray>{"10000", "7", "2", "5", "9", "4", "3000", "2500", "2500", "2000", "0", "0"} << 0.0;
    QTest::newRow("thin slices at nine o'clock")
        << QList<QByteArray>{"10000", "10000", "10000", "3", "8", "6", "11", "4", "6000", "4000", "0", "0"} << 0.0;
    QTest::newRow("January holds nearly all")
        << QList<QByteArray>{"1000000", "3", "1", "4", "1", "5", "9", "2", "6", "5", "3", "5"} << 0.0;
    QTest::newRow("December holds nearly all")
        << QList<QByteArray>{"2", "7", "1", "8", "2", "8", "1", "8", "2", "8", "4", "1000000"} << 0.0;
    QTest::newRow("long figures beside thin slices")
        << QList<QByteArray>{"98765432", "12", "87654321", "3", "76543210", "45", "8", "6", "1", "0", "65432109", "7"}
        << 0.0;
    QTest::newRow("twelve equal months") << QList<QByteArray>(12, "1000") << 0.0;
    QTest::newRow("July dwarfs six small months")
        << QList<QByteArray>{"1", "2", "1", "3", "2", "1", "50000", "0", "0", "0", "0", "0"} << 0.0;
    QTest::newRow("each month half the one before")
        << QList<QByteArray>{"2048", "1024", "512", "256", "128", "64", "32", "16", "8", "4", "2", "1"} << 0.0;
    // A cooling firm's year: the small winter months gather at twelve o'clock, under the title.
    QTest::newRow("a summer's year")
        << QList<QByteArray>{"400",   "250",   "900",   "6000",  "15000", "22000",
                             "26000", "24000", "12000", "3000", "500",   "300"}
        << 0.8;
    // A heating firm's: the small summer months gather at six o'clock, over the legend.
    QTest::newRow("a winter's year")
        << QList<QByteArray>{"24000", "21000", "16000", "6000", "900",   "350",
                             "200",   "300",   "1200",  "9000", "17000", "23000"}
        << 0.8;
    // Small months on both sides of twelve o'clock, some thin enough to share a start with
    // their neighbours and some not: the most a disc shrank in five hundred seasonal years.
    QTest::newRow("a summer's year with a slow spring")
        << QList<QByteArray>{"36", "22", "52", "225", "1647", "7234", "4845", "7538", "5702", "2539", "614", "44"}
        << 0.75;
    // Years whose disc fits at one size and not at some smaller ones: thin slices at twelve and
    // at six o'clock, whose disc fits raised, then a little smaller only part of the way up or
    // down, then in the middle; thin slices on both sides of twelve o'clock, whose disc fits
    // lowered at sizes between others where it fits at no height.
    QTest::newRow("thin slices at twelve and at six o'clock")
        << QList<QByteArray>{"44", "7", "54", "186", "393", "285", "30", "4", "35", "312", "338", "287"} << 0.88;
    QTest::newRow("July holds nearly all, the small months round twelve o'clock")
        << QList<QByteArray>{"38", "173", "235", "46", "19", "49", "67832", "0", "6486", "196", "22", "2"} << 0.83;
    // July and November hold nearly all, the other months thin slices round twelve and six
    // o'clock: the disc drawn fits three quarters of the way down and at no other height; of the
    // sizes tried, the largest that fits centred or at either end is a tenth narrower.
    QTest::newRow("July and November hold nearly all")
        << QList<QByteArray>{"16", "2", "22", "34", "30", "27", "823", "17", "40", "23", "849", "37"} << 0.85;
    // Years of nothing, tiny and huge months mixed at random, the same each run.
    QRandomGenerator random(20150615);
    for (int year = 1; year <= 12; ++year) {
      QList<QByteArray> totals;
      for (int m = 0; m < kMonths; ++m) {
        const int kind = random.bounded(4);
        const qint64 total = kind == 0   ? 0
                             : kind == 1 ? random.bounded(1, 10)
                             : kind == 2 ? random.bounded(10, 10000)
                                         : random.bounded(qint64(10000), qint64(100000000));
        totals << QByteArray::number(total);
      }
      if (totals == QList<QByteArray>(kMonths, "0")) totals[0] = "1";
      QTest::newRow(qPrintable(QString("mixed year %1").arg(year))) << totals << 0.0;
    }
  }
  void pieValuesStandClearOfTheDisc() {
    QFETCH(QList<QByteArray>, totals);
    QFETCH(double, least);
    QList<QByteArray> archive;
    for (const QByteArray& total : totals) archive << total + ",00";
    env->writeFile("2015.fat", ArchiveOfMonths(archive));
    IncomeChartWindow* w = open(invoices(), "2015");
    click(w, "btnTorta");
    const std::vector<ChartItem>& items = w->chart()->items();
    // The view lays its drawing out at its own size: a unit of the drawing is a pixel of the
    // window.
    QCOMPARE(Only(items, ChartItem::Title).rect.center().x(), w->chart()->width() / 2.0);
    const QList<ChartItem> disc = All(items, ChartItem::Slice) + All(items, ChartItem::Rim);
    const QList<ChartItem> labels = All(items, ChartItem::SliceLabel);
    QCOMPARE(labels.size(), int(std::count_if(totals.begin(), totals.end(), [](const QByteArray& t) { return t != "0"; })));
    QList<QRectF> frame;
    for (ChartItem::Part part : {ChartItem::Title, ChartItem::LegendHead, ChartItem::LegendEntry, ChartItem::Swatch,
                                 ChartItem::Foot})
      for (const ChartItem& item : All(items, part)) frame << (item.kind == ChartItem::Text ? item.rect : item.points.boundingRect());
    const QRectF canvas(QPointF(0, 0), QSizeF(w->chart()->size()));
    QVERIFY(Apart(labels));
    for (const ChartItem& label : labels) {
      const QString text = label.text;
      QVERIFY2(canvas.contains(label.rect), qPrintable(text));
      for (const ChartItem& face : disc)
        QVERIFY2(face.points.intersected(QPolygonF(label.rect)).isEmpty(), qPrintable(text + " on the disc"));
      for (const QRectF& r : frame) QVERIFY2(!label.rect.intersects(r), qPrintable(text + " on the title or the legend"));
    }
    // Each leader leaves its slice's edge: past its first point it touches no face and no value.
    for (const ChartItem& leader : All(items, ChartItem::Leader)) {
      const QString month = QString::fromLatin1(kMonthPoints[leader.month].label);
      for (int i = 1; i < leader.points.size(); ++i) {
        const QLineF segment(leader.points[i - 1], leader.points[i]);
        const int steps = qMax(1, int(segment.length() * 4));
        for (int s = 0; s <= steps; ++s) {
          const QPointF at = segment.pointAt(double(s) / steps);
          if (QLineF(leader.points[0], at).length() < 1) continue;
          // Thousands of points: the message is made only for one that fails.
          for (const ChartItem& face : disc)
            if (face.points.containsPoint(at, Qt::OddEvenFill)) QFAIL(qPrintable(month + " over the disc"));
          for (const ChartItem& label : labels)
            if (label.rect.contains(at)) QFAIL(qPrintable(month + " over " + label.text));
        }
      }
    }
    std::array<Decimal, kMonths> equal;
    equal.fill(Decimal::whole(1000));
    const double equalWidth = DiscWidth(IncomeChartItems(equal, true, ChartKind::Pie, QSizeF(w->chart()->size())));
    QVERIFY2(DiscWidth(items) >= least * equalWidth,
             qPrintable(QString("the disc is drawn at %1 of its width in a year of twelve equal months")
                            .arg(DiscWidth(items) / equalWidth)));
    const QList<ChartItem> leaders = All(items, ChartItem::Leader);
    for (int i = 0; i < leaders.size(); ++i)
      for (int j = i + 1; j < leaders.size(); ++j)
        QVERIFY2(LeadersApart(leaders[i].points, leaders[j].points),
                 qPrintable(QString("the leaders of %1 and %2 meet")
                                .arg(QString::fromLatin1(kMonthPoints[leaders[i].month].label),
                                     QString::fromLatin1(kMonthPoints[leaders[j].month].label))));
  }

  // Each view is drawn whole from the points and the kind: after any switching it is, item for
  // item and pixel for pixel, the view Apri builds of that kind.
  void eachViewIsBuiltWhole_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("bars, pie, bars, pie") << QStringList{"btnTorta", "btnBarre", "btnTorta"};
    QTest::newRow("pie, bars") << QStringList{"btnTorta", "btnBarre"};
  }
  void eachViewIsBuiltWhole() {
    QFETCH(QStringList, clicks);
    env->writeFile("2015.fat", ArchiveEveryMonth());
    IncomeChartWindow* w = open(invoices(), "2015");
    for (const QString& button : clicks) click(w, qPrintable(button));
    const std::vector<ChartItem> switched = w->chart()->items();
    const QImage shown = w->chart()->image(QSize(955, 528));
    w->close();
    open(w, "2015");  // the kind chosen last, built at Apri
    QCOMPARE(w->chart()->kind(), clicks.last() == "btnTorta" ? IncomeChartView::Kind::Pie : IncomeChartView::Kind::Bars);
    QCOMPARE(switched.size(), w->chart()->items().size());
    QVERIFY(switched == w->chart()->items());
    QVERIFY(shown == w->chart()->image(QSize(955, 528)));
  }

  void hintsAndHelp() {
    env->writeFile("2014.fat", Archive2014());
    IncomeChartWindow* w = open(invoices(), "2014");
    auto* info = w->control<QLabel>("panInfo");
    QCOMPARE(info->text(), QString("Grafico statistico delle vendite annuali."));
    QTest::mouseMove(w->control("btnTorta"));
    QTRY_COMPARE(info->text(),
                 QString("Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."));
    QTest::mouseMove(w->control("btnStampa"));
    QTRY_COMPARE(info->text(), QString("Stampa il grafico corrente."));
    QString title, text;
    env->ui.modalHandlers << [&](QDialog* d) {
      title = d->findChild<QLabel*>("lblTitolo")->text();
      text = d->findChild<QPlainTextEdit*>("txtGuida")->toPlainText();
    };
    QTest::mouseClick(w->control("cmdGuida"), Qt::LeftButton);
    QCOMPARE(title, QString("Applicazione Statistiche Incassi."));
    const QStringList paragraphs = text.split("\n\n");
    QCOMPARE(paragraphs.size(), 4);
    QVERIFY(paragraphs[1].endsWith("A questo punto, facendo clic sul pulsante Apri, si avrà accesso ad una nuova "
                                   "finestra in cui compare il grafico statistico degli incassi."));
    QVERIFY(paragraphs[2].contains("Più la barra è alta, più le entrate sono maggiori."));
    QVERIFY(paragraphs[2].contains("posizionato in basso. Per tornare"));
  }

  void closingReturnsToTheMainMenu_data() {
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("Esci") << false;
    QTest::newRow("Alt+F4") << true;
  }
  void closingReturnsToTheMainMenu() {
    QFETCH(bool, windowManager);
    IncomeChartWindow* w = open(invoices(), "2014");
    if (windowManager)
      w->close();
    else
      click(w, "btnEsci");
    QVERIFY(!w->isVisible());
    QVERIFY(WindowSet::find("frmAvvio")->isVisible());
  }
};

VELONTRA_TEST(IncomeCharts)
#include "tst_IncomeCharts.moc"
