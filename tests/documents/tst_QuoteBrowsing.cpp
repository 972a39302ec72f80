/*
 * Drives the quote editor's four moves through the archive, its Apri button and its closing, on
 * archives written by the fixtures. It checks what each step leaves on the card, in the messages
 * and on disk. Each test runs once per document kind and starts from a fresh TestEnv. Most tests
 * open the card through OpenDocuments; those about the start panel and closing use
 * DocumentEditorWindow and ShowActive. The configuration file is read when the editor is shown and
 * rewritten on closing, with unrelated sections kept ahead of the company section.
 */
#include <QDir>
#include <QLabel>
#include <QTest>

#include "common/FileFaults.h"
#include "tests/documents/DocumentFixtures.h"
#include "tests/support/TestMain.h"

namespace {
// Marks a row of theMoves that expects no message at all.
constexpr int kNone = -1;
}

// Opening a year, the four moves through the archive, and the issuing company kept in the
// configuration file.
class QuoteBrowsing : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  QString text(const QString& name) { return TextOf(Control(w, name)); }
  void set(const QString& name, const QString& text) { SetTextOf(Control(w, name), text); }

 private slots:
  void initTestCase_data() { AddDocumentKinds(); }
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  // Where each move leaves the card: the quote it shows (0: none), the position and the message.
  void theMoves_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("kind");
    const int info = int(MessageKind::Information);
    // How to read the rows: shown is the position before the move ("" means a new card), and
    // record is the quote the card must then hold, or 0 when the move must leave the card alone.
    // Previous on quote 1 and next on the last quote stay put. On a new card, both previous and
    // next go to quote 1.
    QTest::newRow("first") << "cmdPrimo" << "2" << 3 << 1 << "1" << kNone;
    QTest::newRow("first on a new card") << "cmdPrimo" << "" << 3 << 1 << "1" << kNone;
    QTest::newRow("last") << "cmdUltimo" << "1" << 3 << 3 << "3" << kNone;
    QTest::newRow("previous on quote 1") << "cmdIndietro" << "1" << 3 << 0 << "1" << kNone;
    QTest::newRow("previous on a new card") << "cmdIndietro" << "" << 3 << 1 << "1" << kNone;
    QTest::newRow("previous on quote 2") << "cmdIndietro" << "2" << 3 << 1 << "1" << kNone;
    QTest::newRow("previous on quote 3") << "cmdIndietro" << "3" << 3 << 2 << "2" << kNone;
    QTest::newRow("next on a new card") << "cmdAvanti" << "" << 3 << 1 << "1" << kNone;
    QTest::newRow("next on quote 1") << "cmdAvanti" << "1" << 3 << 2 << "2" << kNone;
    QTest::newRow("next on the last") << "cmdAvanti" << "3" << 3 << 0 << "3" << kNone;
    QTest::newRow("first, empty archive") << "cmdPrimo" << "2" << 0 << 0 << "2" << info;
    QTest::newRow("last, empty archive") << "cmdUltimo" << "2" << 0 << 0 << "2" << info;
    QTest::newRow("previous, empty archive") << "cmdIndietro" << "2" << 0 << 0 << "2" << info;
    // On an empty archive every move only informs. Next also empties the position, while the other
    // moves leave it as it was.
    QTest::newRow("next, empty archive") << "cmdAvanti" << "2" << 0 << 0 << "" << info;
    QTest::newRow("next on a new card, empty archive") << "cmdAvanti" << "" << 0 << 0 << "" << info;
  }
  void theMoves() {
    QFETCH(QString, command);
    QFETCH(QString, shown);
    QFETCH(int, records);
    QFETCH(int, record);
    QFETCH(QString, after);
    QFETCH(int, kind);
    w = OpenDocuments();
    // The archive is written after the editor opened, so the move must read it from disk at the
    // time it runs.
    env->writeFile(Archive(), QuoteArchive(records));
    set("lblPosizione", shown);
    set("txtNumFatt", "card");
    ClickCommand(w, command);
    if (kind == kNone) {
      QVERIFY2(env->ui.messages.isEmpty(), qPrintable(env->ui.lastText()));
    } else {
      QCOMPARE(env->ui.messages.size(), 1);
      QCOMPARE(int(env->ui.lastKind()), kind);
      QCOMPARE(env->ui.lastText(), kEmpty);
    }
    QCOMPARE(text("lblPosizione"), after);
    // Quote n of QuoteArchive shows "Q" followed by n, and "card" marks a card the move did not
    // load.
    QCOMPARE(text("txtNumFatt"), record ? "Q" + QString::number(record) : QString("card"));
    // No move writes to the archive.
    QCOMPARE(env->readFile(Archive()), QuoteArchive(records));
  }

  // A missing archive is made empty by the move; no other file is made.
  void aMoveMakesAMissingArchive() {
    w = OpenDocuments();
    ClickCommand(w, "cmdUltimo");
    QCOMPARE(env->ui.lastText(), kEmpty);
    QVERIFY(env->exists(Archive()));
    // Only the archive is created; no configuration file exists in the folder at this point.
    QCOMPARE(QDir(env->dir.path()).entryList(QDir::Files), QStringList{Archive()});
  }

  // The card shows the record alone: every text trimmed, the amounts and totals as stored, a
  // flag neither Sì nor No unticked; the page and the focus stay.
  void aLoadedQuoteShowsTheRecordAlone() {
    w = OpenDocuments();
    QByteArray record = DocumentBytes({{"txtNumFatt", " 12 "}, {"txtCliente", "Rossi\t"}, {"txtQuant07", "3"},
                                       {"txtPrezzo07", "1"}, {"txtImporto07", "99,00"},
                                       {"txtTotFattura", "1,00"}, {"memModello", "RS 35"},
                                       {"txtDesc30", QByteArray(55, 'd')}});
    // Both flag fields are overwritten in place at their offsets, so the record holds flag bytes
    // the card must not take as ticked.
    record.replace(DocumentFieldOf("chkSaldata").offset, 3, QByteArray(3, '\0'));
    record.replace(DocumentFieldOf("chkEs07").offset, 3, QByteArray("\x02xx", 3));
    env->writeFile(Archive(), record);
    Control<QCheckBox>(w, "chkSaldata")->setChecked(true);
    Control<QCheckBox>(w, "chkEs07")->setChecked(true);
    set("txtNote", "typed");
    // Moving to the second page and noting the focus first lets the end of the test show that
    // loading keeps both.
    QTest::mouseClick(Control<QPushButton>(w, "imgAvanti_A"), Qt::LeftButton);
    QWidget* focus = QApplication::focusWidget();
    ClickCommand(w, "cmdAvanti");
    QCOMPARE(text("txtNumFatt"), QString("12"));
    QCOMPARE(text("txtCliente"), QString("Rossi"));
    QCOMPARE(text("txtImporto07"), QString("99,00"));
    QCOMPARE(text("txtTotFattura"), QString("1,00"));
    QCOMPARE(text("memModello"), QString("RS 35"));
    QCOMPARE(text("txtDesc30"), QString(55, 'd'));
    // The record holds no note, so the typed note must go: loading replaces every field, not only
    // the filled ones.
    QCOMPARE(text("txtNote"), QString());
    QVERIFY(!Ticked(w, "chkSaldata"));
    QVERIFY(!Ticked(w, "chkEs07"));
    QVERIFY(Control(w, "grpPage02")->isVisible());
    QCOMPARE(QApplication::focusWidget(), focus);
  }

  // A record that cannot be read whole changes neither the card nor the position.
  void aFailedReadChangesNothing() {
    w = OpenDocuments();
    env->writeFile(Archive(), QuoteArchive(2));
    // Quote 1 is loaded first, so there is a position and a card for the failed read to leave
    // untouched.
    ClickCommand(w, "cmdPrimo");
    FileFaults::fail(env->path(Archive()), FileOp::Read);
    ClickCommand(w, "cmdAvanti");
    QCOMPARE(env->ui.lastKind(), MessageKind::Error);
    QCOMPARE(env->ui.lastText(), kAccess);
    QCOMPARE(text("lblPosizione"), QString("1"));
    QCOMPARE(text("txtNumFatt"), QString("Q1"));
  }

  // Apri takes four digits only, and makes no file.
  void opening_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("opens");
    // Only exactly four digits open the archive. Blanks are not trimmed, and a path is refused
    // before any file is touched.
    QTest::newRow("three digits") << "201" << false;
    QTest::newRow("a path") << "../x" << false;
    QTest::newRow("a letter") << "20a4" << false;
    QTest::newRow("blanks") << " 201" << false;
    QTest::newRow("2014") << "2014" << true;
  }
  void opening() {
    QFETCH(QString, year);
    QFETCH(bool, opens);
    w = DocumentEditorWindow();
    ShowActive(w);
    SetFieldText(Control(w, "txtAnno"), year);
    QTest::mouseClick(Control<QPushButton>(w, "btnApri"), Qt::LeftButton);
    // Either the card or the start panel is visible, never both.
    QCOMPARE(Control(w, "panContainer")->isVisible(), opens);
    QCOMPARE(Control(w, "panAvvio")->isVisible(), !opens);
    QVERIFY(QDir(env->dir.path()).entryList(QDir::Files).isEmpty());
    if (!opens) {
      QCOMPARE(env->ui.messages.size(), 1);
      QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
      QCOMPARE(env->ui.lastText(), QString("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
      QCOMPARE(QApplication::focusWidget(), Control(w, "txtAnno"));
      QCOMPARE(w->windowTitle(), CurrentKind().caption);
      return;
    }
    QVERIFY(env->ui.messages.isEmpty());
    // The card names the archive file it opened, and the title gains the year.
    QCOMPARE(TextOf(Control(w, "lblFile")), env->path(Archive()));
    QCOMPARE(w->windowTitle(), CurrentKind().caption + " anno 2014");
    QCOMPARE(QApplication::focusWidget(), Control(w, "txtCliente"));
    QCOMPARE(TextOf(Control(w, "txtTotFattura")), QString());
  }

  // Shown, the editor reads the company from the configuration file; closed, it writes back
  // what the card shows in one go, the company of a quote shown included, and goes back to the
  // main menu.
  void theCompanyIsKeptInTheConfigurationFile() {
    env->writeFile("Velontra.ini", "[Altro]\r\nChiave=1\r\n[Ditta Emittente]\r\nNome=Termo Srl\r\nIban=IT60\r\n"
                                   "Aliquota Iva=22\r\n");
    w = OpenDocuments();
    QCOMPARE(text("txtDitta"), QString("Termo Srl"));
    QCOMPARE(text("txtPercIva"), QString("22"));
    QCOMPARE(text("txtIban"), QString("IT60"));
    // The quote loaded below carries a company different from the one in the configuration file,
    // so the file written on closing shows what the card held last.
    env->writeFile(Archive(), DocumentBytes({{"txtDitta", "Idraulica Rossi"}, {"txtProvDitta", "MI"},
                                               {"txtPercIva", "10"}, {"txtCliente", "Bianchi"}}));
    ClickCommand(w, "cmdUltimo");
    set("txtLibero01", " riga\r\nsu due ");
    // On closing, the free field typed above is written trimmed, with each of its two line-break
    // characters turned into a blank: this gives "riga  su due".
    ClickCommand(w, "cmdEsci");
    QVERIFY(!w->isVisible());
    QVERIFY(WindowSet::find("frmAvvio")->isVisible());
    // The unrelated section is kept as it was. The company section is rewritten in a fixed key
    // order, with empty values for the fields the quote left blank, such as Iban.
    QCOMPARE(env->readFile("Velontra.ini"),
             QByteArray("[Altro]\r\nChiave=1\r\n[Ditta Emittente]\r\nNome=Idraulica Rossi\r\nIban=\r\n"
                        "Aliquota Iva=10\r\nIndirizzo=\r\nCAP=\r\nComune=\r\nProvincia=MI\r\nPartita IVA=\r\n"
                        "Codice Fiscale=\r\nCampo Libero 1=riga  su due\r\nCampo Libero 2=\r\nPagamento=\r\n"
                        "Banca Appoggio=\r\n"));
  }

  void aFirstCloseWritesThirteenEmptyKeys() {
    w = DocumentEditorWindow();
    ShowActive(w);
    w->close();
    QByteArray expected = "[Ditta Emittente]\r\n";
    // No configuration file exists yet, so closing writes the company section alone: each key of
    // kCompanyKeys in order, with an empty value.
    for (const auto& [key, control] : kCompanyKeys) expected += key.toLatin1() + "=\r\n";
    QCOMPARE(env->readFile("Velontra.ini"), expected);
  }

  // A configuration file that cannot be written: the general error, and still the main menu.
  void aConfigurationFileThatCannotBeWritten() {
    w = DocumentEditorWindow();
    ShowActive(w);
    // Even with renames of the configuration file failing, closing still reaches the main menu and
    // leaves no file behind.
    FileFaults::fail("Velontra.ini", FileOp::Rename);
    w->close();
    QCOMPARE(env->ui.lastKind(), MessageKind::Error);
    QCOMPARE(env->ui.lastText(), kUnexpected);
    QVERIFY(!w->isVisible());
    QVERIFY(WindowSet::find("frmAvvio")->isVisible());
    QVERIFY(!env->exists("Velontra.ini"));
  }

  // Shown again, the editor starts over: the start panel, this year, an empty card.
  void showingAgainStartsOver() {
    // The clock sets the year that the start panel proposes on the next showing.
    env->ui.clock = QDateTime(QDate(2025, 6, 1), QTime(9, 0));
    env->writeFile(Archive(), QuoteArchive(2));
    w = OpenDocuments();
    ClickCommand(w, "cmdUltimo");
    // This leaves the card on its second page, so the last check shows that showing again returns
    // to the first page.
    QTest::mouseClick(Control<QPushButton>(w, "imgAvanti_A"), Qt::LeftButton);
    ClickCommand(w, "cmdEsci");
    ShowActive(w);
    QVERIFY(Control(w, "panAvvio")->isVisible());
    QVERIFY(!Control(w, "panContainer")->isVisible());
    QCOMPARE(text("txtAnno"), QString("2025"));
    QCOMPARE(QApplication::focusWidget(), Control(w, "txtAnno"));
    QCOMPARE(w->windowTitle(), CurrentKind().caption);
    QCOMPARE(text("lblPosizione"), QString());
    QCOMPARE(text("txtNumFatt"), QString());
    QVERIFY(Control(w, "grpPage01")->isHidden() == false);
  }
};

VELONTRA_TEST(QuoteBrowsing)
#include "tst_QuoteBrowsing.moc"
