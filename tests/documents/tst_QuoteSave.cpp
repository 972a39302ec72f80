#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include "common/FileFaults.h"
#include "tests/documents/DocumentFixtures.h"
#include "tests/support/TestMain.h"

namespace {
const QString kNoClient = QString::fromUtf8(
    "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.");
// Save's warnings that name the document in the kind's words.
QString noNumber() {
  return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il numero ") +
         CurrentKind().ofTheDocument + ".";
}
QString noDate() {
  return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la data ") +
         CurrentKind().ofTheDocument + ".";
}
const QString kBadDate = QString::fromUtf8(
    "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
    "valida nel formato gg/mm/anno.");
}  // namespace

// Save: its checks, where it writes, what it writes, and a failing archive.
class QuoteSave : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  void set(const QString& name, const QString& text) { SetTextOf(Control(w, name), text); }
  QString text(const QString& name) { return TextOf(Control(w, name)); }
  void fill(const QString& client, const QString& number, const QString& date) {
    set("txtCliente", client);
    set("txtNumFatt", number);
    set("txtData", date);
  }

 private slots:
  void initTestCase_data() { AddDocumentKinds(); }
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    w = OpenDocuments();
  }
  void cleanup() { env.reset(); }

  // The four checks in their order: the first that fails warns, takes the focus to its field
  // and stores nothing; the calculation has run all the same.
  void theChecksInTheirOrder_data() {
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("all empty") << "" << "" << "" << kNoClient << "txtCliente";
    QTest::newRow("client of blanks") << "   " << "1" << "01/02/2014" << kNoClient << "txtCliente";
    QTest::newRow("no number") << "Rossi" << " " << "" << "number" << "txtNumFatt";
    QTest::newRow("no date") << "Rossi" << "1" << "  " << "date" << "txtData";
    QTest::newRow("thirty-first of February") << "Rossi" << "1" << "31/02/2014" << kBadDate << "txtData";
    QTest::newRow("dashes") << "Rossi" << "1" << "15-03-2014" << kBadDate << "txtData";
    QTest::newRow("a two-digit year") << "Rossi" << "1" << "5/3/14" << kBadDate << "txtData";
    QTest::newRow("no year") << "Rossi" << "1" << "5/3" << kBadDate << "txtData";
  }
  void theChecksInTheirOrder() {
    QFETCH(QString, client);
    QFETCH(QString, number);
    QFETCH(QString, date);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // The warnings that name the document are the kind's.
    if (message == "number") message = noNumber();
    if (message == "date") message = noDate();
    fill(client, number, date);
    set("txtPrezzo01", "5");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), message);
    QCOMPARE(QApplication::focusWidget(), Control(w, focus));
    QVERIFY(!env->exists(Archive()));
    QCOMPARE(text("txtImporto01"), QString("5,00"));
    QCOMPARE(text("lblPosizione"), QString());
  }

  // The summaries read the date at fixed places: a valid date is stored as dd/mm/yyyy.
  void theDateIsStoredWithTwoDigitDayAndMonth() {
    fill("Rossi", "1", " 5/3/2014 ");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kInserted);
    QCOMPARE(StoredText(env->readFile(Archive()), 1, "txtData"), QByteArray("05/03/2014"));
    QCOMPARE(text("txtData"), QString("05/03/2014"));
  }

  void aNewCardIsAppendedThenOverwritten() {
    env->writeFile(Archive(), QuoteArchive(7));
    fill("Bianchi", "8", "01/03/2014");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kInserted);
    QCOMPARE(env->ui.lastKind(), MessageKind::Information);
    QCOMPARE(text("lblPosizione"), QString("8"));
    set("txtNote", "seconda volta");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kChanged);
    QCOMPARE(env->ui.lastKind(), MessageKind::Information);
    QCOMPARE(text("lblPosizione"), QString("8"));
    const QByteArray file = env->readFile(Archive());
    QCOMPARE(file.size(), 8 * kDocumentSize);
    QCOMPARE(file.left(7 * kDocumentSize), QuoteArchive(7));
    QCOMPARE(StoredText(file, 8, "txtNote"), QByteArray("seconda volta"));
    QCOMPARE(StoredText(file, 8, "txtCliente"), QByteArray("Bianchi"));
  }

  // A shown quote saved again changes its own record only; the same number twice is allowed.
  void overwritingRecordThreeOfFive() {
    const QByteArray before = QuoteArchive(5);
    env->writeFile(Archive(), before);
    ClickCommand(w, "cmdPrimo");
    ClickCommand(w, "cmdAvanti");
    ClickCommand(w, "cmdAvanti");
    QCOMPARE(text("lblPosizione"), QString("3"));
    set("txtNumFatt", "Q1");
    set("txtCliente", "Verdi");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kChanged);
    const QByteArray after = env->readFile(Archive());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.left(9672), before.left(9672));
    QCOMPARE(after.mid(14508), before.mid(14508));
    QVERIFY(after.mid(9672, kDocumentSize) != before.mid(9672, kDocumentSize));
    QCOMPARE(StoredText(after, 3, "txtNumFatt"), QByteArray("Q1"));
    QCOMPARE(StoredText(after, 3, "txtCliente"), QByteArray("Verdi"));
  }

  // The quote shown was record 5 of a file cut to 2 since: Save would leave a gap, and writes
  // nothing.
  void aPositionPastTheEndOfACutFile() {
    env->writeFile(Archive(), QuoteArchive(5));
    ClickCommand(w, "cmdUltimo");
    QCOMPARE(text("lblPosizione"), QString("5"));
    env->writeFile(Archive(), QuoteArchive(2));
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), kAccess);
    QCOMPARE(env->readFile(Archive()), QuoteArchive(2));
    QCOMPARE(text("lblPosizione"), QString("5"));
  }

  // A folder where the year's archive should be: each command says so in its kind, and card
  // and position stay as they were.
  void aFolderInPlaceOfTheArchive_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kind");
    const int error = int(MessageKind::Error), warning = int(MessageKind::Warning);
    QTest::newRow("new") << "cmdNuovo" << "3" << error;
    QTest::newRow("save") << "cmdSalva" << "3" << warning;
    QTest::newRow("save a new card") << "cmdSalva" << "" << warning;
    QTest::newRow("first") << "cmdPrimo" << "3" << warning;
    QTest::newRow("previous") << "cmdIndietro" << "3" << error;
    QTest::newRow("previous on record 1") << "cmdIndietro" << "1" << error;
    QTest::newRow("next") << "cmdAvanti" << "3" << error;
    QTest::newRow("next on a new card") << "cmdAvanti" << "" << error;
    QTest::newRow("last") << "cmdUltimo" << "3" << error;
  }
  void aFolderInPlaceOfTheArchive() {
    QFETCH(QString, command);
    QFETCH(QString, shown);
    QFETCH(int, kind);
    QVERIFY(QDir(env->dir.path()).mkdir(Archive()));
    set("lblPosizione", shown);
    fill("Rossi", "7", "01/02/2014");
    ClickCommand(w, command);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(int(env->ui.lastKind()), kind);
    QCOMPARE(env->ui.lastText(), kAccess);
    QCOMPARE(text("lblPosizione"), shown);
    QCOMPARE(text("txtNumFatt"), QString("7"));
    QCOMPARE(text("txtCliente"), QString("Rossi"));
    QVERIFY(QFileInfo(env->path(Archive())).isDir());
  }

  // A close that fails is no success: the record may not have reached the disk.
  void aFailedCloseIsReported() {
    env->writeFile(Archive(), QuoteArchive(1));
    fill("Rossi", "2", "01/02/2014");
    FileFaults::fail(env->path(Archive()), FileOp::Close);
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastText(), kAccess);
    QCOMPARE(text("lblPosizione"), QString());
  }
};

VELONTRA_TEST(QuoteSave)
#include "tst_QuoteSave.moc"
