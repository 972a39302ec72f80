#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "documents/DocumentEditor.h"
#include "documents/TfrmImportaPreventivi.h"
#include "tests/documents/ToolFixtures.h"
#include "tests/support/PdfText.h"
#include "tests/support/SearchDriving.h"
#include "tests/support/TestMain.h"

namespace {
QWidget* Receipts() { return WindowSet::find(QStringLiteral("frmRicevute")); }

// The quote of 2013: two rows, the second exempt, and totals that its rows do not give.
QByteArray Quote2013(const QByteArray& client = "Bianchi Luca") {
  return DocumentBytes({{"txtNumFatt", "12"},        {"txtData", "10/10/2013"},      {"txtCliente", client},
                        {"txtPercIva", "22"},        {"txtQuant01", "1"},            {"txtPrezzo01", "100,00"},
                        {"txtQuant02", "1"},         {"txtPrezzo02", "50,00"},       {"chkEs02", "S\xEC"},
                        {"txtTotImponibile", "1,00"}, {"txtTotImposta", "2,00"},     {"txtTotIva", "3,00"},
                        {"txtTotEsente", "4,00"},    {"txtTotFattura", "999,99"},    {"chkSaldata", "S\xEC"}});
}

const QString kLine2013 = QStringLiteral("Prev. n. 12 del 10/10/2013") + QString(8, ' ') +
                          QStringLiteral("  Cliente: Bianchi Luca") + QString(23, ' ') + QStringLiteral("  P.I. ") +
                          QString(11, ' ') + QStringLiteral("  Rif. ") + QString(40, ' ') +
                          QStringLiteral("  TOTALE: 999,99");
const QString kYearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
}  // namespace

// The import of a stored quote into a receipt: the year page, the quote search on that year,
// and the copy of the quote chosen into the editor its marker names.
class QuoteImport : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  static QString text(QWidget* w, const QString& name) { return TextOf(Control(w, name)); }

  // Opens `year` on the import's year page and searches it with every criterion blank.
  static void openAndSearch(SearchWindow* s, const QString& year) {
    SetTextOf(s->control("txtAnno"), year);
    QTest::mouseClick(s->control<QPushButton>("btnApri"), Qt::LeftButton);
    RunSearch(s);
  }

  // Runs the import from the receipt editor's command, with `act` on the window.
  void runImport(QWidget* editor, const std::function<void(SearchWindow*)>& act) {
    RunTool(*env, editor, "cmdImporta", [&](QDialog* d) {
      auto* s = qobject_cast<SearchWindow*>(d);
      QVERIFY(s);
      act(s);
    });
  }

  // An import window told `marker`, over the receipt editor, searching 2013 and choosing its
  // first line.
  void importWithMarker(QWidget* editor, const QString& marker) {
    auto window = std::make_unique<TfrmImportaPreventivi>(editor);
    Control<QLabel>(window.get(), "lblMemory")->setText(marker);
    bool closed = false;
    env->ui.modalHandlers = {[&](QDialog* d) {
      auto* s = static_cast<SearchWindow*>(d);
      openAndSearch(s, "2013");
      DoubleClickRow(s, 0);
      closed = !s->isVisible();
    }};
    window->showModal();
    QVERIFY(closed);
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    env->ui.clock = QDateTime(QDate(2014, 6, 9), QTime(11, 0));
  }
  void cleanup() { env.reset(); }

  // A new receipt or invoice takes the quote of 2013 but its number, date and paid flag; the
  // stored totals show until Print calculates, which the page and the saved record then hold.
  void aQuoteBecomesANewDocument_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("archive");
    QTest::newRow("ricevute") << "frmRicevute" << "2014.ric";
    QTest::newRow("fatture") << "frmFatture" << "2014.fat";
  }
  void aQuoteBecomesANewDocument() {
    QFETCH(QString, editor);
    QFETCH(QString, archive);
    env->writeFile("2013.pre", Quote2013());
    QWidget* w = OpenDocumentEditor(WindowSet::find(editor), "2014");
    ClickCommand(w, "cmdNuovo");
    QCOMPARE(text(w, "txtNumFatt"), QString("1"));
    SetTextOf(Control(w, "txtDesc03"), "X");
    QString caption;
    QStringList lines;
    runImport(w, [&](SearchWindow* s) {
      caption = s->windowTitle();
      openAndSearch(s, "2013");
      lines = s->lines();
      DoubleClickRow(s, 0);
      QVERIFY(!s->isVisible());
    });
    QCOMPARE(caption, QString(" Importa dati da preventivo in archivio"));
    QCOMPARE(lines, QStringList{kLine2013});
    QCOMPARE(text(w, "txtNumFatt"), QString("1"));
    QCOMPARE(text(w, "txtData"), QString("09/06/2014"));
    QVERIFY(!Ticked(w, "chkSaldata"));
    QCOMPARE(text(w, "lblPosizione"), QString());
    QCOMPARE(text(w, "txtCliente"), QString("Bianchi Luca"));
    QVERIFY(Ticked(w, "chkEs02"));
    QCOMPARE(text(w, "txtDesc03"), QString());
    QCOMPARE(text(w, "txtImporto01"), QString());
    const QStringList stale{"1,00", "2,00", "3,00", "4,00", "999,99"};
    for (int i = 0; i < kTotals.size(); ++i) QCOMPARE(text(w, kTotals[i]), stale[i]);
    QVERIFY(env->ui.messages.isEmpty());

    RunTool(*env, w, "cmdStampa", [](QDialog* d) { QTest::mouseClick(Control<QPushButton>(d, "btnStampa"), Qt::LeftButton); });
    const QStringList computed{"100,00", "22,00", "122,00", "50,00", "172,00"};
    for (int i = 0; i < kTotals.size(); ++i) QCOMPARE(text(w, kTotals[i]), computed[i]);
    QCOMPARE(env->ui.printFiles.size(), 1);
    const QString page = PdfLayoutText(env->ui.printFiles[0]);
    for (const QString& figure : computed) QVERIFY2(page.contains(figure), qPrintable(figure));
    QVERIFY(!page.contains("999,99"));

    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kInserted);
    const QByteArray file = env->readFile(archive);
    QCOMPARE(file.size(), kDocumentSize);
    QCOMPARE(StoredText(file, 1, "txtNumFatt"), QByteArray("1"));
    QCOMPARE(StoredText(file, 1, "txtCliente"), QByteArray("Bianchi Luca"));
    for (int i = 0; i < kTotals.size(); ++i) QCOMPARE(StoredText(file, 1, kTotals[i]), computed[i].toLatin1());
    QCOMPARE(file.mid(DocumentFieldOf("chkSaldata").offset, 3), QByteArray("\x02No"));
    QCOMPARE(env->readFile("2013.pre"), Quote2013());
  }

  // The year page: the current year, digits only and four at most, Enter to Apri, no search yet;
  // Apri goes on to the criteria, which never lead back.
  void theYearPageComesFirst() {
    QWidget* w = OpenDocumentEditor(Receipts(), "2014");
    QString year, typed;
    bool cercaEnabled = true, criteriaShown = true, enterToApri = false, pages = false;
    runImport(w, [&](SearchWindow* s) {
      auto* txtAnno = s->control<QLineEdit>("txtAnno");
      year = txtAnno->text();
      criteriaShown = s->control("panAvvio")->isVisible();
      cercaEnabled = s->control("btnCercaAnno")->isEnabled();
      QVERIFY(s->control("panAnno")->isVisible());
      QCOMPARE(QApplication::focusWidget(), txtAnno);
      txtAnno->clear();
      QTest::keyClicks(txtAnno, "2a0/1.35");
      typed = txtAnno->text();
      QTest::keyClick(txtAnno, Qt::Key_Return);
      enterToApri = QApplication::focusWidget() == s->control("btnApri");
      QTest::mouseClick(s->control<QPushButton>("btnApri"), Qt::LeftButton);
      pages = !s->control("panAnno")->isVisible() && s->control("panAvvio")->isVisible() &&
              !s->control("panContainer")->isVisible() && QApplication::focusWidget() == s->control("txtNumFatt");
    });
    QCOMPARE(year, QString("2014"));
    QCOMPARE(typed, QString("2013"));
    QVERIFY(!cercaEnabled);
    QVERIFY(!criteriaShown);
    QVERIFY(enterToApri);
    QVERIFY(pages);
    QVERIFY(env->ui.messages.isEmpty());
    QVERIFY(!env->exists("2013.pre"));
  }

  // Each opening of the import starts on this year, selected in the box with the focus: the
  // year typed with no click replaces it, and Enter, Enter opens that year's quotes.
  void theYearTypedIsTheYearOpened_data() {
    QTest::addColumn<QString>("editor");
    QTest::newRow("receipts") << "frmRicevute";
    QTest::newRow("invoices") << "frmFatture";
  }
  void theYearTypedIsTheYearOpened() {
    QFETCH(QString, editor);
    QWidget* w = OpenDocumentEditor(WindowSet::find(editor), "2014");
    for (const QString year : {"2013", "2012"}) {
      QString selected, file;
      runImport(w, [&](SearchWindow* s) {
        QCOMPARE(QApplication::focusWidget(), s->control("txtAnno"));
        selected = s->control<QLineEdit>("txtAnno")->selectedText();
        QTest::keyClicks(QApplication::focusWidget(), year);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        file = TextOf(s->control("lblFile"));
      });
      QCOMPARE(selected, QString("2014"));
      QCOMPARE(file, env->path(year + ".pre"));
    }
  }

  // A year that is not four digits, typed short or pasted, is refused: the warning, the year page
  // with the focus, no path and no file.
  void aYearOfOtherThanFourDigitsIsRefused_data() {
    QTest::addColumn<QString>("year");
    QTest::newRow("three digits") << "201";
    QTest::newRow("a letter") << "20a4";
    QTest::newRow("a path") << "../x";
    QTest::newRow("empty") << "";
  }
  void aYearOfOtherThanFourDigitsIsRefused() {
    QFETCH(QString, year);
    QWidget* w = OpenDocumentEditor(Receipts(), "2014");
    QString file;
    bool stays = false;
    runImport(w, [&](SearchWindow* s) {
      s->control<QLineEdit>("txtAnno")->setText(year);
      QTest::mouseClick(s->control<QPushButton>("btnApri"), Qt::LeftButton);
      file = s->control<QLabel>("lblFile")->text();
      stays = s->control("panAnno")->isVisible() && !s->control("panAvvio")->isVisible() &&
              s->focusWidget() == s->control("txtAnno");
    });
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), kYearWarning);
    QVERIFY(stays);
    QCOMPARE(file, QString());
    QCOMPARE(QDir(env->path("")).entryList({"*.pre"}, QDir::Files), QStringList());
    QVERIFY(!QDir(env->path("..")).exists("x.pre"));
  }

  // A year without quotes leaves its empty archive and an empty list; a partial record at the end
  // of an archive is no quote and no failure.
  void theArchiveReadsWholeQuotesOnly_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("no archive") << "2012" << QByteArray() << QStringList();
    QTest::newRow("a partial record") << "2013" << Quote2013() + QByteArray(100, 'x') << QStringList{kLine2013};
  }
  void theArchiveReadsWholeQuotesOnly() {
    QFETCH(QString, year);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    if (!bytes.isEmpty()) env->writeFile(year + ".pre", bytes);
    QWidget* w = OpenDocumentEditor(Receipts(), "2014");
    QStringList listed;
    QString count;
    runImport(w, [&](SearchWindow* s) {
      openAndSearch(s, year);
      listed = s->lines();
      count = s->control<QLabel>("lblTrovate")->text();
    });
    QCOMPARE(listed, lines);
    QCOMPARE(count, QString("Il presente elenco contiene %1 schede.").arg(lines.size()));
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(env->readFile(year + ".pre"), bytes);
  }

  // A year's archive that cannot be read: the access text, and the criteria stay as typed.
  void anArchiveThatCannotBeReadKeepsTheCriteria() {
    QVERIFY(QDir(env->path("")).mkdir("2013.pre"));
    QWidget* w = OpenDocumentEditor(Receipts(), "2014");
    bool criteriaShown = false, listShown = true;
    QString client;
    runImport(w, [&](SearchWindow* s) {
      SetTextOf(s->control("txtAnno"), "2013");
      QTest::mouseClick(s->control<QPushButton>("btnApri"), Qt::LeftButton);
      RunSearch(s, {{"txtCliente", "Rossi"}});
      criteriaShown = s->control("panAvvio")->isVisible();
      listShown = s->control("panContainer")->isVisible();
      client = s->control<QLineEdit>("txtCliente")->text();
    });
    QCOMPARE(env->ui.lastText(), kAccess);
    QVERIFY(criteriaShown);
    QVERIFY(!listShown);
    QCOMPARE(client, QString("Rossi"));
  }

  // A quote cut from the archive or changed since the search is not copied: the access text, the
  // window closed, the editor as it was.
  void aQuoteGoneSinceTheSearchIsNotCopied_data() {
    QTest::addColumn<QByteArray>("archive");
    QTest::newRow("cut") << QByteArray(3000, '\0');
    QTest::newRow("another quote in its place") << Quote2013("Verdi Anna");
  }
  void aQuoteGoneSinceTheSearchIsNotCopied() {
    QFETCH(QByteArray, archive);
    env->writeFile("2013.pre", Quote2013());
    QWidget* w = OpenDocumentEditor(Receipts(), "2014");
    SetTextOf(Control(w, "txtCliente"), "Rossi");
    bool closed = false;
    runImport(w, [&](SearchWindow* s) {
      openAndSearch(s, "2013");
      env->writeFile("2013.pre", archive);
      DoubleClickRow(s, 0);
      closed = !s->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(env->ui.lastText(), kAccess);
    QCOMPARE(text(w, "txtCliente"), QString("Rossi"));
    QCOMPARE(text(w, "txtTotFattura"), QString());
    QVERIFY(!Ticked(w, "chkEs02"));
  }

  // The marker names the editor exactly, trimmed: another marker copies nothing anywhere, and
  // the invoices' marker never writes the receipt editor.
  void theMarkerNamesTheEditor_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("copied");
    QTest::newRow("receipts") << "ricevute" << true;
    QTest::newRow("receipts, blanks around") << " ricevute " << true;
    QTest::newRow("capital") << "Ricevute" << false;
    QTest::newRow("invoices") << "fatture" << false;
    QTest::newRow("quotes") << "preventivi" << false;
  }
  void theMarkerNamesTheEditor() {
    QFETCH(QString, marker);
    QFETCH(bool, copied);
    env->writeFile("2013.pre", Quote2013());
    QWidget* w = OpenDocumentEditor(Receipts(), "2014");
    importWithMarker(w, marker);
    QCOMPARE(text(w, "txtCliente"), copied ? QString("Bianchi Luca") : QString());
    QCOMPARE(text(w, "txtTotFattura"), copied ? QString("999,99") : QString());
    QCOMPARE(text(QuoteEditor(), "txtCliente"), QString());
    QVERIFY(env->ui.messages.isEmpty());
  }

  // Onto a stored receipt: its number, date, paid flag and position stay, so does the page of
  // rows shown; every row is written, a box whose flag reads neither Sì nor No keeps its tick.
  // Save then overwrites the receipt.
  void aStoredReceiptKeepsItsOwnAndSaveOverwritesIt() {
    env->writeFile("2014.ric",
                   DocumentBytes({{"txtNumFatt", "5"}, {"txtData", "01/02/2014"}, {"txtCliente", "Rossi"},
                                  {"txtQuant30", "9"}, {"txtDesc30", "Resto"}, {"chkEs01", "S\xEC"},
                                  {"chkEs03", "S\xEC"}, {"chkSaldata", "S\xEC"}}));
    env->writeFile("2013.pre", Quote2013().replace(DocumentFieldOf("chkEs01").offset, 3, QByteArray(3, '\0')));
    auto* w = static_cast<DocumentEditor*>(OpenDocumentEditor(Receipts(), "2014"));
    ClickCommand(w, "cmdPrimo");
    w->showPage(2);
    importWithMarker(w, "ricevute");
    QCOMPARE(text(w, "txtNumFatt"), QString("5"));
    QCOMPARE(text(w, "txtData"), QString("01/02/2014"));
    QVERIFY(Ticked(w, "chkSaldata"));
    QCOMPARE(text(w, "lblPosizione"), QString("1"));
    QCOMPARE(w->shownPage(), 2);
    QVERIFY(Ticked(w, "chkEs01"));
    QVERIFY(Ticked(w, "chkEs02"));
    QVERIFY(!Ticked(w, "chkEs03"));
    QCOMPARE(text(w, "txtQuant30"), QString());
    QCOMPARE(text(w, "txtDesc30"), QString());
    QCOMPARE(text(w, "txtCliente"), QString("Bianchi Luca"));

    ClickCommand(w, "cmdSalva");
    const QByteArray file = env->readFile("2014.ric");
    QCOMPARE(file.size(), kDocumentSize);
    QCOMPARE(StoredText(file, 1, "txtNumFatt"), QByteArray("5"));
    QCOMPARE(StoredText(file, 1, "txtCliente"), QByteArray("Bianchi Luca"));
    QCOMPARE(StoredText(file, 1, "chkSaldata"), QByteArray("S\xEC"));
    // The kept tick makes the first row exempt too.
    QCOMPARE(StoredText(file, 1, "txtTotEsente"), QByteArray("150,00"));
    QCOMPARE(StoredText(file, 1, "txtTotFattura"), QByteArray("150,00"));
  }
};

VELONTRA_TEST(QuoteImport)
#include "tst_QuoteImport.moc"
