#include <QDir>
#include <QLabel>
#include <QTest>

#include "tests/documents/DocumentFixtures.h"
#include "tests/support/TestMain.h"

// New: the number from the configured start and the quotes stored, the year after it when the
// configuration asks, today's date, and a start that is no whole number.
class QuoteNumbering : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  QString text(const QString& name) { return TextOf(Control(w, name)); }
  void set(const QString& name, const QString& text) { SetTextOf(Control(w, name), text); }
  void configure(const QByteArray& numbering) {
    env->writeFile("Velontra.ini", "[" + CurrentKind().numberingSection.toLatin1() + "]\r\n" + numbering);
  }

 private slots:
  void initTestCase_data() { AddDocumentKinds(); }
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    env->ui.clock = QDateTime(QDate(2026, 1, 7), QTime(8, 30));
    w = OpenDocuments("2014");
  }
  void cleanup() { env.reset(); }

  void anEmptyArchiveStartsAtOne() {
    ClickCommand(w, "cmdNuovo");
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(text("txtNumFatt"), QString("1"));
    QCOMPARE(text("txtData"), QString("07/01/2026"));
    QCOMPARE(QApplication::focusWidget(), Control(w, "txtCliente"));
    QCOMPARE(env->readFile(Archive()), QByteArray());  // made empty by the command
    QVERIFY(env->exists(Archive()));
  }

  // The year is today's, whatever the archive's, and only an exact "Sì" adds it.
  void theStartThePositionAndTheYear_data() {
    QTest::addColumn<QByteArray>("year");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("number");
    QTest::newRow("Sì") << QByteArray("S\xEC") << 5 * kDocumentSize << "105/2026";
    QTest::newRow("Sì with blanks") << QByteArray("  S\xEC ") << 5 * kDocumentSize << "105/2026";
    QTest::newRow("No") << QByteArray("No") << 5 * kDocumentSize << "105";
    QTest::newRow("SI") << QByteArray("SI") << 5 * kDocumentSize << "105";
    QTest::newRow("Si") << QByteArray("Si") << 5 * kDocumentSize << "105";
    QTest::newRow("a partial record is no record") << QByteArray("No") << 24181 << "105";
  }
  void theStartThePositionAndTheYear() {
    QFETCH(QByteArray, year);
    QFETCH(int, bytes);
    QFETCH(QString, number);
    configure("Inizio=100\r\nIndicazione Anno Solare=" + year + "\r\n");
    env->writeFile(Archive(), (QuoteArchive(5) + QByteArray(kDocumentSize, 'x')).left(bytes));
    ClickCommand(w, "cmdNuovo");
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(text("txtNumFatt"), number);
    QCOMPARE(TextOf(Control(w, "lblInizio")), QString("100"));
    QCOMPARE(TextOf(Control(w, "lblSolare")), QString::fromLatin1(year).trimmed());
    // Again, without a Save: the same number.
    ClickCommand(w, "cmdNuovo");
    QCOMPARE(text("txtNumFatt"), number);
  }

  // A start that is no whole number of the integer range: the card is emptied, no number and no
  // date, and the access text as an error.
  void aStartThatIsNoWholeNumber_data() {
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("a letter") << QByteArray("1a");
    QTest::newRow("too many digits") << QByteArray("99999999999");
    QTest::newRow("a sign") << QByteArray("-3");
    QTest::newRow("the sum past the integer range") << QByteArray("2147483647");
  }
  void aStartThatIsNoWholeNumber() {
    QFETCH(QByteArray, start);
    configure("Inizio=" + start + "\r\n");
    env->writeFile(Archive(), QuoteArchive(1));
    set("txtCliente", "Rossi");
    set("txtPrezzo03", "4");
    set("txtDitta", "Termo Srl");
    ClickCommand(w, "cmdNuovo");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Error);
    QCOMPARE(env->ui.lastText(), kAccess);
    QCOMPARE(text("txtNumFatt"), QString());
    QCOMPARE(text("txtData"), QString());
    QCOMPARE(text("txtCliente"), QString());
    QCOMPARE(text("txtPrezzo03"), QString());
    QCOMPARE(text("txtDitta"), QString("Termo Srl"));
  }

  // New on a shown quote: the company, the terms and the rate stay, the rest is emptied, page 1
  // shows and the card is new.
  void newKeepsTheCompanyAndTheTerms() {
    env->writeFile(Archive(), DocumentBytes({{"txtNumFatt", "9"}, {"txtCliente", "Rossi"}, {"txtDitta", "Termo"},
                                               {"txtPagamento", "30 gg"}, {"txtBanca", "Banca"},
                                               {"txtIban", "IT60X"}, {"txtPercIva", "22"},
                                               {"txtLibero02", "libero"}, {"txtQuant17", "2"},
                                               {"txtImporto17", "4,00"}, {"chkEs17", "S\xEC"},
                                               {"memImpianto", "Caldaia"}, {"txtTotFattura", "4,00"},
                                               {"chkSaldata", "S\xEC"}}));
    ClickCommand(w, "cmdPrimo");
    QTest::mouseClick(Control<QPushButton>(w, "imgAvanti_A"), Qt::LeftButton);
    ClickCommand(w, "cmdNuovo");
    for (const auto& [control, value] : QList<QPair<QString, QString>>{
             {"txtDitta", "Termo"}, {"txtPagamento", "30 gg"}, {"txtBanca", "Banca"}, {"txtIban", "IT60X"},
             {"txtPercIva", "22"}, {"txtLibero02", "libero"}, {"txtNumFatt", "2"}, {"txtCliente", ""},
             {"txtQuant17", ""}, {"txtImporto17", ""}, {"memImpianto", ""}, {"txtTotFattura", ""},
             {"lblPosizione", ""}})
      QCOMPARE(text(control), value);
    QVERIFY(!Ticked(w, "chkEs17"));
    QVERIFY(!Ticked(w, "chkSaldata"));
    QVERIFY(Control(w, "grpPage01")->isVisible());
    QVERIFY(!Control(w, "grpPage02")->isVisible());
  }

  // An archive that cannot be opened: the card stays as it was.
  void anArchiveThatCannotBeOpened() {
    QVERIFY(QDir(env->dir.path()).mkdir(Archive()));
    set("txtCliente", "Rossi");
    ClickCommand(w, "cmdNuovo");
    QCOMPARE(env->ui.lastKind(), MessageKind::Error);
    QCOMPARE(env->ui.lastText(), kAccess);
    QCOMPARE(text("txtCliente"), QString("Rossi"));
  }
};

VELONTRA_TEST(QuoteNumbering)
#include "tst_QuoteNumbering.moc"
