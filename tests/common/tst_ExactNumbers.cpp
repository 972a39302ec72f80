/*
 * Tests the exact decimal type and the texts of numbers. ReadNumber turns a comma-decimal text
 * into a status and a Decimal, TextToNumber collapses any failure into an empty optional, and
 * NumberToText writes the plain form with trailing zeros dropped. Arithmetic, RoundToDecimals and
 * Decimal::quotient are checked for exact results and for rounding half away from zero. They must
 * also throw DecimalError rather than wrap when a result leaves the 128-bit coefficient or the 38
 * decimals. The helpers behind the amount and quantity boxes are checked on what a box ends up
 * holding.
 */
#include <QTest>

#include "common/Decimal.h"
#include "common/NumberText.h"
#include "tests/support/TestMain.h"

namespace {
// A number from its text; the tests below that use it also test the reading itself.
Decimal N(const char* text) {
  // Throws instead of returning a default, so a mistyped literal stops its test rather than
  // quietly comparing against zero.
  const std::optional<Decimal> d = TextToNumber(QString::fromLatin1(text));
  if (!d) throw std::logic_error(std::string("not a number: ") + text);
  return *d;
}
// Results are compared as text, so a value held as 1,50 and one held as 1,5 give the same string.
QString T(const Decimal& d) { return NumberToText(d); }

// Marker in an expected column for an operation that throws DecimalError. None of the three
// markers reads as a number, so a row cannot match one by accident.
const QString kFails = QStringLiteral("fails");
// What a text that gives no value reads as.
const QString kNoNumber = QStringLiteral("no number");
// Marker for a text that is well formed but whose value does not fit. ReadNumber reports this
// apart from no number.
const QString kTooLarge = QStringLiteral("too large");
// 2^127 - 1, the largest coefficient.
const char* const kMax = "170141183460469231731687303715884105727";
// Builds long literals: Zeros(37) is the run of zeros between the comma and the last of 38 decimal
// places.
QString Zeros(int n) { return QString(n, u'0'); }

// A decimal from "digits/scale" ("-125/2" is -1,25), its coefficient worked out here digit by
// digit, so that no routine under test makes it (reading a text drops trailing zeros).
Decimal D(const QString& operand) {
  // For "-125/2", section 0 is "-125" and section 1 is "2". Without a slash, section 1 is empty
  // and toInt turns it into scale 0.
  const QString digits = operand.section(u'/', 0, 0);
  const bool negative = digits.startsWith(u'-');
  Decimal::Coefficient c = 0;
  // Each character is taken as a digit without checking: "-125" builds 1, 12, then 125. The
  // coefficient type carries values such as kMax that no qlonglong can hold.
  for (QChar ch : digits.mid(negative ? 1 : 0)) c = c * 10 + (ch.unicode() - u'0');
  // The sign is applied after the loop, so "-125/2" becomes Decimal::of(-125, 2), which is -1,25.
  return Decimal::of(negative ? -c : c, operand.section(u'/', 1).toInt());
}
}  // namespace

// The exact decimal type and the texts of numbers: reading, writing, rounding half away from
// zero, the completion of amounts and the exits of the amount and quantity boxes.
class ExactNumbers : public QObject {
  Q_OBJECT
 private slots:
  void reading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");  // in the plain form, or why there is none
    QTest::newRow("whole") << "12" << "12";
    QTest::newRow("decimals") << "12,50" << "12,5";
    QTest::newRow("blanks and controls around") << " \t 3,25\r\n" << "3,25";
    QTest::newRow("plus") << "+7" << "7";
    QTest::newRow("minus") << "-0,5" << "-0,5";
    QTest::newRow("minus zero is zero") << "-0" << "0";
    QTest::newRow("leading zeros") << "007" << "7";
    // A comma with no digits on either side still reads as zero, while a sign or a point alone
    // gives no number.
    QTest::newRow("lone comma") << "," << "0";
    QTest::newRow("minus and comma") << "-," << "0";
    QTest::newRow("comma last") << "5," << "5";
    QTest::newRow("comma first") << ",5" << "0,5";
    // E or e, with an optional sign, shifts the comma: 2,5e-3 moves it three places to the left,
    // giving 0,0025.
    QTest::newRow("exponent") << "1E3" << "1000";
    QTest::newRow("small exponent") << "2,5e-3" << "0,0025";
    QTest::newRow("exponent with plus") << "1,5E+2" << "150";
    QTest::newRow("comma before exponent") << ",E5" << "0";
    QTest::newRow("zeros after the comma") << "0,050" << "0,05";
    QTest::newRow("zeros inside") << "100,001" << "100,001";
    // The digits alone are more than a coefficient holds, yet the text reads because the exponent
    // is applied before the size is judged.
    QTest::newRow("whole zeros taken back by the exponent")
        << "1000000000000000000000000000000000000000000000E-20" << "10000000000000000000000000";
    // Trailing decimal zeros are dropped before the size is judged, however many there are.
    QTest::newRow("many trailing zeros") << "1,000000000000000000000000000000000000000000000" << "1";
    QTest::newRow("38 decimals") << "0,00000000000000000000000000000000000001" << "0,00000000000000000000000000000000000001";
    QTest::newRow("largest coefficient") << kMax << kMax;
    // All 19 whole digits and the decimal are kept, with no cut at 15 significant digits.
    QTest::newRow("more than 15 digits kept") << "1234567890123456789,5" << "1234567890123456789,5";
    QTest::newRow("empty") << "" << kNoNumber;
    QTest::newRow("blanks") << "   " << kNoNumber;
    QTest::newRow("sign alone") << "-" << kNoNumber;
    QTest::newRow("point") << "." << kNoNumber;
    // Only the comma separates decimals, so a point makes the text no number.
    QTest::newRow("decimal point") << "1.5" << kNoNumber;
    QTest::newRow("two commas") << "1,2,3" << kNoNumber;
    QTest::newRow("letters") << "abc" << kNoNumber;
    QTest::newRow("blank inside") << "1 000" << kNoNumber;
    QTest::newRow("exponent alone") << "E5" << kNoNumber;
    QTest::newRow("exponent without digits") << "1E" << kNoNumber;
    QTest::newRow("two signs") << "--1" << kNoNumber;
    // This is kMax + 1: it is well formed, so it reads as too large rather than as no number.
    QTest::newRow("above the largest coefficient") << "170141183460469231731687303715884105728" << kTooLarge;
    QTest::newRow("huge exponent") << "1E100000000000" << kTooLarge;
    // Past the 38 decimals the type holds: rounded half away from zero, never no number.
    const QString lastPlace = "0," + Zeros(37);
    QTest::newRow("39 decimals") << "0,000000000000000000000000000000000000001" << "0";
    QTest::newRow("tiny exponent") << "1E-100000000000" << "0";
    QTest::newRow("1e-39") << "1e-39" << "0";
    QTest::newRow("1e-400") << "1e-400" << "0";
    // Half of 10^-38 is 5e-39. So 4,9e-39 rounds down to zero, while 5e-39 rounds away from zero
    // to 10^-38.
    QTest::newRow("below half of the last place") << "4,9e-39" << "0";
    QTest::newRow("half of the last place") << "5e-39" << lastPlace + "1";
    QTest::newRow("1,5e-38") << "1,5e-38" << lastPlace + "2";
    // Negative values also round away from zero: -1,5e-38 becomes -2 in the last place.
    QTest::newRow("-1,5e-38") << "-1,5e-38" << "-" + lastPlace + "2";
    // 40 decimals are cut to 38. The two dropped digits, 91, are at least half, so the last kept 8
    // becomes 9.
    QTest::newRow("40 decimals") << "0,1234567890123456789012345678901234567891"
                                 << "0,12345678901234567890123456789012345679";
    // 15E-39 is 1,5e-38, so a value written with whole digits and an exponent rounds exactly like
    // its decimal form.
    QTest::newRow("whole digits and a negative exponent") << "15E-39" << lastPlace + "2";
    // More digits than the coefficient holds: as many decimals as fit.
    QTest::newRow("nines carry into the whole part") << "9," + QString(41, u'9') << "10";
    // kMax is the coefficient itself, so any fraction past it must round away. A fraction of ,4
    // falls back to kMax, while ,5 would need kMax + 1 and so is too large.
    QTest::newRow("below half past the largest coefficient") << QString(kMax) + ",4" << kMax;
    QTest::newRow("half past the largest coefficient") << QString(kMax) + ",5" << kTooLarge;
    // 10^38 has 39 digits but is still below kMax, about 1,7014E38, whereas 1,71E38 is above it.
    QTest::newRow("largest power of ten") << "1E38" << "1" + Zeros(38);
    QTest::newRow("below the largest coefficient") << "1,7E38" << "17" + Zeros(37);
    QTest::newRow("above the largest coefficient by the exponent") << "1,71E38" << kTooLarge;
    QTest::newRow("a power of ten past it") << "1E39" << kTooLarge;
    // A number too large is told from no number: the text is read whole first.
    QTest::newRow("a pasted price") << "9E99" << kTooLarge;
    QTest::newRow("negative and too large") << "-9,5e+99" << kTooLarge;
    QTest::newRow("forty digits") << "1" + Zeros(39) << kTooLarge;
    QTest::newRow("forty digits and decimals") << "1" + Zeros(39) + ",25" << kTooLarge;
    QTest::newRow("too large with blanks around") << " 9E99\t" << kTooLarge;
    // A letter, a comma or an inner blank after the value outranks its size, and the result is no
    // number.
    QTest::newRow("too large, then a letter") << "9E99x" << kNoNumber;
    QTest::newRow("too large, then a comma") << "9E99,5" << kNoNumber;
    QTest::newRow("too large, then a blank and digits") << "9E99 1" << kNoNumber;
    // Zero stays zero under any exponent, even one far too large to apply.
    QTest::newRow("zero with a huge exponent") << "0E999999999999999999999" << "0";
    // 0,0001E42 is 10^38, because the four decimals and the exponent are combined before the size
    // is judged.
    QTest::newRow("a huge exponent taken back by decimals") << "0,0001E42" << "1" + Zeros(38);
  }
  void reading() {
    QFETCH(QString, text);
    QFETCH(QString, value);
    const NumberReading r = ReadNumber(text);
    // Turns the reading into the same form as the expected column: the value in plain form, or one
    // of the two markers.
    QCOMPARE(r.status == NumberStatus::Number     ? NumberToText(r.value)
             : r.status == NumberStatus::TooLarge ? kTooLarge
                                                  : kNoNumber,
             value);
    // TextToNumber gives the value alone: nothing, whatever the reason.
    const std::optional<Decimal> d = TextToNumber(text);
    // Rows that expect too large get nothing from TextToNumber, just like rows that expect no
    // number.
    QCOMPARE(d ? NumberToText(*d) : kNoNumber, value == kTooLarge ? kNoNumber : value);
  }

  void writing_data() {
    QTest::addColumn<qlonglong>("coefficient");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("text");
    // Zero is written as "0" whatever its scale, with no comma.
    QTest::newRow("zero with decimals") << 0LL << 5 << "0";
    QTest::newRow("trailing zeros dropped") << 1250LL << 2 << "12,5";
    QTest::newRow("whole after dropping") << 700LL << 2 << "7";
    QTest::newRow("below one") << 5LL << 4 << "0,0005";
    QTest::newRow("negative below one") << -5LL << 4 << "-0,0005";
    // Large values are written with every digit, with no thousands separator and no exponent.
    QTest::newRow("no grouping, no exponent") << 1000000000000000000LL << 0 << "1000000000000000000";
    // Scale 3 puts the comma three digits from the right of the coefficient.
    QTest::newRow("no 15-digit cut") << 1234567890123456789LL << 3 << "1234567890123456,789";
  }
  void writing() {
    QFETCH(qlonglong, coefficient);
    QFETCH(int, scale);
    QFETCH(QString, text);
    // Decimal::of(coefficient, scale) is coefficient × 10^-scale, so 1250 with scale 2 is 12,5.
    QCOMPARE(NumberToText(Decimal::of(coefficient, scale)), text);
  }

  void arithmeticIsExact() {
    // 0,1 + 0,2 is exactly 0,3, which binary floating point does not give.
    QCOMPARE(T(N("0,1") + N("0,2")), QString("0,3"));
    QCOMPARE(T(N("9,99") * N("22")), QString("219,78"));
    QCOMPARE(T(N("2,50") - N("10")), QString("-7,5"));
    QCOMPARE(T(N("0,3333") * N("22")), QString("7,3326"));
    // Adding a number of scale 0 to one of scale 20 aligns both to scale 20, giving a coefficient
    // of 36 digits.
    QCOMPARE(T(N("1E15") + N("0,00000000000000000001")), QString("1000000000000000,00000000000000000001"));
    QCOMPARE(T(N("0,125") * N("-1")), QString("-0,125"));
    // Trailing zeros never make a representable result fail.
    QCOMPARE(T(Decimal::of(1, 38) * Decimal::of(100000, 5)), QString("0,00000000000000000000000000000000000001"));
    // Comparison is by value, so 1,50 and 1,5 are equal.
    QVERIFY(N("1,50") == N("1,5"));
    QVERIFY(N("-2") < N("-1,99"));
    QVERIFY(N("0,00000000000000000000000000000000000001") > N("0"));
    // Aligning kMax to scale 3 would pass 2^127, yet the comparison must still order the two
    // values.
    QVERIFY(N(kMax) > N("170141183460469231731687303715884105,726"));
    QVERIFY(N("-3") <= N("-3,0"));
  }

  // A result the type cannot hold is a failure, never a wrapped or shortened number.
  void overflowFails_data() {
    QTest::addColumn<int>("operation");  // 0 +, 1 -, 2 ×
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("sum past the largest") << 0 << kMax << "1";
    QTest::newRow("difference past the smallest") << 1 << QString("-") + kMax << "1";
    // 10^19 × 10^20 is 10^39, a 40-digit value, while kMax has 39 digits.
    QTest::newRow("product too large") << 2 << "10000000000000000000" << "100000000000000000000";
    // The exact product, 3·10^-40, needs 40 decimals. Multiplication throws here rather than
    // rounding the product to zero.
    QTest::newRow("product with 40 decimals") << 2 << "0,00000000000000000001" << "0,00000000000000000003";
    // 1E30 + 10^-10 needs 31 whole digits plus 10 decimals, 41 digits in all, so the sum at the
    // common scale cannot be held.
    QTest::newRow("common scale too fine") << 0 << "1E30" << "0,0000000001";
  }
  void overflowFails() {
    QFETCH(int, operation);
    QFETCH(QString, a);
    QFETCH(QString, b);
    const Decimal x = *TextToNumber(a), y = *TextToNumber(b);
    // Each row applies only its own operator. The Decimal result is discarded, since only the
    // throw is checked.
    QVERIFY_THROWS_EXCEPTION(DecimalError, operation == 0 ? x + y : operation == 1 ? x - y : x * y);
  }

  // Results the type holds although a step on the way to them leaves 128 bits: aligning the
  // scales, the product of the coefficients, ten times the remainder of a division. A result
  // that does not fit still fails. Operands as D reads them; "/n" divides to n decimals.
  void resultsThatFitAreGiven_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("result");  // in the plain form, or "fails"
    // "1", 37 zeros and "5" at scale 1 make 10^37 + 0,5, a 39-digit coefficient that is still
    // below kMax.
    const QString tenPow37AndAHalf = "1" + Zeros(37) + "5/1";
    const QString largest = QString(kMax) + "/0";
    const QString belowLargest = "170141183460469231731687303715884105726";
    // Doubled, the coefficient is 2·10^38 + 10, past 128 bits. Its trailing zero lets the sum fit
    // as 2·10^37 + 1.
    QTest::newRow("10^37 + 0,5 added to itself") << tenPow37AndAHalf << "+" << tenPow37AndAHalf << "2" + Zeros(36) + "1";
    // 10^37 + 0,5 + 0,5 is 10^37 + 1, so the decimal vanishes.
    QTest::newRow("10^37 + 0,5 and 0,5 again") << tenPow37AndAHalf << "+" << "5/1" << "1" + Zeros(36) + "1";
    // belowLargest aligned to scale 1 passes 128 bits, yet adding 1,0 gives exactly kMax. Adding
    // 2,0 gives kMax + 1, which fails.
    QTest::newRow("the largest reached from a finer scale") << belowLargest + "/0" << "+" << "10/1" << kMax;
    QTest::newRow("one past the largest from a finer scale") << belowLargest + "/0" << "+" << "20/1" << kFails;
    QTest::newRow("the smallest reached from a finer scale") << "-" + belowLargest + "/0" << "+" << "-10/1"
                                                             << "-" + QString(kMax);
    // -kMax + 1,0 is -(kMax - 1). The result fits although -kMax aligned to scale 1 does not.
    QTest::newRow("a difference, the larger first") << "-" + largest << "+" << "10/1" << "-" + belowLargest;
    QTest::newRow("a difference, the larger second") << "10/1" << "+" << "-" + largest << "-" + belowLargest;
    QTest::newRow("a half past the largest") << largest << "+" << "5/1" << kFails;
    // The coefficients give 25 × 6·10^37 = 1,5·10^39, past 128 bits, before scale 1 takes a zero
    // off to give 1,5·10^38.
    QTest::newRow("2,5 x 6 10^37") << "25/1" << "*" << "6" + Zeros(37) + "/0" << "15" + Zeros(37);
    QTest::newRow("the largest times 1,0") << largest << "*" << "10/1" << kMax;
    // One written with 38 decimals pushes the raw product far past 128 bits. The trailing zeros
    // are dropped, bringing it back to kMax.
    QTest::newRow("the largest times one with 38 decimals") << largest << "*" << "1" + Zeros(38) + "/38" << kMax;
    QTest::newRow("minus the largest times -1,00") << "-" + largest << "*" << "-100/2" << kMax;
    // kMax × 1,1 is larger than kMax in value, so it fails whatever steps are taken.
    QTest::newRow("the largest times 1,1") << largest << "*" << "11/1" << kFails;
    QTest::newRow("the largest squared") << largest << "*" << largest << kFails;
    // 7 / 1,2361820360799717618005405660607204557 = 5,66259644267...
    const QString divisor = "123618203607997176180054056606072045570/38";
    // With n = 0, the quotient 5,66... rounds to 6.
    QTest::newRow("7 / a divisor of 128 bits, whole") << "7/0" << "/0" << divisor << "6";
    QTest::newRow("7 / a divisor of 128 bits, 3 decimals") << "7/0" << "/3" << divisor << "5,663";
    // A negative quotient rounds by its size: -5,66259... to two decimals is -5,66.
    QTest::newRow("-7 / a divisor of 128 bits") << "-7/0" << "/2" << divisor << "-5,66";
    QTest::newRow("the largest / 1,0") << largest << "/0" << "10/1" << kMax;
    // 7 / 10^-38 is 7·10^38, above kMax, so it fails.
    QTest::newRow("7 / 10^-38") << "7/0" << "/0" << "1/38" << kFails;
  }
  void resultsThatFitAreGiven() {
    QFETCH(QString, a);
    QFETCH(QString, operation);
    QFETCH(QString, b);
    QFETCH(QString, result);
    const Decimal x = D(a), y = D(b);
    QString got;
    try {
      // A "/n" operation divides to the number of decimals after the slash, so "/0" divides to
      // whole units.
      const Decimal r = operation == "+"   ? x + y
                        : operation == "*" ? x * y
                                           : Decimal::quotient(x, y, operation.mid(1).toInt());
      got = T(r);
    } catch (const DecimalError&) {
      got = kFails;
    }
    QCOMPARE(got, result);
  }

  void rounding_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("rounded");
    QTest::newRow("half up") << "2,5" << 0 << "3";
    QTest::newRow("half away from zero when negative") << "-2,5" << 0 << "-3";
    QTest::newRow("below half") << "2,4" << 0 << "2";
    QTest::newRow("negative below half to zero") << "-0,4" << 0 << "0";
    QTest::newRow("whole stays") << "-5" << 0 << "-5";
    QTest::newRow("four decimals") << "1,23456" << 4 << "1,2346";
    QTest::newRow("exact half at the fifth decimal") << "1,00005" << 4 << "1,0001";
    QTest::newRow("negative half at the fifth decimal") << "-0,00005" << 4 << "-0,0001";
    QTest::newRow("under half at the fifth decimal") << "0,00004" << 4 << "0";
    QTest::newRow("cent of 1,005 (binary floating point gives 1,00)") << "1,005" << 2 << "1,01";
    QTest::newRow("cent of -0,125") << "-0,125" << 2 << "-0,13";
    QTest::newRow("fewer decimals unchanged") << "12,5" << 4 << "12,5";
    // A negative n acts like 0: 7,5 becomes 8, not a multiple of 100.
    QTest::newRow("negative n is whole") << "7,5" << -2 << "8";
    // The dropped 5 rounds up, and the carry runs through every nine into a new leading 1.
    QTest::newRow("carry through nines") << "99999999999999,99995" << 4 << "100000000000000";
    // The input's coefficient is kMax itself at scale 1, and rounding it to whole units must still
    // succeed.
    QTest::newRow("largest coefficient") << "17014118346046923173168730371588410572,7" << 0
                                         << "17014118346046923173168730371588410573";
  }
  void rounding() {
    QFETCH(QString, x);
    QFETCH(int, n);
    QFETCH(QString, rounded);
    // TextToNumber is dereferenced without a check, so every row's text must read as a number.
    QCOMPARE(T(RoundToDecimals(*TextToNumber(x), n)), rounded);
  }

  void quotient_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("q");
    QTest::newRow("exact") << "12200" << "122" << 2 << "100";
    QTest::newRow("repeating") << "10000" << "110" << 2 << "90,91";
    QTest::newRow("exact half rounds away") << "110,55" << "110" << 2 << "1,01";  // 1,005
    QTest::newRow("negative half rounds away") << "-1" << "8" << 2 << "-0,13";     // -0,125
    QTest::newRow("negative divisor") << "1" << "-3" << 4 << "-0,3333";
    QTest::newRow("whole") << "7" << "2" << 0 << "4";
    // 1 divided by 3·10^-37 at scale 0 gives 37 threes, a coefficient that still fits.
    QTest::newRow("fine divisor") << "1" << "0,0000000000000000000000000000000000003" << 0
                                  << "3333333333333333333333333333333333333";
    // 1/10^37 is far below half of 0,01, so it rounds to 0.
    QTest::newRow("huge divisor rounds to zero") << "1" << "1E37" << 2 << "0";
    // At 38 decimals, the 6 in the last place is followed by more sixes, so it rounds up to 7.
    QTest::newRow("many decimals") << "2" << "3" << 38 << "0,66666666666666666666666666666666666667";
  }
  void quotient() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, n);
    QFETCH(QString, q);
    QCOMPARE(T(Decimal::quotient(*TextToNumber(a), *TextToNumber(b), n)), q);
  }

  void quotientFailures() {
    // A zero divisor fails whatever scale it is written with.
    QVERIFY_THROWS_EXCEPTION(DecimalError, Decimal::quotient(N("5"), N("0,000"), 2));
    // kMax / 0,1 is ten times kMax, so it fails.
    QVERIFY_THROWS_EXCEPTION(DecimalError, Decimal::quotient(N(kMax), N("0,1"), 0));
  }

  // Per these rows, PadMoneyText completes typed text to at least two decimals. It keeps longer
  // decimals and adds "0," when nothing comes before the comma.
  void padding_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("whole") << "12" << "12,00";
    QTest::newRow("one decimal") << "12,5" << "12,50";
    QTest::newRow("two decimals") << "12,34" << "12,34";
    QTest::newRow("four decimals") << "3,1416" << "3,1416";
    QTest::newRow("negative one decimal") << "-7,5" << "-7,50";
    // Blanks are trimmed, and a lone comma gets both a leading zero and two decimals.
    QTest::newRow("lone comma") << " , " << "0,00";
    QTest::newRow("comma first") << ",5" << "0,50";
    QTest::newRow("comma last") << "5," << "5,00";
    QTest::newRow("empty") << "" << "0,00";
    // With a blank before the comma, no leading zero is added, yet the blank itself is gone from
    // the result.
    QTest::newRow("blank then comma: step 3 looks at the untrimmed text") << " ,5" << ",50";
  }
  void padding() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(PadMoneyText(in), out);
  }

  // Per these rows, AmountText rounds to two decimals, half away from zero, and writes both
  // decimals even for whole values.
  void amountText_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << "122" << "122,00";
    QTest::newRow("rounded up") << "12,1878" << "12,19";
    QTest::newRow("negative") << "-7,5" << "-7,50";
    QTest::newRow("repeating") << "90,9090909090909" << "90,91";
    QTest::newRow("half cent away from zero") << "-0,125" << "-0,13";
    // -0,004 rounds to zero, which is written without a minus sign.
    QTest::newRow("zero") << "-0,004" << "0,00";
  }
  void amountText() {
    QFETCH(QString, x);
    QFETCH(QString, text);
    QCOMPARE(AmountText(*TextToNumber(x)), text);
  }

  // Per these rows, MoneyFieldExit keeps up to four decimals and at least two, and gives "0,00"
  // for anything that is not a number.
  void moneyExit_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("empty") << "" << "0,00";
    QTest::newRow("blanks") << "   " << "0,00";
    QTest::newRow("comma first") << ",5" << "0,50";
    QTest::newRow("not a number") << "1,2,3" << "0,00";
    QTest::newRow("whole") << "12" << "12,00";
    QTest::newRow("to four decimals") << "3,14159" << "3,1416";
    QTest::newRow("under half of the last place") << "0,00004" << "0,00";
    QTest::newRow("over half of the last place") << "0,00006" << "0,0001";
    QTest::newRow("exact half, up") << "1,00005" << "1,0001";
    QTest::newRow("exact half, negative") << "-0,00005" << "-0,0001";
    QTest::newRow("exponent") << "1E3" << "1000,00";
    // The pasted 19 digits are cut to their first 15 before reading, which gives
    // 123456789012345,00.
    QTest::newRow("19 digits pasted") << "1234567890123456789" << "123456789012345,00";
    // The text is cut to its first 15 characters, "1234567890123,4", before it is read and padded.
    QTest::newRow("cut before reading") << "1234567890123,456" << "1234567890123,40";
    // 1E20 is short as typed, but its value has 21 digits, longer than the box, so it becomes
    // "0,00".
    QTest::newRow("result longer than the box") << "1E20" << "0,00";
    QTest::newRow("point") << "2.5" << "0,00";
    QTest::newRow("negative") << "-7,5" << "-7,50";
  }
  void moneyExit() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(MoneyFieldExit(in), out);
  }

  // Per these rows, QuantityFieldExit rounds to a whole number, half away from zero. The box's
  // limit applies both to what is read and to what is written.
  void quantityExit_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("out");
    QTest::newRow("half up") << "2,5" << 15 << "3";
    QTest::newRow("below half") << "2,4" << 15 << "2";
    QTest::newRow("negative half") << "-2,5" << 15 << "-3";
    QTest::newRow("leading zeros") << "007" << 15 << "7";
    QTest::newRow("letters") << "abc" << 15 << "0";
    // -0,4 rounds to zero, which is written without a sign.
    QTest::newRow("never minus zero") << "-0,4" << 15 << "0";
    QTest::newRow("negative whole stays") << "-3" << 15 << "-3";
    QTest::newRow("empty") << "" << 15 << "0";
    // "225" is cut to "22" before reading, so the third digit never counts.
    QTest::newRow("rate cut to two") << "225" << 2 << "22";
    // 1E15 written out has 16 digits, one past the limit, so it becomes 0. 1E14 has 15 digits and
    // is kept.
    QTest::newRow("result longer than the box") << "1E15" << 15 << "0";
    QTest::newRow("fifteen digits fit") << "1E14" << 15 << "100000000000000";
  }
  void quantityExit() {
    QFETCH(QString, in);
    QFETCH(int, limit);
    QFETCH(QString, out);
    QCOMPARE(QuantityFieldExit(in, limit), out);
  }

  // Per these rows, NumberTextFits tells whether a text's value survives being held in that many
  // characters.
  void storedTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("fits");
    QTest::newRow("short") << "12,50" << 15 << true;
    // Once the zero decimals go, 15 whole digits remain, which fit. The next row would lose its
    // ,35 and so does not fit.
    QTest::newRow("zeros cut away") << "999999999999990,00" << 15 << true;
    QTest::newRow("decimals cut away") << "152407406035684,35" << 15 << false;
    QTest::newRow("digits cut away") << "1234567890123456789" << 15 << false;
    QTest::newRow("rate") << "225" << 2 << false;
    // Blanks around the text do not count toward the capacity.
    QTest::newRow("blanks around") << "  22 " << 2 << true;
    QTest::newRow("not a number") << "abc" << 15 << false;
  }
  void storedTexts() {
    QFETCH(QString, text);
    QFETCH(int, capacity);
    QFETCH(bool, fits);
    QCOMPARE(NumberTextFits(text, capacity), fits);
  }
};

VELONTRA_TEST(ExactNumbers)
#include "tst_ExactNumbers.moc"
