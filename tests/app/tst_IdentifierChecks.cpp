/*
 * Calls the identifier checks directly with inputs the entry fields would block: fiscal codes, VAT
 * numbers and office names, card kinds and networks, and IBAN letter conversion and remainder.
 * Each check has its own data table, and the slot compares one call per row with the expected
 * value.
 */
#include <QTest>

#include "app/IdentifierChecks.h"
#include "tests/support/TestMain.h"

// The checks on their own, where the dialogs cannot reach: texts the fields never let through.
class IdentifierChecks : public QObject {
  Q_OBJECT

 private slots:
  // A fiscal code needs exactly 16 characters, upper case only, with no blank, sign or non-ASCII
  // letter, and a matching check letter.
  void fiscalCode_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "RSSMRA85T10A562S" << true;
    QTest::newRow("valid, other") << "BNCLRA70A41F205E" << true;
    QTest::newRow("check letter off by one") << "RSSMRA85T10A562T" << false;
    QTest::newRow("lower case is not converted here") << "rssmra85t10a562s" << false;
    QTest::newRow("15 characters") << "RSSMRA85T10A562" << false;
    QTest::newRow("17 characters") << "RSSMRA85T10A562SX" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank inside") << "RSSMRA85 10A562S" << false;
    QTest::newRow("below the table") << "RSSMRA85-10A562S" << false;
    QTest::newRow("above the table") << "RSSMRA85[10A562S" << false;
    QTest::newRow("accented letter") << QString::fromUtf8("RSSMRÀ85T10A562S") << false;
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("RSSMRA85T10A562\u0160") << false;
    // The seven signs between 9 and A count 0 in both tables: ":" in place of the "A" at an even
    // position keeps the sum, and so the check letter.
    QTest::newRow("sign counting 0") << "RSSMR:85T10A562S" << true;
    // The sign that counts 0 inside the code is still refused in the last position, where only a
    // letter is accepted.
    QTest::newRow("sign as check character") << "RSSMRA85T10A562:" << false;
  }
  void fiscalCode() {
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(IsValidFiscalCode(code), valid);
  }

  // A VAT number needs exactly 11 digits with a matching check digit. When the weighted sum of the
  // first ten is a multiple of 10, only 0 is accepted as the last digit.
  void vatNumber_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    QTest::newRow("Bologna 1") << "12345670371" << true;
    QTest::newRow("wrong check digit") << "12345670372" << false;
    QTest::newRow("sum a multiple of 10, ends in 0") << "00000000000" << true;
    QTest::newRow("sum a multiple of 10, ends in 1") << "00000000001" << false;
    QTest::newRow("10 digits") << "1234567037" << false;
    QTest::newRow("12 digits") << "123456703710" << false;
    QTest::newRow("letter inside") << "1234567037A" << false;
    QTest::newRow("blank inside") << "1234567 371" << false;
  }
  void vatNumber() {
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QCOMPARE(IsValidVatNumber(number), valid);
  }

  // Office names are looked up by three-digit code. Some codes inside the range, 000, and
  // two-digit input all give an empty name, and two codes share one name.
  void vatOffices_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("001") << "001" << "Torino";
    QTest::newRow("040") << "040" << QString::fromUtf8("Forlì");
    QTest::newRow("096") << "096" << "Monza (Milano 2)";
    QTest::newRow("102") << "102" << "Napoli 2";
    QTest::newRow("103") << "103" << "";
    QTest::newRow("119") << "119" << "";
    QTest::newRow("120") << "120" << "Bologna 2";
    QTest::newRow("121") << "121" << "Napoli 2";
    QTest::newRow("122") << "122" << "";
    QTest::newRow("000") << "000" << "";
    QTest::newRow("two digits") << "01" << "";
  }
  void vatOffices() {
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(VatOfficeName(code), name);
  }

  // Blanks, hyphens and other non-digits are skipped, and only the first 20 characters are read. A
  // Luhn failure, no digits, or empty input gives 0. Otherwise the rows fit the first digit minus
  // 2, for example 4 gives 2, 9 gives 7, 2 gives 0 and "00" gives -2.
  void cardKind_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("kind");
    QTest::newRow("Visa") << "4111111111111111" << 2;
    QTest::newRow("groups and hyphens") << "4111-1111 1111-1111" << 2;
    QTest::newRow("Luhn failure") << "4111111111111112" << 0;
    QTest::newRow("begins with 2") << "2223003122003222" << 0;
    QTest::newRow("begins with 0") << "00" << -2;
    QTest::newRow("begins with 9") << "9000000000000001" << 7;
    QTest::newRow("only the first 20 characters") << "400000000000000000029" << 2;
    QTest::newRow("all 21 digits would fail") << "40000000000000000002" << 2;
    QTest::newRow("no digits") << "abc-" << 0;
    QTest::newRow("empty") << "" << 0;
  }
  void cardKind() {
    QFETCH(QString, number);
    QFETCH(int, kind);
    QCOMPARE(CardNumberKind(number), kind);
  }

  // Kind 1 is split by the two-digit prefix, and an unlisted prefix such as 32 gives no name.
  // Kinds 2 to 4 name their network whatever the number. Kinds 5 and 0 give an empty name.
  void cardNetworks_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("30") << 1 << "30569309025904" << "Diner's Club / Carte Blanche";
    QTest::newRow("34") << 1 << "341111111111111" << "American Express";
    QTest::newRow("35") << 1 << "3530111333300000" << "JCB";
    QTest::newRow("32") << 1 << "3200000000000002" << "";
    QTest::newRow("kind 2, any prefix") << 2 << "4x" << "Visa";
    QTest::newRow("kind 3") << 3 << "5" << "MasterCard";
    QTest::newRow("kind 4") << 4 << "6" << "Discover";
    QTest::newRow("kind 5") << 5 << "7000000000000005" << "";
    QTest::newRow("kind 0") << 0 << "30" << "";
  }
  void cardNetworks() {
    QFETCH(int, kind);
    QFETCH(QString, number);
    QFETCH(QString, name);
    QCOMPARE(CardNetworkName(kind, number), name);
  }

  // Letters become two-digit numbers from A=10 to Z=35, and digits stay, so "IT60X" gives 18, 29,
  // 6, 0 and 33, which is "18296033".
  void ibanLetters() {
    QCOMPARE(IbanLettersToDigits("IT60X"), QString("18296033"));
    QCOMPARE(IbanLettersToDigits("AZ0"), QString("10350"));
  }

  // Input is upper-cased and a leading "IBAN" is dropped, and a valid IBAN gives remainder 1. Any
  // character other than A–Z or 0–9, or empty input, gives 0.
  void ibanRemainder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("remainder");
    QTest::newRow("valid") << "IT60X0542811101000000123456" << 1;
    QTest::newRow("lower case") << "it60x0542811101000000123456" << 1;
    QTest::newRow("IBAN word removed") << "IBANIT60X0542811101000000123456" << 1;
    QTest::newRow("one digit changed") << "IT60X0542811101000000123457" << 28;
    QTest::newRow("other country") << "FR1420041010050500013M02606" << 1;
    // A signed number parser would read the first chunk as +74281110 and find remainder 1.
    QTest::newRow("plus sign") << "IT60+0742811101000000123456" << 0;
    QTest::newRow("minus sign") << "IT60-0542811101000200123456" << 0;
    QTest::newRow("hex prefix") << "IT60X$542811101000000123456" << 0;
    QTest::newRow("blank kept") << "IT60 X0542811101000000123456" << 0;
    QTest::newRow("accented letter") << QString::fromUtf8("IT60È0542811101000000123456") << 0;
    QTest::newRow("empty") << "" << 0;
  }
  void ibanRemainder() {
    QFETCH(QString, text);
    QFETCH(int, remainder);
    QCOMPARE(IbanRemainder(text), remainder);
  }

  // Unlike IbanRemainder, IsValidIban accepts blanks between groups. Input made only of blanks is
  // invalid.
  void ibanValidity() {
    QVERIFY(IsValidIban("IT60 X054 2811 1010 0000 0123 456"));
    QVERIFY(IsValidIban("ES91 2100 0418 450200051332"));
    QVERIFY(!IsValidIban("IT60X0542811101000000123457"));
    QVERIFY(!IsValidIban("IT60+0742811101000000123456"));
    QVERIFY(!IsValidIban("   "));
  }
};

VELONTRA_TEST(IdentifierChecks)
#include "tst_IdentifierChecks.moc"
