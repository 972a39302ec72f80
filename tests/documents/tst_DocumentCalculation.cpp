/*
 * Tests the calculation of a document card in two ways. First, CalculateDocument is called
 * directly on DocumentTexts built from compact row strings, and the tests check the amounts and
 * quantities it writes back, its five totals, and the UnreadableCell it returns on failure (the
 * control, the row and the fault). Second, a real editor window is driven through its Calcola,
 * Save and Print commands, checking the warnings, the focus and page shown, the stored record and
 * the printed display list. init gives each test a fresh TestEnv and cleanup drops it, so no
 * window or file carries over. initTestCase_data runs every test once for each document kind.
 */
#include <QLabel>
#include <QTest>

#include "common/FormPrintout.h"
#include "documents/DocumentCalculation.h"
#include "documents/DocumentEditor.h"
#include "documents/DocumentLogo.h"
#include "documents/DocumentPrint.h"
#include "tests/documents/ToolFixtures.h"
#include "tests/support/TestMain.h"

namespace {
// A row as "quantity|price|discount|E for exempt|amount shown before".
DocumentRowTexts rowOf(const QString& cells) {
  // Appending four bars makes split yield at least five parts, so a short row still has every
  // cell. For example, "1|2" becomes "1|2||||", which reads quantity 1, price 2, and an empty
  // discount, flag and prior amount. The fifth cell, p[4], goes to the amount. The exempt flag is
  // set only when the fourth cell is exactly "E".
  const QStringList p = (cells + "||||").split('|');
  return {p[0], p[1], p[2], p[4], p[3] == "E"};
}

// A card's texts: the rows from row 1, as rowOf reads them, and the rate.
DocumentTexts textsOf(const QStringList& rows, const QString& rate) {
  // Rows not given keep their default, empty texts, so they stand for blank rows on the card.
  DocumentTexts t;
  // Index 0 is card row 1; the tests rely on 30 rows, index 29 being the last.
  for (qsizetype i = 0; i < rows.size(); ++i) t.rows[i] = rowOf(rows[i]);
  t.rate = rate;
  return t;
}

// The text the print draws right-aligned with its right edge at x and its top at y, in units of
// the form; empty when none is there.
QString printedAt(const std::vector<FormDrawItem>& items, double u, double x, double y) {
  // Rects are in device units, so dividing by u gives form units. The right edge must match within
  // 0.01 and the top within one unit, so a line's baseline offset does not hide it. The first
  // match wins.
  for (const FormDrawItem& i : items)
    if (i.kind == FormDrawItem::Text && i.right && qAbs(i.rect.right() / u - x) < 0.01 &&
        qAbs(i.rect.top() / u - y) < 1)
      return i.text;
  // An empty result makes a later QCOMPARE fail with nothing shown, rather than with a wrong
  // figure.
  return {};
}

// The columns of the tables of large amounts, and the rows both tables hold: the two examples
// of a large amount, the totals of amounts as shown, and negatives.
// rows: as rowOf reads them, from row 1; amounts: the amount of each of those rows.
void AddLargeAmountRows() {
  // Both data functions that call this declare no columns of their own, so the four columns here
  // must match what their test slots fetch.
  QTest::addColumn<QStringList>("rows");
  QTest::addColumn<QString>("rate");
  QTest::addColumn<QStringList>("amounts");
  QTest::addColumn<QStringList>("totals");
  // 123456,78 less 3% is 119753,0766. Six whole figures leave room for three decimals, giving
  // 119753,077. Taxable is 119753,08, and 22% of it is 26345,6776, which gives 26345,68.
  QTest::newRow("six whole figures and a fourth decimal")
      << QStringList{"1|123456,78|3"} << "22" << QStringList{"119753,077"}
      << QStringList{"119753,08", "26345,68", "146098,76", "0,00", "146098,76"};
  // 1234567,89 × 0,995 = 1228395,05055. Seven whole figures keep two decimals, giving 1228395,05.
  // Tax is 22% of that, 270246,911, which gives 270246,91.
  QTest::newRow("seven whole figures and a third decimal")
      << QStringList{"1|1234567,89|0,5"} << "22" << QStringList{"1228395,05"}
      << QStringList{"1228395,05", "270246,91", "1498641,96", "0,00", "1498641,96"};
  // 1,5 × 100000,083 = 150000,1245, shown as 150000,125. Each total rounds the amount shown,
  // giving 150000,13, not the 150000,12 the exact product would give. So both taxable and exempt
  // read 150000,13, and the total is 333000,29.
  QTest::newRow("taxable and exempt totals of the amounts shown")
      << QStringList{"1,5|100000,083", "1,5|100000,083||E"} << "22" << QStringList{"150000,125", "150000,125"}
      << QStringList{"150000,13", "33000,03", "183000,16", "150000,13", "333000,29"};
  // A 200% discount gives 1 − 2 = −1 times the price, so the amount is negative. The sign does not
  // cost a decimal here.
  QTest::newRow("negative, 9999 keeps four decimals")
      << QStringList{"1|9999,1234|200"} << "0" << QStringList{"-9999,1234"}
      << QStringList{"-9999,12", "0,00", "-9999,12", "0,00", "-9999,12"};
  // −99999,1234 keeps three decimals, −99999,123, against the four decimals of −9999,1234 in the
  // previous row.
  QTest::newRow("negative, 99999 keeps three") << QStringList{"1|99999,1234|200"} << "0" << QStringList{"-99999,123"}
                                               << QStringList{"-99999,12", "0,00", "-99999,12", "0,00", "-99999,12"};
}
}  // namespace

// The calculation of rows and totals on the texts of a card, and what the editor does when a
// cell holds no number or a figure is too long to store.
class DocumentCalculation : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Finds the child widget by object name and sets its text, the way the tests type into a card.
  void set(QWidget* w, const QString& name, const QString& text) { SetTextOf(Control(w, name), text); }
  QString text(QWidget* w, const QString& name) { return TextOf(Control(w, name)); }

 private slots:
  // As global data, each test here runs once for every document kind that AddDocumentKinds adds.
  void initTestCase_data() { AddDocumentKinds(); }
  // A new environment per test, so windows, messages and files start empty.
  void init() { env = std::make_unique<TestEnv>(); }
  // Destroying the environment after each test keeps one test's windows and archive out of the
  // next.
  void cleanup() { env.reset(); }

  // rows: one text a row as rowOf reads it, from row 1; after: "quantity|price|amount" of each
  // of those rows;
  // totals: taxable / tax / with tax / exempt / total, none to leave them unchecked.
  void rowsAndTotals_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("totals");
    // The totals of a card where no row counts, written as 0,00 rather than left empty.
    const QStringList zero{"0,00", "0,00", "0,00", "0,00", "0,00"};
    // 19,99 less 10% is 17,991, which keeps its three decimals. Taxable is 25 + 17,991 = 42,991,
    // giving 42,99. Tax is 22% of that, 9,4578, giving 9,46. The exempt 3,30 is added only to the
    // last total: 52,45 + 3,30 = 55,75.
    QTest::newRow("three rows, one exempt")
        << QStringList{"2|12,50", "1|19,99|10", "3|1,10||E"} << "22"
        << QStringList{"2|12,50|25,00", "1|19,99|17,991", "3|1,10|3,30"}
        << QStringList{"42,99", "9,46", "52,45", "3,30", "55,75"};
    // Whole-cent amounts show two decimals (22,50, 100,00) while 0,375 keeps three. Taxable is
    // 22,875, giving 22,88; tax is 22% of 22,88 = 5,0336, giving 5,03.
    QTest::newRow("a discounted row, three decimals, an exempt row")
        << QStringList{"2|12,50|10", "3|0,125", "1|100||E"} << "22"
        << QStringList{"2|12,50|22,50", "3|0,125|0,375", "1|100|100,00"}
        << QStringList{"22,88", "5,03", "27,91", "100,00", "127,91"};
    // 3 × 1,1 shows as 3,30 even though 1,1 has no exact binary form. Taxable is 3,30 + 17,991 =
    // 21,291, giving 21,29.
    QTest::newRow("figures a binary fraction cannot hold")
        << QStringList{"3|1,1", "1|19,99|10", "2|7,5||E"} << "22"
        << QStringList{"3|1,1|3,30", "1|19,99|17,991", "2|7,5|15,00"}
        << QStringList{"21,29", "4,68", "25,97", "15,00", "40,97"};
    // 0,125 rounds to 0,13. Tax is 22% of 0,13 = 0,0286, giving 0,03.
    QTest::newRow("a half cent of the taxable total rounds up")
        << QStringList{"1|0,125"} << "22" << QStringList{"1|0,125|0,125"}
        << QStringList{"0,13", "0,03", "0,16", "0,00", "0,16"};
    QTest::newRow("taxable and exempt") << QStringList{"1|100", "1|50||E"} << "22"
                                        << QStringList{"1|100|100,00", "1|50|50,00"}
                                        << QStringList{"100,00", "22,00", "122,00", "50,00", "172,00"};
    // From the taxable 10,00, tax at 50% is 5,00 and the total is 15,00. Taking 150% of the exact
    // 10,004 would give 15,01, which does not equal 10,00 + 5,00.
    QTest::newRow("the totals add up")
        << QStringList{"1|10,004"} << "50" << QStringList{"1|10,004|10,004"}
        << QStringList{"10,00", "5,00", "15,00", "0,00", "15,00"};
    // 0,005 rounds to 0,01, and half of 0,01 rounds up again to 0,01, so the total with tax is
    // 0,02.
    QTest::newRow("tax on the taxable total to the cent")
        << QStringList{"1|0,005"} << "50" << QStringList{"1|0,005|0,005"}
        << QStringList{"0,01", "0,01", "0,02", "0,00", "0,02"};
    // 2,01 × 0,5 = 1,005 is shown exactly. Taxable rounds it to 1,01, and 22% of that, 0,2222,
    // gives 0,22.
    QTest::newRow("a half cent rounds away from zero")
        << QStringList{"1|2,01|50"} << "22" << QStringList{"1|2,01|1,005"}
        << QStringList{"1,01", "0,22", "1,23", "0,00", "1,23"};
    // A 150% discount gives 10 × (1 − 1,5) = −5,00, and the tax follows the sign: −1,10.
    QTest::newRow("a discount above 100") << QStringList{"1|10|150"} << "22" << QStringList{"1|10|-5,00"}
                                          << QStringList{"-5,00", "-1,10", "-6,10", "0,00", "-6,10"};
    // −0,005 rounds to −0,01. Its tax of −0,0022 is written 0,00, not −0,00.
    QTest::newRow("a negative half cent; no negative zero")
        << QStringList{"1|0,01|150"} << "22" << QStringList{"1|0,01|-0,005"}
        << QStringList{"-0,01", "0,00", "-0,01", "0,00", "-0,01"};
    QTest::newRow("a rate with decimals") << QStringList{"1|100"} << "10,5" << QStringList{"1|100|100,00"}
                                          << QStringList{"100,00", "10,50", "110,50", "0,00", "110,50"};
    // 1 − 0,33335 = 0,66665 rounds half away to 0,6667; 1 − 1,3333333 gives −0,3333. The empty
    // totals list leaves the totals unchecked.
    QTest::newRow("amounts to four decimals")
        << QStringList{"1|1|33,335", "1|1|133,33333", "3|0,3333", "2,5|4"} << "22"
        << QStringList{"1|1|0,6667", "1|1|-0,3333", "3|0,3333|0,9999", "2,5|4|10,00"} << QStringList{};
    // An empty quantity reads as 1 and is written "1". An empty price is written "0,00". A price
    // that was typed, such as 12,5, is left as it is.
    QTest::newRow("a price alone, a quantity alone") << QStringList{"|12,5", "2|"} << "22"
                                                     << QStringList{"1|12,5|12,50", "2|0,00|0,00"}
                                                     << QStringList{"12,50", "2,75", "15,25", "0,00", "15,25"};
    // A row with a discount but no quantity or price is skipped. Its quantity and price stay
    // empty, and its old 7,00 is emptied rather than counted.
    QTest::newRow("a discount alone empties a stale amount")
        << QStringList{"||10||7,00"} << "22" << QStringList{"|||"} << zero;
    // A lone comma in the quantity or the rate reads as zero and is left as typed, while the
    // amount becomes 0,00.
    QTest::newRow("a comma alone reads zero") << QStringList{",|3|,"} << "," << QStringList{",|3|0,00"} << zero;
    // 2 × 10,50 less 10% is 18,90; 22% of that is 4,158, which gives 4,16.
    QTest::newRow("two discounted rows") << QStringList{"2|10,50|10"} << "22" << QStringList{"2|10,50|18,90"}
                                         << QStringList{"18,90", "4,16", "23,06", "0,00", "23,06"};
    // Equal amounts still go to separate totals, one taxable and one exempt.
    QTest::newRow("the same amount taxable and exempt")
        << QStringList{"1|100", "1|100||E"} << "22" << QStringList{"1|100|100,00", "1|100|100,00"}
        << QStringList{"100,00", "22,00", "122,00", "100,00", "222,00"};
    // 2,3457 gives a taxable 2,35; 22% of that is 0,517, which gives 0,52.
    QTest::newRow("an amount to four decimals, taxable to the cent")
        << QStringList{"1|2,3457"} << "22" << QStringList{"1|2,3457|2,3457"}
        << QStringList{"2,35", "0,52", "2,87", "0,00", "2,87"};
    // 20% of the rounded 0,13 is 0,026, which gives 0,03.
    QTest::newRow("tax from the rounded taxable total")
        << QStringList{"1|0,125"} << "20" << QStringList{"1|0,125|0,125"}
        << QStringList{"0,13", "0,03", "0,16", "0,00", "0,16"};
    // 0,015 rounds up to 0,02; its tax of 0,0044 gives 0,00.
    QTest::newRow("a cent and a half") << QStringList{"1|0,015"} << "22" << QStringList{"1|0,015|0,015"}
                                       << QStringList{"0,02", "0,00", "0,02", "0,00", "0,02"};
    // With no quantity or price, the fifth cell's 5,00 is emptied and adds nothing.
    QTest::newRow("an empty row's stale amount counts nothing") << QStringList{"||||5,00"} << "22"
                                                                << QStringList{"||"} << zero;
    // 9999999,99 is ten characters, the longest amount that still fits.
    QTest::newRow("the largest amount and totals the record holds")
        << QStringList{"1|9999999,99"} << "0" << QStringList{"1|9999999,99|9999999,99"}
        << QStringList{"9999999,99", "0,00", "9999999,99", "0,00", "9999999,99"};
    // −999999,99 is also ten characters, so a negative amount holds one whole figure less.
    QTest::newRow("the most negative amount and totals the record holds")
        << QStringList{"1|999999,99|200"} << "0" << QStringList{"1|999999,99|-999999,99"}
        << QStringList{"-999999,99", "0,00", "-999999,99", "0,00", "-999999,99"};
    // A quantity of blanks counts as empty and becomes 1. The blanks around the price stay in its
    // text, and the rate " 22 " reads as 22.
    QTest::newRow("blanks count as empty") << QStringList{"  | 12,5 "} << " 22 " << QStringList{"1| 12,5 |12,50"}
                                           << QStringList{"12,50", "2,75", "15,25", "0,00", "15,25"};
  }
  void rowsAndTotals() {
    QFETCH(QStringList, rows);
    QFETCH(QString, rate);
    QFETCH(QStringList, after);
    QFETCH(QStringList, totals);
    DocumentTexts t = textsOf(rows, rate);
    // An empty optional means the calculation succeeded and wrote its results into t.
    QVERIFY(!CalculateDocument(t));
    for (qsizetype i = 0; i < after.size(); ++i) {
      // Each expected string splits into quantity, price and amount, in that order.
      const QStringList e = after[i].split('|');
      QCOMPARE(t.rows[i].quantity, e[0]);
      QCOMPARE(t.rows[i].price, e[1]);
      QCOMPARE(t.rows[i].amount, e[2]);
    }
    // The totals come in the order taxable, tax, with tax, exempt, total.
    if (!totals.isEmpty()) QCOMPARE(QStringList(t.totals.begin(), t.totals.end()), totals);
  }

  // An amount whose four decimals the record cannot hold keeps three, or two, each rounded half
  // away from zero from the exact amount; the totals add up the amounts as shown.
  void amountsKeepTheDecimalsTheirFieldHolds_data() {
    // The shared large-amount rows come first, then rows only this direct test needs.
    AddLargeAmountRows();
    QTest::newRow("99999 keeps four decimals") << QStringList{"1|99999,1234"} << "0" << QStringList{"99999,1234"}
                                               << QStringList{"99999,12", "0,00", "99999,12", "0,00", "99999,12"};
    // One more whole figure, 100000, leaves room for three decimals only: 100000,1234 becomes
    // 100000,123.
    QTest::newRow("100000 keeps three") << QStringList{"1|100000,1234"} << "0" << QStringList{"100000,123"}
                                        << QStringList{"100000,12", "0,00", "100000,12", "0,00", "100000,12"};
    // 999999,1235 becomes 999999,124, with the half rounded upward.
    QTest::newRow("a half of the third decimal rounds up")
        << QStringList{"1|999999,1235"} << "0" << QStringList{"999999,124"}
        << QStringList{"999999,12", "0,00", "999999,12", "0,00", "999999,12"};
    // 1000000,125 keeps two decimals and rounds half up to 1000000,13.
    QTest::newRow("1000000 keeps two") << QStringList{"1|1000000,125"} << "0" << QStringList{"1000000,13"}
                                       << QStringList{"1000000,13", "0,00", "1000000,13", "0,00", "1000000,13"};
    QTest::newRow("the largest rounded down to the cent")
        << QStringList{"1|9999999,994"} << "0" << QStringList{"9999999,99"}
        << QStringList{"9999999,99", "0,00", "9999999,99", "0,00", "9999999,99"};
    // 999999,9996 rounds to 1000000,000 at three decimals. That now has seven whole figures, so it
    // is written with two decimals as 1000000,00.
    QTest::newRow("three decimals carrying into a seventh figure")
        << QStringList{"1|999999,9996"} << "0" << QStringList{"1000000,00"}
        << QStringList{"1000000,00", "0,00", "1000000,00", "0,00", "1000000,00"};
    // 100029,412 less 0,0017% is 100027,7114999..., which gives 100027,711. Rounding first to the
    // fourth decimal would give 100027,7115 and then 100027,712.
    QTest::newRow("the third decimal from the exact amount, not from its fourth")
        << QStringList{"1|100029,412|0,0017"} << "0" << QStringList{"100027,711"}
        << QStringList{"100027,71", "0,00", "100027,71", "0,00", "100027,71"};
    // 2 × 1000000,51 × 0,995 = 1990001,0149, which gives 1990001,01. Going through a third
    // decimal, 1990001,015, would give 1990001,02.
    QTest::newRow("the cent from the exact amount, not from its third decimal")
        << QStringList{"2|1000000,51|0,5"} << "0" << QStringList{"1990001,01"}
        << QStringList{"1990001,01", "0,00", "1990001,01", "0,00", "1990001,01"};
    // −99999,1235 rounds away from zero to −99999,124.
    QTest::newRow("negative, a half rounds away from zero")
        << QStringList{"1|99999,1235|200"} << "0" << QStringList{"-99999,124"}
        << QStringList{"-99999,12", "0,00", "-99999,12", "0,00", "-99999,12"};
    // −999999,1234 keeps two decimals, −999999,12, as the sign takes the place of a third.
    QTest::newRow("negative, 999999 keeps two")
        << QStringList{"1|999999,1234|200"} << "0" << QStringList{"-999999,12"}
        << QStringList{"-999999,12", "0,00", "-999999,12", "0,00", "-999999,12"};
  }
  void amountsKeepTheDecimalsTheirFieldHolds() {
    QFETCH(QStringList, rows);
    QFETCH(QString, rate);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, totals);
    DocumentTexts t = textsOf(rows, rate);
    const std::optional<UnreadableCell> failure = CalculateDocument(t);
    // On failure, the message names the control that was refused.
    QVERIFY2(!failure, failure ? qPrintable(failure->control) : "");
    for (qsizetype i = 0; i < amounts.size(); ++i) QCOMPARE(t.rows[i].amount, amounts[i]);
    QCOMPARE(QStringList(t.totals.begin(), t.totals.end()), totals);
  }

  // A card with no rows and no rate.
  void noRowAndNoRate() {
    DocumentTexts t;
    t.rows[4].amount = "3,00";  // a stale amount of a row without quantity and price
    QVERIFY(!CalculateDocument(t));
    // An empty rate is written back as "0".
    QCOMPARE(t.rate, QString("0"));
    // Rows are kept in 0-based order, so index 4 is card row 5; its stale amount is emptied.
    QCOMPARE(t.rows[4].amount, QString());
    QCOMPARE(QStringList(t.totals.begin(), t.totals.end()), QStringList(5, "0,00"));
  }

  void theLastRowCountsAsTheFirst() {
    DocumentTexts t;
    // Index 29 is row 30. It alone is counted: 2 × 3,5 = 7,00, and with 20% tax the total is 8,40.
    t.rows[29] = rowOf("2|3,5");
    t.rate = "20";
    QVERIFY(!CalculateDocument(t));
    QCOMPARE(t.rows[29].amount, QString("7,00"));
    QCOMPARE(t.totals[4], QString("8,40"));
  }

  // The first cell that is no number, read in the order discount, price, quantity and row by
  // row, the rate last, or the first figures past what a decimal holds: nothing is written but
  // the emptied totals, and the failure says where and why.
  void aCellThatIsNoNumber_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("tooLarge");
    // Row 7's price "1,2,3" has two commas, so it is no number.
    QTest::newRow("price of row 7") << QStringList{"1|2", "", "", "", "", "", "1|1,2,3"} << "22" << "txtPrezzo07"
                                    << 7 << false;
    // Quantity x, price y and discount z are all bad, but only the discount is named, because it
    // is read first.
    QTest::newRow("the discount is read first") << QStringList{"x|y|z"} << "22" << "txtPercSconto01" << 1 << false;
    QTest::newRow("then the price") << QStringList{"x|y|5"} << "22" << "txtPrezzo01" << 1 << false;
    // A period is not read as a decimal mark here, so 1.5 is no number.
    QTest::newRow("then the quantity") << QStringList{"1.5|2"} << "22" << "txtQuant01" << 1 << false;
    // 9E99 reads as a number but is beyond what the calculation holds, so the fault is TooLarge,
    // not NotANumber.
    QTest::newRow("a price too large to hold") << QStringList{"1|9E99"} << "22" << "txtPrezzo01" << 1 << true;
    QTest::newRow("a quantity too large to hold") << QStringList{"9E99|2"} << "22" << "txtQuant01" << 1 << true;
    QTest::newRow("a discount number too large to hold") << QStringList{"", "1|2|9E99"} << "22" << "txtPercSconto02" << 2
                                                        << true;
    // Row 0 together with txtPercIva marks the rate, which belongs to no row.
    QTest::newRow("a rate too large to hold") << QStringList{"1|2"} << "9E99" << "txtPercIva" << 0 << true;
    // Each 1E38 fits, but their sum does not. An empty control with row 0 marks the totals.
    QTest::newRow("rows that each fit, their sum not") << QStringList{"1|1E38", "", "1|1E38"} << "22" << "" << 0 << true;
    QTest::newRow("exempt rows that each fit, their sum not")
        << QStringList{"1|1E38||E", "1|1E38||E"} << "22" << "" << 0 << true;
    // The product 1E30 × 1E30 overflows, and the price cell of row 1 is named.
    QTest::newRow("a product too large to hold") << QStringList{"1E30|1E30"} << "22" << "txtPrezzo01" << 1 << true;
    // All three cells are 1E30; the failure names row 3's price.
    QTest::newRow("a discount too large to hold") << QStringList{"", "", "1E30|1E30|1E30"} << "22" << "txtPrezzo03"
                                                   << 3 << true;
    // Row and rate each fit, but the tax from them does not, so the failure falls on the totals.
    QTest::newRow("a tax too large to hold") << QStringList{"1|1E30"} << "1E30" << "" << 0 << true;
    // Row 2 has only a discount and is skipped for its amount. Its 9E99 is still refused as too
    // large before row 3's price "x" is reached.
    QTest::newRow("a skipped row's discount too large to hold")
        << QStringList{"1|2", "||9E99", "1|x"} << "22" << "txtPercSconto02" << 2 << true;
    QTest::newRow("the rate") << QStringList{"1|2"} << "2a" << "txtPercIva" << 0 << false;
    // Row 1's "abc" sits in a skipped row and is not read as a number, so the rate "x" is the
    // first failure.
    QTest::newRow("a skipped row's discount is not read") << QStringList{"||abc", "1|"} << "x" << "txtPercIva" << 0
                                                          << false;
  }
  void aCellThatIsNoNumber() {
    QFETCH(QStringList, rows);
    QFETCH(QString, rate);
    QFETCH(QString, control);
    QFETCH(int, row);
    QFETCH(bool, tooLarge);
    DocumentTexts t = textsOf(rows, rate);
    // A stale amount and filled totals let the test see that a failure changes nothing but the
    // totals.
    t.rows[0].amount = "old";
    t.totals.fill("9,99");
    const DocumentTexts before = t;
    const std::optional<UnreadableCell> failure = CalculateDocument(t);
    QVERIFY(failure);
    QCOMPARE(failure->control, control);
    QCOMPARE(failure->row, row);
    QCOMPARE(failure->fault, tooLarge ? CalculationFault::TooLarge : CalculationFault::NotANumber);
    // All 30 rows keep their quantity, price and amount exactly as before.
    for (int r = 0; r < 30; ++r) {
      QCOMPARE(t.rows[r].quantity, before.rows[r].quantity);
      QCOMPARE(t.rows[r].price, before.rows[r].price);
      QCOMPARE(t.rows[r].amount, before.rows[r].amount);
    }
    QCOMPARE(t.rate, rate);
    // The totals are emptied so that none stands for figures that could not be calculated.
    QCOMPARE(QStringList(t.totals.begin(), t.totals.end()), QStringList(5, QString()));
  }

  // An amount longer than the record holds even to the cent: nothing is written but the emptied
  // totals and the emptied amount of the row named, which would otherwise stand for the figure
  // refused.
  void aFigureTooLongToStore_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("row");
    // 999999 × 9999999999 has sixteen digits.
    QTest::newRow("an amount of sixteen digits") << QStringList{"999999|9999999999"} << "22" << 1;
    // 3 × 3333333,3333 = 9999999,9999, which rounds to 10000000,00: eight whole figures.
    QTest::newRow("an amount to four decimals that rounds past seven figures")
        << QStringList{"1|1", "3|3333333,3333"} << "22" << 2;
    // 9999999 × (1 − 2) = −9999999,00, eleven characters.
    QTest::newRow("a negative amount") << QStringList{"", "", "1|9999999|200"} << "22" << 3;
    // Rows 2 and 3 are both too long; only the first, row 2, is named and emptied.
    QTest::newRow("the first of two rows") << QStringList{"1|1", "2|9999999,99", "2|9999999,99"} << "22" << 2;
    QTest::newRow("eight whole figures") << QStringList{"1|10000000"} << "0" << 1;
    // 9999999,995 rounds half up to 10000000,00.
    QTest::newRow("a half cent carrying into an eighth figure") << QStringList{"1|9999999,995"} << "0" << 1;
    // −1000000,00 is eleven characters, one more than a field holds.
    QTest::newRow("negative, seven whole figures") << QStringList{"1|1", "1|1000000|200"} << "0" << 2;
  }
  void aFigureTooLongToStore() {
    QFETCH(QStringList, rows);
    QFETCH(QString, rate);
    QFETCH(int, row);
    DocumentTexts t = textsOf(rows, rate);
    // Every amount starts as 1,00, so emptying one row stands out from leaving the others.
    for (DocumentRowTexts& r : t.rows) r.amount = "1,00";
    t.totals.fill("9,99");
    const DocumentTexts before = t;
    const std::optional<UnreadableCell> failure = CalculateDocument(t);
    QVERIFY(failure);
    QCOMPARE(failure->fault, CalculationFault::TooLongToStore);
    QCOMPARE(failure->row, row);
    // The failure names the row's quantity cell, not its amount.
    QCOMPARE(failure->control, "txtQuant" + Row(row));
    for (int r = 0; r < 30; ++r) {
      QCOMPARE(t.rows[r].quantity, before.rows[r].quantity);
      QCOMPARE(t.rows[r].price, before.rows[r].price);
      // r counts from 0, so r + 1 is the card row; only the named row's amount is emptied.
      QCOMPARE(t.rows[r].amount, r + 1 == row ? QString() : before.rows[r].amount);
    }
    QCOMPARE(QStringList(t.totals.begin(), t.totals.end()), QStringList(5, QString()));
  }

  // Totals refused alone, too long to store or too large to calculate, while every amount fits:
  // the totals are emptied and the rows written as calculated, so that no amount calculated
  // before stands beside a figure changed since. The rate is the user's, left as it is.
  // after: "quantity|price|amount" of each row given.
  void totalsRefusedAloneLeaveTheRowsCalculated_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("tooLarge");
    QTest::addColumn<QStringList>("after");
    // The row with only a price counts with a quantity of 1. 9999999,99 + 0,01 = 10000000,00, too
    // long for the taxable total.
    QTest::newRow("the taxable total") << QStringList{"1|9999999,99", "|0,01"} << "0" << false
                                       << QStringList{"1|9999999,99|9999999,99", "1|0,01|0,01"};
    // 9999999,99 fits, but with 22% tax the total is about 12199999,99, which is too long.
    QTest::newRow("the total with tax") << QStringList{"1|9999999,99"} << "22" << false
                                        << QStringList{"1|9999999,99|9999999,99"};
    QTest::newRow("the exempt total") << QStringList{"1|9999999,99||E", "1|0,01||E"} << "0" << false
                                      << QStringList{"1|9999999,99|9999999,99", "1|0,01|0,01"};
    // The taxable and exempt totals each fit; only their sum, 10000000,00, does not.
    QTest::newRow("the document total alone") << QStringList{"1|9999999,99", "1|0,01||E"} << "0" << false
                                              << QStringList{"1|9999999,99|9999999,99", "1|0,01|0,01"};
    // −999999,99 − 0,01 = −1000000,00, eleven characters.
    QTest::newRow("a negative total") << QStringList{"1|999999,99|200", "1|0,01|200"} << "0" << false
                                      << QStringList{"1|999999,99|-999999,99", "1|0,01|-0,01"};
    // 1228395,05 + 119753,077 + 9000000,00 runs past seven whole figures. The rows still show
    // their three- and two-decimal forms.
    QTest::newRow("amounts with three and two decimals")
        << QStringList{"1|1234567,89|0,5", "1|123456,78|3", "1|9000000"} << "0" << false
        << QStringList{"1|1234567,89|1228395,05", "1|123456,78|119753,077", "1|9000000|9000000,00"};
    // With a 1E38 rate, 20 × 1E38 overflows the tax. Row 2, holding only a discount, loses its
    // stale amount as usual.
    QTest::newRow("a tax too large to calculate") << QStringList{"2|10", "||5"} << "1E38" << true
                                                  << QStringList{"2|10|20,00", "||"};
  }
  void totalsRefusedAloneLeaveTheRowsCalculated() {
    QFETCH(QStringList, rows);
    QFETCH(QString, rate);
    QFETCH(bool, tooLarge);
    QFETCH(QStringList, after);
    DocumentTexts t = textsOf(rows, rate);
    for (DocumentRowTexts& r : t.rows) r.amount = "1,00";
    t.totals.fill("9,99");
    const std::optional<UnreadableCell> failure = CalculateDocument(t);
    QVERIFY(failure);
    QCOMPARE(failure->fault, tooLarge ? CalculationFault::TooLarge : CalculationFault::TooLongToStore);
    QCOMPARE(failure->row, 0);
    QCOMPARE(failure->control, QString());
    for (int r = 0; r < 30; ++r) {
      // Rows not listed expect empty cells, since their stale 1,00 amounts are emptied.
      const QStringList e = after.value(r, "||").split('|');
      QCOMPARE(t.rows[r].quantity, e[0]);
      QCOMPARE(t.rows[r].price, e[1]);
      QCOMPARE(t.rows[r].amount, e[2]);
    }
    QCOMPARE(t.rate, rate);
    QCOMPARE(QStringList(t.totals.begin(), t.totals.end()), QStringList(5, QString()));
  }

  // Calcola on a card: a cell that is no number is shown, named and left as it is.
  void calcolaShowsTheCellThatIsNoNumber() {
    // createWindows must run before OpenDocuments, which returns the editor card under test.
    env->createWindows();
    QWidget* w = OpenDocuments();
    set(w, "txtQuant01", "2");
    set(w, "txtPrezzo01", "3");
    set(w, "txtImporto01", "old");
    set(w, "txtPrezzo07", "1,2,3");
    set(w, "txtQuant02", "");
    // Filled totals make it visible that the failure empties them.
    for (const QString& total : kTotals) set(w, total, "1,00");
    QTest::mouseClick(Control<QPushButton>(w, "cmdCalcola"), Qt::LeftButton);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    // Row 7 is named, and the warning ends by saying that no totals were calculated.
    QCOMPARE(env->ui.lastText(),
             QString::fromUtf8("Attenzione: la riga 7 contiene un valore non numerico.\n\r\n\rI totali non sono stati "
                               "calcolati."));
    // Row 7 sits on the second page, which is shown so that the bad cell can be seen.
    QVERIFY(Control(w, "grpPage02")->isVisible());
    QVERIFY(!Control(w, "grpPage01")->isVisible());
    // Focus goes to the cell that failed, ready to be corrected.
    QCOMPARE(QApplication::focusWidget(), Control(w, "txtPrezzo07"));
    QCOMPARE(text(w, "txtImporto01"), QString("old"));
    QCOMPARE(text(w, "txtPrezzo07"), QString("1,2,3"));
    // Row 7 has a price but no quantity, and no "1" is written, because a failure writes no row.
    QCOMPARE(text(w, "txtQuant07"), QString());
    // The "1,00" set before the click is gone from every total.
    for (const QString& total : kTotals) QCOMPARE(text(w, total), QString());
  }

  void calcolaNamesTheRate() {
    env->createWindows();
    QWidget* w = OpenDocuments();
    set(w, "txtPercIva", "1,2,3");
    QTest::mouseClick(Control<QPushButton>(w, "cmdCalcola"), Qt::LeftButton);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("Attenzione: l'aliquota IVA indicata non è un valore numerico."
                                                   "\n\r\n\rI totali non sono stati calcolati."));
    // When the rate is refused, the focus goes to the rate cell.
    QCOMPARE(QApplication::focusWidget(), Control(w, "txtPercIva"));
  }

  // A quantity past the decimals a number holds is the same quantity whether the calculation
  // reads the cell while it has the focus or after leaving it has rounded it: next to nothing,
  // never no number, never the 1 of an empty cell.
  void aTinyQuantityFocusedOrLeft_data() {
    QTest::addColumn<QString>("quantity");
    // Each quantity is far below a cent and has to read as next to nothing.
    QTest::newRow("1e-39") << "1e-39";
    QTest::newRow("15e-39") << "15e-39";
    QTest::newRow("1e-400") << "1e-400";
  }
  void aTinyQuantityFocusedOrLeft() {
    QFETCH(QString, quantity);
    env->createWindows();
    QWidget* w = OpenDocuments();
    auto* editor = static_cast<DocumentEditor*>(w);
    set(w, "txtPrezzo01", "5");
    set(w, "txtPercIva", "22");
    QWidget* cell = Control(w, "txtQuant01");
    // Focusing before typing makes the first calculation read the text while the cell still has
    // the focus.
    cell->setFocus();
    set(w, "txtQuant01", quantity);
    // The return value is checked as true; no warning is shown here.
    QVERIFY(editor->cmdCalcolaClick());
    QCOMPARE(QApplication::focusWidget(), cell);
    // 5 times a tiny quantity rounds to 0,00, not to the 5,00 an empty quantity of 1 would give.
    QCOMPARE(text(w, "txtImporto01"), QString("0,00"));
    QCOMPARE(text(w, "txtTotFattura"), QString("0,00"));
    // Leaving the cell rewrites the tiny quantity as "0".
    Control(w, "txtNote")->setFocus();
    QCOMPARE(text(w, "txtQuant01"), QString("0"));
    // Calculating again from "0" must give the same figures.
    QVERIFY(editor->cmdCalcolaClick());
    QCOMPARE(text(w, "txtImporto01"), QString("0,00"));
    QCOMPARE(text(w, "txtTotFattura"), QString("0,00"));
    QVERIFY(env->ui.messages.isEmpty());
  }

  // Figures too large to calculate are named as such, with the row shown, not as no numbers.
  void calcolaSaysTheFiguresAreTooLarge_data() {
    QTest::addColumn<QStringList>("cells");  // control=text
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // 1E30 × 1E30 overflows row 12. The focus goes to its price, the cell named in the direct
    // test.
    QTest::newRow("a row") << QStringList{"txtQuant12=1E30", "txtPrezzo12=1E30"}
                           << "Attenzione: i valori della riga 12 sono troppo grandi per essere calcolati."
                           << "txtPrezzo12";
    // No single cell stands for the totals, so the focus goes to the Calcola button.
    QTest::newRow("the totals") << QStringList{"txtQuant01=1", "txtPrezzo01=1E30", "txtPercIva=1E30"}
                                << "Attenzione: i totali del documento sono troppo grandi per essere calcolati."
                                << "cmdCalcola";
    QTest::newRow("a price") << QStringList{"txtQuant05=1", "txtPrezzo05=9E99"}
                             << "Attenzione: i valori della riga 5 sono troppo grandi per essere calcolati."
                             << "txtPrezzo05";
    QTest::newRow("a quantity") << QStringList{"txtQuant17=9E99", "txtPrezzo17=1"}
                                << "Attenzione: i valori della riga 17 sono troppo grandi per essere calcolati."
                                << "txtQuant17";
    // Row 30 is on the last page, which must be shown for its discount to take the focus.
    QTest::newRow("a discount") << QStringList{"txtQuant30=1", "txtPrezzo30=1", "txtPercSconto30=9E99"}
                                << "Attenzione: i valori della riga 30 sono troppo grandi per essere calcolati."
                                << "txtPercSconto30";
    QTest::newRow("the VAT rate") << QStringList{"txtQuant01=1", "txtPrezzo01=1", "txtPercIva=9E99"}
                                  << QString::fromUtf8("Attenzione: l'aliquota IVA è troppo grande per essere calcolata.")
                                  << "txtPercIva";
    QTest::newRow("rows that each fit, their sum not")
        << QStringList{"txtQuant01=1", "txtPrezzo01=1E38", "txtQuant09=1", "txtPrezzo09=1E38"}
        << "Attenzione: i totali del documento sono troppo grandi per essere calcolati." << "cmdCalcola";
    // Row 8 has only a discount, yet its size is still checked.
    QTest::newRow("a skipped row's discount")
        << QStringList{"txtQuant01=1", "txtPrezzo01=1", "txtPercSconto08=9E99"}
        << "Attenzione: i valori della riga 8 sono troppo grandi per essere calcolati." << "txtPercSconto08";
  }
  void calcolaSaysTheFiguresAreTooLarge() {
    QFETCH(QStringList, cells);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    env->createWindows();
    QWidget* w = OpenDocuments();
    // Each entry is "control=text"; the part after the first '=' is the text to set.
    for (const QString& c : cells) set(w, c.section('=', 0, 0), c.section('=', 1));
    for (const QString& total : kTotals) set(w, total, "1,00");
    QTest::mouseClick(Control<QPushButton>(w, "cmdCalcola"), Qt::LeftButton);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), message + "\n\r\n\rI totali non sono stati calcolati.");
    QCOMPARE(QApplication::focusWidget(), Control(w, focus));
    // The cell taking the focus must also be visible, so the card shows that cell's page.
    QVERIFY(Control(w, focus)->isVisible());
    for (const QString& total : kTotals) QCOMPARE(text(w, total), QString());
  }

  // What Save would not store, Calcola refuses at once in Save's words: no total shows, nor the
  // amount refused, whose box would otherwise show another figure, cut or stale.
  void calcolaRefusesFiguresTooLongToStore_data() {
    QTest::addColumn<QStringList>("cells");  // control=text
    QTest::addColumn<int>("row");            // 0: the totals
    // Also reached through the direct test's sixteen-digit case.
    QTest::newRow("an amount of sixteen digits") << QStringList{"txtQuant01=999999", "txtPrezzo01=9999999999"} << 1;
    // 3 × 3333333,34 = 10000000,02. Row 14 is on a later page, which has to be shown.
    QTest::newRow("an amount on a later page") << QStringList{"txtQuant14=3", "txtPrezzo14=3333333,34"} << 14;
    // 9999999,99 with 22% tax is too long for the total with tax. Row 0 means no amount box is
    // involved.
    QTest::newRow("the totals") << QStringList{"txtQuant01=1", "txtPrezzo01=9999999,99", "txtPercIva=22"} << 0;
  }
  void calcolaRefusesFiguresTooLongToStore() {
    QFETCH(QStringList, cells);
    QFETCH(int, row);
    env->createWindows();
    QWidget* w = OpenDocuments();
    for (const QString& c : cells) set(w, c.section('=', 0, 0), c.section('=', 1));
    // A stale amount in the refused row shows that Calcola empties it.
    if (row > 0) set(w, "txtImporto" + Row(row), "5,00");
    for (const QString& total : kTotals) set(w, total, "1,00");
    QTest::mouseClick(Control<QPushButton>(w, "cmdCalcola"), Qt::LeftButton);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    const QString refused =
        row > 0 ? QString::fromUtf8("Attenzione: l'importo della riga %1 è troppo grande per essere archiviato.").arg(row)
                : QString("Attenzione: i totali del documento sono troppo grandi per essere archiviati.");
    QCOMPARE(env->ui.lastText(), refused + "\n\r\n\rI totali non sono stati calcolati.");
    for (const QString& total : kTotals) QCOMPARE(text(w, total), QString());
    if (row > 0) {
      QCOMPARE(text(w, "txtImporto" + Row(row)), QString());
      // The focus goes to the row's quantity cell, as the direct test names it.
      QCOMPARE(QApplication::focusWidget(), Control(w, "txtQuant" + Row(row)));
      QVERIFY(Control(w, "txtQuant" + Row(row))->isVisible());
    }
  }

  // A price pasted into a calculated row sends no key, so the row's old amount stays until the
  // next calculation: when that refuses the totals alone, the row shows its new amount all the same.
  void aPastedPriceShowsItsAmountWhenOnlyTheTotalsAreRefused_data() {
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("refused");
    QTest::newRow("totals too long to store")
        << "0" << "Attenzione: i totali del documento sono troppo grandi per essere archiviati.";
    QTest::newRow("a tax too large to calculate")
        << "1E38" << "Attenzione: i totali del documento sono troppo grandi per essere calcolati.";
  }
  void aPastedPriceShowsItsAmountWhenOnlyTheTotalsAreRefused() {
    QFETCH(QString, rate);
    QFETCH(QString, refused);
    env->createWindows();
    QWidget* w = OpenDocuments();
    // 9999990 + 2 × 1 = 9999992,00 fits, so the first calculation passes.
    for (const auto& [control, value] : QList<QPair<QString, QString>>{{"txtPercIva", "0"},
                                                                       {"txtQuant01", "1"},
                                                                       {"txtPrezzo01", "9999990"},
                                                                       {"txtQuant02", "2"},
                                                                       {"txtPrezzo02", "1"}})
      set(w, control, value);
    // A successful first calculation fills row 2's amount, which the next steps make stale.
    ClickCommand(w, "cmdCalcola");
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(text(w, "txtImporto02"), QString("2,00"));
    QCOMPARE(text(w, "txtTotFattura"), QString("9999992,00"));
    set(w, "txtPercIva", rate);
    set(w, "txtPrezzo02", "10");
    // The old 2,00 still shows beside the new price of 10.
    QCOMPARE(text(w, "txtImporto02"), QString("2,00"));
    ClickCommand(w, "cmdCalcola");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), refused + "\n\r\n\rI totali non sono stati calcolati.");
    // Refused totals still leave every row calculated. 9999990,00 + 20,00 = 10000010,00, too long
    // with a 0 rate, while a 1E38 rate makes the tax overflow.
    QCOMPARE(text(w, "txtImporto01"), QString("9999990,00"));
    // The pasted row shows 2 × 10 = 20,00, not the stale 2,00.
    QCOMPARE(text(w, "txtImporto02"), QString("20,00"));
    for (const QString& total : kTotals) QCOMPARE(text(w, total), QString());
  }

  // A large amount with decimals is one figure on the card, in the record Save writes and on the
  // printed page: the decimals its field holds. The totals add up the amounts as shown.
  // rows: as rowOf reads them, from row 1, every cell within its field; amounts: of those rows.
  void largeAmountsAreShownStoredAndPrintedAlike_data() {
    AddLargeAmountRows();
    // 22% of 99999,12 is 21999,8064, which gives 21999,81.
    QTest::newRow("99999 keeps four decimals") << QStringList{"1|99999,1234"} << "22" << QStringList{"99999,1234"}
                                               << QStringList{"99999,12", "21999,81", "121998,93", "0,00", "121998,93"};
    // 2 × 50000,0617 = 100000,1234, which keeps three decimals: 100000,123.
    QTest::newRow("100000 keeps three") << QStringList{"2|50000,0617"} << "22" << QStringList{"100000,123"}
                                        << QStringList{"100000,12", "22000,03", "122000,15", "0,00", "122000,15"};
    // 4 × 250000,031 = 1000000,124, which keeps two decimals: 1000000,12.
    QTest::newRow("1000000 keeps two") << QStringList{"4|250000,031"} << "22" << QStringList{"1000000,12"}
                                       << QStringList{"1000000,12", "220000,03", "1220000,15", "0,00", "1220000,15"};
    QTest::newRow("the largest") << QStringList{"1|9999999,99"} << "0" << QStringList{"9999999,99"}
                                 << QStringList{"9999999,99", "0,00", "9999999,99", "0,00", "9999999,99"};
    // 2 × 499999,562 = 999999,124; negated by the 200% discount, it keeps two decimals.
    QTest::newRow("negative, 999999 keeps two")
        << QStringList{"2|499999,562|200"} << "0" << QStringList{"-999999,12"}
        << QStringList{"-999999,12", "0,00", "-999999,12", "0,00", "-999999,12"};
    QTest::newRow("the most negative") << QStringList{"1|999999,99|200"} << "0" << QStringList{"-999999,99"}
                                       << QStringList{"-999999,99", "0,00", "-999999,99", "0,00", "-999999,99"};
  }
  void largeAmountsAreShownStoredAndPrintedAlike() {
    QFETCH(QStringList, rows);
    QFETCH(QString, rate);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, totals);
    env->createWindows();
    QWidget* w = OpenDocuments();
    set(w, "txtCliente", "Rossi");
    set(w, "txtNumFatt", "1");
    set(w, "txtData", "01/02/2014");
    set(w, "txtPercIva", rate);
    for (qsizetype i = 0; i < rows.size(); ++i) {
      const DocumentRowTexts row = rowOf(rows[i]);
      set(w, "txtQuant" + Row(i + 1), row.quantity);
      set(w, "txtPrezzo" + Row(i + 1), row.price);
      set(w, "txtPercSconto" + Row(i + 1), row.discount);
      // The exempt flag from rowOf becomes the row's check box.
      Control<QCheckBox>(w, "chkEs" + Row(i + 1))->setChecked(row.exempt);
    }
    ClickCommand(w, "cmdCalcola");
    // On failure, the message shows the unexpected warning.
    QVERIFY2(env->ui.messages.isEmpty(), qPrintable(env->ui.lastText()));
    for (qsizetype i = 0; i < amounts.size(); ++i) QCOMPARE(text(w, "txtImporto" + Row(i + 1)), amounts[i]);
    for (int i = 0; i < 5; ++i) QCOMPARE(text(w, kTotals[i]), totals[i]);

    // Save writes the same figures that Calcola showed.
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastText(), kInserted);
    // StoredText reads a field of the first record straight from the archive bytes, so each stored
    // figure is compared as text.
    const QByteArray file = env->readFile(Archive());
    for (qsizetype i = 0; i < amounts.size(); ++i)
      QCOMPARE(StoredText(file, 1, "txtImporto" + Row(i + 1)), amounts[i].toLatin1());
    for (int i = 0; i < 5; ++i) QCOMPARE(StoredText(file, 1, kTotals[i]), totals[i].toLatin1());

    // Print calculates again; its dialog is cancelled, and the page is read as it would print.
    env->ui.printAccepted = false;
    // The print dialog's button is clicked. With printAccepted false, the print itself is
    // cancelled.
    RunTool(*env, w, "cmdStampa",
            [](QDialog* d) { QTest::mouseClick(Control<QPushButton>(d, "btnStampa"), Qt::LeftButton); });
    // Print's own calculation adds no warning; the only message is still Save's.
    QCOMPARE(env->ui.messages.size(), 1);
    auto* editor = static_cast<DocumentEditor*>(w);
    // The card's record holds the figures the page is built from.
    const Record record = editor->cardRecord();
    FormSource source{[&record](const QString& field) { return record.text(field); }};
    source.picture = [](const QString&) { return DefaultLogo(); };
    // The page size in device units, from which FormUnit gives the size of one form unit.
    const QSizeF page(9921, 14031);
    const std::vector<FormDrawItem> items = FormDisplayList(source, DocumentPage(editor->kind()), page);
    const double u = FormUnit(page.width());
    // Row amounts are right-aligned at form x 185, starting at y 102 and moving down 4 units a
    // row.
    for (qsizetype i = 0; i < amounts.size(); ++i) QCOMPARE(printedAt(items, u, 185, 102 + 4 * i), amounts[i]);
    // The five totals sit on one line at y 231, each with its own right edge, in the order of
    // kTotals.
    const double totalRights[] = {42, 87, 119, 151, 185};
    for (int i = 0; i < 5; ++i) QCOMPARE(printedAt(items, u, totalRights[i], 231), totals[i]);
  }

  // Save calculates first: what does not compute, or would be cut by the record, is not saved.
  void saveRefusesWhatItCannotStore_data() {
    QTest::addColumn<QStringList>("cells");  // control=text
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("focus");
    // Save runs the calculation first, so a cell that is no number gets the same warning with
    // kNotSaved.
    QTest::newRow("no number") << QStringList{"txtQuant07=1", "txtPrezzo07=1,2,3"}
                               << "Attenzione: la riga 7 contiene un valore non numerico." + kNotSaved << "grpPage02"
                               << "txtPrezzo07";
    QTest::newRow("a price too large to calculate")
        << QStringList{"txtQuant07=1", "txtPrezzo07=9E99"}
        << "Attenzione: i valori della riga 7 sono troppo grandi per essere calcolati." + kNotSaved << "grpPage02"
        << "txtPrezzo07";
    QTest::newRow("a VAT rate too large to calculate")
        << QStringList{"txtQuant01=1", "txtPrezzo01=1", "txtPercIva=9E99"}
        << QString::fromUtf8("Attenzione: l'aliquota IVA è troppo grande per essere calcolata.") + kNotSaved
        << "grpPage01" << "txtPercIva";
    QTest::newRow("a row amount too long")
        << QStringList{"txtQuant03=3", "txtPrezzo03=3333333,34"}
        << QString::fromUtf8("Attenzione: l'importo della riga 3 è troppo grande per essere archiviato.") + kNotSaved
        << "grpPage01" << "txtQuant03";
    // Two rows of 9999999,99 overflow the taxable total. No cell is named, so the focus is not
    // checked.
    QTest::newRow("totals too long")
        << QStringList{"txtQuant01=1", "txtPrezzo01=9999999,99", "txtQuant02=1", "txtPrezzo02=9999999,99"}
        << QString::fromUtf8("Attenzione: i totali del documento sono troppo grandi per essere archiviati.") + kNotSaved
        << "grpPage01" << "";
    // A quantity of 1234567 cannot be cut to fit the record without changing its value.
    QTest::newRow("a quantity the cut would change")
        << QStringList{"txtQuant12=1234567", "txtPrezzo12=1"}
        << "Attenzione: la riga 12 contiene un valore troppo lungo per essere archiviato." + kNotSaved << "grpPage03"
        << "txtQuant12";
    // 10,12345 has more decimals than the stored discount keeps, so cutting it would change it.
    QTest::newRow("a discount the cut would change")
        << QStringList{"txtQuant30=1", "txtPrezzo30=1", "txtPercSconto30=10,12345"}
        << "Attenzione: la riga 30 contiene un valore troppo lungo per essere archiviato." + kNotSaved << "grpPage06"
        << "txtPercSconto30";
    // The price is named as too long to store, not the calculated amount.
    QTest::newRow("a price the picker left too long")
        << QStringList{"txtQuant04=0,0001", "txtPrezzo04=123456789,50"}
        << "Attenzione: la riga 4 contiene un valore troppo lungo per essere archiviato." + kNotSaved << "grpPage01"
        << "txtPrezzo04";
    // Row 2 holds only a discount and is skipped in the calculation, yet Save still checks its
    // length.
    QTest::newRow("an exponent's discount on an empty row")
        << QStringList{"txtPercSconto02=10000000000"}
        << "Attenzione: la riga 2 contiene un valore troppo lungo per essere archiviato." + kNotSaved << "grpPage01"
        << "txtPercSconto02";
    // The rate has more characters than its field, and cutting it would change its value.
    QTest::newRow("a rate from the configuration file the cut would change")
        << QStringList{"txtQuant01=1", "txtPrezzo01=1", "txtPercIva=22,12345678901"}
        << QString::fromUtf8("Attenzione: l'aliquota IVA indicata è troppo lunga per essere archiviata.") + kNotSaved
        << "grpPage01" << "txtPercIva";
    QTest::newRow("a skipped row's discount too large to calculate")
        << QStringList{"txtPercSconto08=9E99"}
        << "Attenzione: i valori della riga 8 sono troppo grandi per essere calcolati." + kNotSaved << "grpPage02"
        << "txtPercSconto08";
    // In a skipped row, the discount "abcdefg" is not read as a number, so it is refused only for
    // its length.
    QTest::newRow("a skipped row's long discount")
        << QStringList{"txtPercSconto05=abcdefg"}
        << "Attenzione: la riga 5 contiene un valore troppo lungo per essere archiviato." + kNotSaved << "grpPage01"
        << "txtPercSconto05";
  }
  void saveRefusesWhatItCannotStore() {
    QFETCH(QStringList, cells);
    QFETCH(QString, message);
    QFETCH(QString, page);
    QFETCH(QString, focus);
    env->createWindows();
    QWidget* w = OpenDocuments();
    // The archive starts with two known records, so after the refused Save it must match byte for
    // byte.
    env->writeFile(Archive(), QuoteArchive(2));
    set(w, "txtCliente", "Rossi");
    set(w, "txtNumFatt", "3");
    set(w, "txtData", "01/02/2014");
    for (const QString& c : cells) set(w, c.section('=', 0, 0), c.section('=', 1));
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), message);
    QVERIFY(Control(w, page)->isVisible());
    // An empty focus entry means the failure names no cell.
    if (!focus.isEmpty()) QCOMPARE(QApplication::focusWidget(), Control(w, focus));
    // A refused Save leaves the archive exactly as it was.
    QCOMPARE(env->readFile(Archive()), QuoteArchive(2));
    // The position label stays empty, since no record was written.
    QCOMPARE(text(w, "lblPosizione"), QString());
  }

  // A figure whose cut leaves its value is stored cut.
  void aQuantityWithTrailingZerosIsStoredCut() {
    env->createWindows();
    QWidget* w = OpenDocuments();
    set(w, "txtCliente", "Rossi");
    set(w, "txtNumFatt", "1");
    set(w, "txtData", "01/02/2014");
    set(w, "txtQuant01", "1,500000");
    set(w, "txtPrezzo01", "2");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kInserted);
    const QByteArray file = env->readFile(Archive());
    // The stored quantity keeps four decimals.
    QCOMPARE(StoredText(file, 1, "txtQuant01"), QByteArray("1,5000"));
    // 1,5 × 2 is stored as 3,00.
    QCOMPARE(StoredText(file, 1, "txtImporto01"), QByteArray("3,00"));
  }
};

VELONTRA_TEST(DocumentCalculation)
#include "tst_DocumentCalculation.moc"
