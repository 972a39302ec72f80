#include <QAudioDecoder>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "common/QtUiServices.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

// The notice sound the program ships, and Qt's player given files it cannot play: the window
// hands the sound over and goes on at once, whatever the file holds.
class NoticeSound : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

 private slots:
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() { env.reset(); }

  void theShippedSoundIsAShortMp3() {
    QAudioDecoder decoder;
    // Samples of a format given: Qt's GStreamer decoder then converts what the mp3 decoder
    // gives; with none it stops at a format the two do not agree on.
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    decoder.setAudioFormat(format);
    decoder.setSource(QUrl::fromLocalFile(QStringLiteral(VELONTRA_SOURCE_DIR "/schedule/data/Avviso.mp3")));
    qint64 decoded = 0;  // microseconds
    bool finished = false;
    QString failure;
    connect(&decoder, &QAudioDecoder::bufferReady, this, [&] { decoded += decoder.read().duration(); });
    connect(&decoder, &QAudioDecoder::finished, this, [&] { finished = true; });
    connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            [&] { failure = decoder.errorString(); });
    decoder.start();
    QVERIFY(QTest::qWaitFor([&] { return finished || !failure.isEmpty(); }, 10000));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(decoded >= 200'000 && decoded <= 5'000'000, qPrintable(QString::number(decoded)));
  }

  void thePlayerReturnsAtOnce_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("garbage") << QByteArray("ID3 this is no sound at all \x01\x02\x03", 32);
  }
  void thePlayerReturnsAtOnce() {
    QFETCH(QByteArray, content);
    if (!content.isEmpty()) env->writeFile("Avviso.mp3", content);
    QtUiServices player;
    QElapsedTimer clock;
    clock.start();
    player.playSound(env->path("Avviso.mp3"));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QTest::qWait(100);  // whatever the player reports comes and goes without a word
    player.stopSound();
    QVERIFY(clock.elapsed() < 2000);
  }
};

VELONTRA_TEST(NoticeSound)
#include "tst_NoticeSound.moc"
