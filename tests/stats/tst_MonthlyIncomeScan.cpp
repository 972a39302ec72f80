#include <QDir>
#include <QTest>

#include "common/DataFolder.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "stats/MonthlyIncome.h"
#include "tests/stats/IncomeFixtures.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

// The yearly scan: exact sums of the document totals by the month of their date, rounded to
// whole euro half away from zero on the exact sum.
class MonthlyIncomeScan : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  QStringList scan(const QByteArray& archive, const QString& year, int* leftOut = nullptr) {
    env->writeFile("a.fat", archive);
    const MonthlyIncome income = ScanMonthlyIncome(env->path("a.fat"), year);
    if (leftOut) *leftOut = income.leftOut;
    QStringList out;
    for (const Decimal& x : income.rounded()) out << NumberToText(x);
    return out;
  }

 private slots:
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() { env.reset(); }

  void monthsOfAYear_data() {
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QStringList>("months");
    QTest::newRow("2014, paid or not, the 2015 invoice left aside")
        << Archive2014() << "2014" << QStringList{"122", "0", "301", "12", "0", "0", "0", "0", "0", "0", "0", "0"};
    QTest::newRow("2015") << Archive2014() << "2015"
                          << QStringList{"61", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    // 0,12 + 1,18 + 0,20 is 1,50 exactly and rounds to 2, where doubles give 1,4999... and 1.
    QTest::newRow("2013, rounded on the exact sums")
        << Archive2013() << "2013" << QStringList{"0", "1", "0", "0", "2", "2", "-3", "0", "0", "0", "0", "0"};
    QTest::newRow("a date without its leading zeros counts by its parts")
        << Dated("5/3/2014", "1,00") + Dated(" 7/12/2014 ", "4,5") << "2014"
        << QStringList{"0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "5"};
    QTest::newRow("no date, no month, another year's fixed places: in no month")
        << Dated("", "9") + Dated("15/13/2014", "9") + Dated("2014-03-05", "9")
        << "2014" << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    QTest::newRow("a lone comma is nought, an exponent is read")
        << Dated("01/01/2014", ",") + Dated("02/01/2014", "1E2") << "2014"
        << QStringList{"100", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  }
  void monthsOfAYear() {
    QFETCH(QByteArray, archive);
    QFETCH(QString, year);
    QFETCH(QStringList, months);
    QCOMPARE(scan(archive, year), months);
  }

  // A total of the year that is no number is left out and counted; outside the year it is
  // not looked at.
  void totalsThatAreNoNumberAreLeftOut() {
    int leftOut = -1;
    const QByteArray archive = Archive2014() + Dated("5/3/2014", "1,00") + Dated("06/03/2014", "abc") +
                               Dated("07/03/2014", "") + Dated("08/03/2013", "xyz");
    QCOMPARE(scan(archive, "2014", &leftOut),
             (QStringList{"122", "0", "302", "12", "0", "0", "0", "0", "0", "0", "0", "0"}));
    QCOMPARE(leftOut, 2);
  }

  // Sums that the exact type could not hold never wrap: the total that would overflow is left out.
  void aMonthThatWouldOverflowLeavesTheTotalOut() {
    int leftOut = -1;
    // Seventeen times 10^37 still fits; the eighteenth does not.
    const QStringList months =
        scan(Dated("01/01/2014", "1E37").repeated(18) + Dated("02/01/2014", "1"), "2014", &leftOut);
    QCOMPARE(leftOut, 1);
    QCOMPARE(months[0], "17" + QString(36, u'0') + "1");
  }

  void aMissingArchiveIsCreatedEmpty() {
    const MonthlyIncome income = ScanMonthlyIncome(env->path("2012.fat"), "2012");
    QVERIFY(env->exists("2012.fat"));
    QCOMPARE(env->readFile("2012.fat").size(), 0);
    for (const Decimal& x : income.sums) QVERIFY(x.isZero());
  }

  // A partial record at the end is no record; a folder where the archive should be is a failure.
  void partialTailAndUnreadableArchive() {
    env->writeFile("a.fat", Archive2014() + QByteArray(100, 'x'));
    QCOMPARE(NumberToText(ScanMonthlyIncome(env->path("a.fat"), "2014").rounded()[2]), QString("301"));
    QDir(env->path("")).mkdir("2014.fat");
    QVERIFY_THROWS_EXCEPTION(AccessError, ScanMonthlyIncome(env->path("2014.fat"), "2014"));
  }
};

VELONTRA_TEST(MonthlyIncomeScan)
#include "tst_MonthlyIncomeScan.moc"
