/*
 * Checks the plain text helpers: trimming, case changes limited to A to Z, digit tests, one-based
 * slicing, a checked number sum and line-break folding. Each function is called directly with
 * fixed inputs, so no environment is needed.
 */
#include <QTest>

#include "common/TextRoutines.h"
#include "tests/support/TestMain.h"

class TextRoutines : public QObject {
  Q_OBJECT
 private slots:
  void trim_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("blanks") << "  ab c  " << "ab c";
    // Tab, CR, LF, 0x01 and 0x1F are removed at both ends like spaces, while the no-break space in
    // the next row is kept.
    QTest::newRow("controls") << QString("\t\r\n\x01x\x1f") << "x";
    QTest::newRow("nbsp kept") << QString::fromUtf16(u"\u00A0x\u00A0") << QString::fromUtf16(u"\u00A0x\u00A0");
    QTest::newRow("only blanks") << "   " << "";
    QTest::newRow("empty") << "" << "";
  }
  void trim() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(TrimText(in), out);
  }

  void caseChangesTouchOnlyAtoZ() {
    // Accented letters, ß and ÿ keep their case; only a to z change.
    QCOMPARE(UpperAZ(QString::fromUtf16(u"abz àèé ß ÿ Ab1")), QString::fromUtf16(u"ABZ àèé ß ÿ AB1"));
    QCOMPARE(LowerAZ(QString::fromUtf16(u"ABZ ÀÈÉ Ab1")), QString::fromUtf16(u"abz ÀÈÉ ab1"));
    QVERIFY(EqualsFolded(QString::fromUtf16(u"Rossi"), QString::fromUtf16(u"ROSSI")));
    // Folding covers only A to Z, so an accented pair that differs in case compares unequal.
    QVERIFY(!EqualsFolded(QString::fromUtf16(u"è"), QString::fromUtf16(u"È")));
  }

  void digitsAndSlices() {
    // An empty text counts as all digits.
    QVERIFY(IsAllDigits(""));
    QVERIFY(IsAllDigits("0123456789"));
    QVERIFY(!IsAllDigits("12a"));
    QVERIFY(!IsAllDigits(QString::fromUtf16(u"١٢")));  // other scripts' digits are not 0-9
    QCOMPARE(LeftChars("abcdef", 3), QString("abc"));
    QCOMPARE(LeftChars("ab", 5), QString("ab"));
    QCOMPARE(RightChars("abcdef", 2), QString("ef"));
    QCOMPARE(RightChars("ab", 5), QString("ab"));
    // Positions are one-based: start 2 with length 3 gives the 2nd to 4th characters. Start 0 with
    // length 2 covers positions 0 and 1, so only "a" is left, and a start past the end gives an
    // empty text.
    QCOMPARE(MidChars("abcdef", 2, 3), QString("bcd"));
    QCOMPARE(MidChars("abcdef", 5, 10), QString("ef"));
    QCOMPARE(MidChars("abcdef", 9, 1), QString());
    QCOMPARE(MidChars("abcdef", 0, 2), QString("a"));
  }

  // A start number plus the records stored: digits only, and a sum of the int range.
  void numberAfter_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("number");  // -1: none
    QTest::newRow("start plus stored") << "100" << 5 << 105;
    QTest::newRow("blanks around") << " 7 " << 0 << 7;
    QTest::newRow("zero") << "0" << 3 << 3;
    // The start text is trimmed and must then be digits only, so a letter or a sign gives no
    // number.
    QTest::newRow("a letter") << "1a" << 0 << -1;
    QTest::newRow("a sign") << "+3" << 0 << -1;
    QTest::newRow("empty") << "" << 2 << -1;
    // 2147483647 + 1 overflows int and gives no number, while 2147483646 + 1 is exactly the
    // largest int.
    QTest::newRow("past the int range") << "2147483647" << 1 << -1;
    QTest::newRow("the last int") << "2147483646" << 1 << 2147483647;
  }
  void numberAfter() {
    QFETCH(QString, start);
    QFETCH(int, stored);
    QFETCH(int, number);
    QCOMPARE(NumberAfter(start, stored).value_or(-1), number);
  }

  void lineBreaks_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // An LF CR pair and a CR LF pair each become one LF, so two of either give one blank line;
    // plain LF is kept as it is.
    QTest::newRow("lf cr lf cr is one blank line") << "a\n\r\n\rb" << "a\n\nb";
    QTest::newRow("cr lf pairs") << "a\r\n\r\nb" << "a\n\nb";
    QTest::newRow("single lf") << "a\nb" << "a\nb";
    QTest::newRow("two lf") << "a\n\nb" << "a\n\nb";
  }
  void lineBreaks() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(NormalizeLineBreaks(in), out);
  }
};

VELONTRA_TEST(TextRoutines)
#include "tst_TextRoutines.moc"
