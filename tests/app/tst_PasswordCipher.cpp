/*
 * Checks the password cipher through its two functions: EncodePassword turns a password into two
 * upper-case hex digits per character, and DecodePassword turns them back. The fixed vectors pin
 * the exact output, the key test shows that equal characters encode differently, and the decode
 * tests cover what it accepts and what makes it throw ConversionError.
 */
#include <QTest>

#include "app/PasswordCipher.h"
#include "common/Errors.h"
#include "tests/support/TestMain.h"

class PasswordCipher : public QObject {
  Q_OBJECT
 private slots:
  void vectors_data() {
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QString>("hex");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("first access") << "MARZAPANEVOLTO" << "6E153460B211FF2BCED5C44A69A2";
    // The first character depends only on the start key: 0x23 ^ 'A'.
    QTest::newRow("one character") << "A" << "62";
    QTest::newRow("repeated characters") << "AAA" << "62E56F";
  }
  void vectors() {
    QFETCH(QString, clear);
    QFETCH(QString, hex);
    QCOMPARE(EncodePassword(clear), hex);
    QCOMPARE(DecodePassword(hex), clear);
  }

  void theKeyMovesAfterEachCharacter() {
    const QString hex = EncodePassword("AAA");
    QCOMPARE(hex.size(), 6);
    QCOMPARE(hex.left(2), QString("62"));
    QVERIFY(hex.mid(2, 2) != hex.left(2));
    QVERIFY(hex.mid(4, 2) != hex.mid(2, 2));
  }

  void decodeTolerates_data() {
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("clear");
    QTest::newRow("lower-case digits") << "6e153460b211ff2bced5c44a69a2" << "MARZAPANEVOLTO";
    // Decoding reads whole pairs only, so a trailing single digit is dropped and a lone digit
    // gives an empty password.
    QTest::newRow("odd last digit ignored") << "6E153460B211FF2BCED5C44A69A2F" << "MARZAPANEVOLTO";
    QTest::newRow("one digit") << "6" << "";
  }
  void decodeTolerates() {
    QFETCH(QString, hex);
    QFETCH(QString, clear);
    QCOMPARE(DecodePassword(hex), clear);
  }

  void badPairsThrow_data() {
    QTest::addColumn<QString>("hex");
    // Any pair that is not two hex digits throws, wherever it stands: a blank or a minus sign is
    // refused, not skipped.
    QTest::newRow("letter") << "6G";
    QTest::newRow("blank") << "6E 1";
    QTest::newRow("sign") << "-1";
    QTest::newRow("late pair") << "6E153460B211FF2BCED5C44A69AZ";
  }
  void badPairsThrow() {
    QFETCH(QString, hex);
    QVERIFY_THROWS_EXCEPTION(ConversionError, DecodePassword(hex));
  }

  void everyLatin1CharacterRoundTrips() {
    QString all;
    for (int c = 1; c < 256; ++c) all += QChar(c);  // 255 characters, the longest password
    QCOMPARE(DecodePassword(EncodePassword(all)), all);
  }
};

VELONTRA_TEST(PasswordCipher)
#include "tst_PasswordCipher.moc"
