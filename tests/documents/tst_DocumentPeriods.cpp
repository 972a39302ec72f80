/*
 * Checks DocumentPeriodOf, which turns a stored date text into a dated flag, a two-digit month, a
 * year text and a month number; each data row names one case, and the test compares all four
 * parts.
 */
#include <QTest>

#include "documents/DocumentPeriod.h"
#include "tests/support/TestMain.h"

// Which month and year a stored date counts in: readable dates by their parts, other texts by
// the fixed places of dd/mm/yyyy.
class DocumentPeriods : public QObject {
  Q_OBJECT
 private slots:
  void placement_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("dated");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("number");
    QTest::newRow("dd/mm/yyyy") << "15/01/2014" << true << "01" << "2014" << 1;
    QTest::newRow("d/m/yyyy by its parts") << "5/3/2014" << true << "03" << "2014" << 3;
    QTest::newRow("blanks around") << "  28/03/2014 " << true << "03" << "2014" << 3;
    QTest::newRow("blank") << "   " << false << "" << "" << 0;
    QTest::newRow("other separator by places") << "05-04-2014" << true << "04" << "2014" << 4;
    // The month text is taken by its place even when out of range, yet monthNumber gives 0 for it,
    // as for a blank.
    QTest::newRow("month 13 by places") << "01/13/2014" << true << "13" << "2014" << 0;
    // The year stays as stored, two digits, not widened.
    QTest::newRow("two-digit year") << "05/03/14" << true << "03" << "14" << 3;
  }
  void placement() {
    QFETCH(QString, stored);
    const DocumentPeriod p = DocumentPeriodOf(stored);
    QTEST(p.dated, "dated");
    QTEST(p.month, "month");
    QTEST(p.year, "year");
    QTEST(p.monthNumber(), "number");
  }
};

VELONTRA_TEST(DocumentPeriods)
#include "tst_DocumentPeriods.moc"
