/*
 * Checks how dates are written and read as text. Dates are written with two-digit day and month,
 * and times as hh:mm:ss. Formats::parseDate reads only day, month and a four-digit year separated
 * by slashes, and gives an invalid QDate for anything else. IsValidDate must agree with parseDate
 * on every row, so the two readers cannot drift apart.
 */
#include <QTest>

#include "common/Formats.h"
#include "tests/support/TestMain.h"

class DateFormats : public QObject {
  Q_OBJECT
 private slots:
  void showsDayMonthYearWithSlashes() {
    QCOMPARE(Formats::dateText(QDate(2026, 3, 7)), QString("07/03/2026"));
    QCOMPARE(Formats::timeText(QTime(9, 5, 3)), QString("09:05:03"));
  }

  void reads_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("full") << "07/03/2026" << QDate(2026, 3, 7);
    QTest::newRow("short parts") << "7/3/2026" << QDate(2026, 3, 7);
    // Leap years are checked against the calendar: 2024 and 2016 have a 29 February, while 2023
    // and 2015 do not, so those rows expect an invalid date.
    QTest::newRow("leap day") << "29/02/2024" << QDate(2024, 2, 29);
    QTest::newRow("no leap day") << "29/02/2023" << QDate();
    QTest::newRow("month 13") << "01/13/2026" << QDate();
    QTest::newRow("dots") << "07.03.2026" << QDate();
    QTest::newRow("iso") << "2026-03-07" << QDate();
    QTest::newRow("two-digit year") << "07/03/26" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("day and month of one digit") << "1/3/2014" << QDate(2014, 3, 1);
    QTest::newRow("leap day of 2016") << "29/02/2016" << QDate(2016, 2, 29);
    // Blanks around the whole text are accepted, but a blank inside a part is not. Parts of one or
    // two digits read, while a three-digit day does not.
    QTest::newRow("blanks around") << " 15/03/2014 " << QDate(2014, 3, 15);
    QTest::newRow("no leap day of 2015") << "29/02/2015" << QDate();
    QTest::newRow("dashes") << "15-03-2014" << QDate();
    QTest::newRow("two-digit year, 2014") << "15/03/14" << QDate();
    QTest::newRow("no year 0") << "15/03/0000" << QDate();
    QTest::newRow("three-digit day") << "015/03/2014" << QDate();
    QTest::newRow("a blank inside") << "15/ 3/2014" << QDate();
    QTest::newRow("an empty part") << "15//2014" << QDate();
    QTest::newRow("a fourth part") << "1/2/3/2014" << QDate();
    // Only ASCII digits count: digits of another script give no date even though Unicode classes
    // them as digits.
    QTest::newRow("digits of another script") << QString::fromUtf8("\u0661\u0665/03/2014") << QDate();
  }
  void reads() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(Formats::parseDate(text), date);
    // An invalid expected QDate means that both readers must reject the text.
    QCOMPARE(IsValidDate(text), date.isValid());
  }
};

VELONTRA_TEST(DateFormats)
#include "tst_DateFormats.moc"
