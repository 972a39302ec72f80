#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "common/RecordFile.h"
#include "tests/documents/DocumentFixtures.h"
#include "tests/support/TestMain.h"

namespace {
constexpr qint64 kRecords = 100000;
}  // namespace

// The commands that find the end of an archive take it from the file's size and never read
// through the records: on a hundred thousand quotes they answer at once. The archive is sparse,
// so it takes no room on the disk.
class LargeQuoteArchive : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  QString text(const QString& name) { return TextOf(Control(w, name)); }
  // What "at once" means on this machine now: half the time of reading every record of the
  // archive, the scan the commands must not make, and never less than 100 ms. A fixed bound
  // alone fails on a machine busy with other work, where the commands and the scan slow alike.
  qint64 quick = 100;
  void measureScan() {
    QElapsedTimer clock;
    clock.start();
    RecordFile file(env->path(Archive()), kDocumentSize);
    for (int i = 0, n = file.count(); i < n; ++i) file.read();
    quick = std::max<qint64>(100, clock.elapsed() / 2);
  }
  // Runs a command and gives how long it took.
  qint64 timed(const QString& command) {
    QElapsedTimer clock;
    clock.start();
    ClickCommand(w, command);
    return clock.elapsed();
  }

 private slots:
  void initTestCase_data() { AddDocumentKinds(); }
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    QFile file(env->path(Archive()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(kRecords * kDocumentSize));
    file.close();
    w = OpenDocuments();
    measureScan();
  }
  void cleanup() { env.reset(); }

  void lastNewAndSaveWithoutAScan() {
    qint64 took = timed("cmdUltimo");
    QCOMPARE(text("lblPosizione"), QString("100000"));
    QVERIFY2(took < quick, qPrintable(QString("Last took %1 ms, more than %2").arg(took).arg(quick)));

    took = timed("cmdNuovo");
    QCOMPARE(text("txtNumFatt"), QString("100001"));
    QVERIFY2(took < quick, qPrintable(QString("New took %1 ms, more than %2").arg(took).arg(quick)));

    SetTextOf(Control(w, "txtCliente"), "Rossi");
    took = timed("cmdSalva");
    QCOMPARE(env->ui.lastText(), kInserted);
    QCOMPARE(text("lblPosizione"), QString("100001"));
    QVERIFY2(took < quick, qPrintable(QString("Save took %1 ms, more than %2").arg(took).arg(quick)));

    QFile file(env->path(Archive()));
    QCOMPARE(file.size(), (kRecords + 1) * kDocumentSize);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.seek(483600000));
    QCOMPARE(file.read(7), QByteArray("\x06" "100001"));
  }
};

VELONTRA_TEST(LargeQuoteArchive)
#include "tst_LargeQuoteArchive.moc"
