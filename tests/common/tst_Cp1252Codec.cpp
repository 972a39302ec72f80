/*
 * Checks the single-byte code page codec used for text. Decoding and then encoding must give back
 * every byte value unchanged, and the listed characters must map to their bytes in both
 * directions. Characters outside the page must become question marks, and canEncode must tell them
 * apart.
 */
#include <QTest>

#include "common/Cp1252.h"
#include "tests/support/TestMain.h"

class Cp1252Codec : public QObject {
  Q_OBJECT
 private slots:
  void everyByteSurvivesARoundTrip() {
    QByteArray all;
    // Appends every byte value from 0 to 255 once, in order, so the round trip and canEncode cover
    // the whole table.
    for (int b = 0; b < 256; ++b) all += char(b);
    const QString text = Cp1252::decode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(Cp1252::encode(text), all);
    QVERIFY(Cp1252::canEncode(text));
  }

  void knownCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("euro") << QString::fromUtf16(u"€") << QByteArray("\x80");
    QTest::newRow("accents") << QString::fromUtf16(u"Sì è") << QByteArray("S\xEC \xE8");
    QTest::newRow("quotes") << QString::fromUtf16(u"‘’“”") << QByteArray("\x91\x92\x93\x94");
    QTest::newRow("oe and y diaeresis") << QString::fromUtf16(u"œŸ") << QByteArray("\x9C\x9F");
  }
  void knownCharacters() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Cp1252::encode(text), bytes);
    QCOMPARE(Cp1252::decode(bytes), text);
  }

  void unknownCharactersBecomeOneQuestionMarkEach() {
    // The middle character has no byte in the page, so only it turns into '?' while the letters
    // around it pass through unchanged.
    QCOMPARE(Cp1252::encode(QString::fromUtf16(u"a\u0101b")), QByteArray("a?b"));
    QCOMPARE(Cp1252::encode(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));  // one emoji, one '?'
    QVERIFY(!Cp1252::canEncode(QString::fromUtf16(u"\u0101")));
  }
};

VELONTRA_TEST(Cp1252Codec)
#include "tst_Cp1252Codec.moc"
