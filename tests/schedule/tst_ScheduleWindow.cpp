/*
 * Tests of the schedule window, each run on a fresh TestEnv that init builds with its windows and
 * cleanup drops. Controls are driven through press or Click, and any modal dialog they raise is
 * inspected by a handler queued in env->ui.modalHandlers before the control is pressed. Answers to
 * prompts go into env->ui.inputAnswers ahead of the action, and printed jobs land as PDF files in
 * env->ui.printFolder. Each *_data table feeds the slot of the same name through its QFETCH
 * columns.
 */
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include "app/TfrmAvvio.h"
#include "common/CardPrintout.h"
#include "common/ImageControls.h"
#include "schedule/ScheduleExport.h"
#include "tests/schedule/ScheduleFixtures.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestMain.h"

// The schedule window around its card: the printed card, the help, the windows it opens, the
// hints and the way out.
class ScheduleWindow : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // The title and paragraphs of the next help window.
  void expectHelp(QString& title, QStringList& paragraphs) {
    // The handler captures title and paragraphs by reference, so the caller's locals must outlive
    // the dialog; splitting on blank lines turns a text with three blank-line breaks into four
    // paragraphs.
    env->ui.modalHandlers << [&](QDialog* d) {
      title = d->findChild<QLabel*>("lblTitolo")->text();
      paragraphs = d->findChild<QPlainTextEdit*>("txtGuida")->toPlainText().split("\n\n");
    };
  }
  // A ClickLabel is fired through its clicked signal instead of a mouse click; every other widget
  // gets a left click from QTest.
  void press(QWidget* command) {
    if (auto* image = qobject_cast<ClickLabel*>(command))
      emit image->clicked();
    else
      QTest::mouseClick(command, Qt::LeftButton);
  }

 private slots:
  // A fresh environment per test keeps state such as an opened year or an enabled button from
  // passing between rows.
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  void thePrintedCard() {
    OpenYear("2014");
    SetCard("txtGiorno", "05");
    SetCard("txtMese", "Marzo");
    SetCard("txtOreApp", "09");
    SetCard("txtMinutiApp", "30");
    // The client is typed with blanks on either side, and row 2 below expects "Rossi Mario", so
    // the card's value is trimmed.
    SetCard("txtCliente", " Rossi Mario ");
    SetCard("txtGiornoRicontatta", "lunedì");
    const auto rows = CardRowTexts(frmScadenzario, ScheduleCardRows());
    // Fourteen rows, matching the fourteen labels checked in the printed layout further down.
    QCOMPARE(rows.size(), 14);
    QCOMPARE(rows[0], qMakePair(QString("Data scadenza:"), QString("05 Marzo 2014")));
    QCOMPARE(rows[1], qMakePair(QString("Ora appuntamento:"), QString("09:30")));
    QCOMPARE(rows[2].second, QString("Rossi Mario"));
    QCOMPARE(rows[10], qMakePair(QString("Appuntamento confermato:"), QString("No")));
    QCOMPARE(rows[11].second, QString::fromUtf8("lunedì"));  // printed whether or not the box is ticked

    // Answering "1" to the copies prompt gives a single job, so the output is job-1.pdf.
    env->ui.inputAnswers = {QString("1")};
    Click("cmdStampa");
    // The first message shown is the question asked before printing.
    QCOMPARE(env->ui.messages.first().text, QString("Si vuole stampare la presente scheda?"));
    QStringList lines = PdfLayoutText(env->ui.printFolder + "/job-1.pdf").split('\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });  // the page's closing form feed
    // Sixteen lines: the heading, the fourteen labelled rows and the closing line with the print
    // time; on failure the lines joined with '|' show what was found.
    QVERIFY2(lines.size() == 16, qPrintable(lines.join('|')));
    QCOMPARE(lines[0].trimmed(), QString("SCHEDA SCADENZA"));
    const char* labels[] = {"Data scadenza:", "Ora appuntamento:", "Cognome e nome Cliente:", "Ragione Sociale:",
                            "Recapito preferenziale:", "Tipologia impianto:", "Fabbricante e modello:", "Matricola:",
                            "Intervento da effettuare:", "Ubicazione impianto:", "Appuntamento confermato:",
                            "Ricontattare in data:", "Fascia oraria:", "Note:"};
    for (int i = 0; i < 14; ++i) QVERIFY2(lines[i + 1].trimmed().startsWith(labels[i]), qPrintable(lines[i + 1]));
    // The pattern ends with $, so the value must close the line, with any run of blanks between
    // label and value.
    QVERIFY(lines[1].contains(QRegularExpression("Data scadenza:\\s+05 Marzo 2014$")));
    QVERIFY(lines[2].contains(QRegularExpression("Ora appuntamento:\\s+09:30$")));
    QVERIFY(lines[11].contains(QRegularExpression("Appuntamento confermato:\\s+No$")));
    // This exact text depends on the date and time that the test environment supplies.
    QVERIFY(lines[15].contains("Stampa eseguita in data 12/12/2026 alle ore 10:30:00"));
  }

  // Four ways in: the start panel's image, the card's button, and the help button of the two
  // export windows; each row gives the expected title and paragraph count.
  void help_data() {
    QTest::addColumn<QString>("opener");  // how the help is reached
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("paragraphs");
    const QString schedule = "Applicazione Scadenzario Manutenzioni.";
    QTest::newRow("start panel") << "imgGuida" << schedule << 9;
    QTest::newRow("card") << "cmdGuida" << schedule << 9;
    QTest::newRow("a date export") << "month" << "Visualizzazione scadenze manutenzioni." << 5;
    QTest::newRow("the archive export") << "archive"
                                        << "Esportazione archivio scadenzario manutenzioni in Microsoft Excel." << 3;
  }
  void help() {
    QFETCH(QString, opener);
    QFETCH(QString, title);
    QFETCH(int, paragraphs);
    QString shownTitle;
    QStringList shown;
    // The start panel's image is reachable as soon as the window is shown; the other openers need
    // a year opened first.
    if (opener == "imgGuida") {
      frmScadenzario->show();
      expectHelp(shownTitle, shown);
      press(frmScadenzario->control("imgGuida"));
    } else if (opener == "cmdGuida") {
      OpenYear("2014");
      expectHelp(shownTitle, shown);
      Click("cmdGuida");
    } else {
      OpenYear("2014");
      // The export window is parented to the schedule window and destroyed when w leaves scope.
      std::unique_ptr<ExportWindow> w;
      if (opener == "month")
        w = std::make_unique<TfrmExpMensili>(frmScadenzario);
      else
        w = std::make_unique<TfrmExpScadenzario>(frmScadenzario);
      w->show();
      expectHelp(shownTitle, shown);
      press(w->control("cmdGuida"));
    }
    QCOMPARE(shownTitle, title);
    QCOMPARE(shown.size(), paragraphs);
    // Every paragraph must be longer than 40 characters, hold no single line break and end with a
    // full stop, so a paragraph split by stray wrapping fails here.
    for (const QString& p : shown) QVERIFY2(p.size() > 40 && !p.contains('\n') && p.endsWith('.'), qPrintable(p));
  }

  // Each opener shows its window, owned by the schedule and freed after; only the search is
  // given a marker.
  void openers_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("marker");
    QTest::newRow("day") << "btnGiorno" << "frmExpGiornaliere" << "";
    QTest::newRow("month") << "btnMese" << "frmExpMensili" << "";
    QTest::newRow("imminent") << "btnOK" << "frmExpImminenti" << "";
    QTest::newRow("export") << "cmdEsporta" << "frmExpScadenzario" << "";
    QTest::newRow("search") << "cmdTrova" << "frmTrovaScadenzario" << "Scadenzario";
    QTest::newRow("confirmed") << "cmdConfermati" << "frmConfermati" << "";
    QTest::newRow("unconfirmed") << "cmdNonConfermati" << "frmNonConfermati" << "";
    QTest::newRow("call back") << "cmdRicontatta" << "frmRichiama" << "";
  }
  void openers() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QString, marker);
    frmScadenzario->show();
    // Commands named cmd sit on the card, which appears only after a year is opened; btn commands
    // sit on the start panel.
    if (command.startsWith("cmd")) OpenYear("2014");
    // btnOK starts disabled, as bothExitsReturnToTheMainMenu checks, so it is enabled by hand for
    // the "imminent" row.
    frmScadenzario->control("btnOK")->setEnabled(true);
    QWidget* owner = nullptr;
    QString given;
    // Assigning replaces any queued handlers; the handler records the dialog's parent and the
    // lblMemory text when that label exists, leaving given empty otherwise.
    env->ui.modalHandlers = {[&](QDialog* d) {
      owner = d->parentWidget();
      if (auto* memory = d->findChild<QLabel*>("lblMemory")) given = memory->text();
    }};
    press(frmScadenzario->control(command));
    // Exactly one modal, and it is the named window.
    QCOMPARE(env->ui.modalsShown, QStringList{window});
    QCOMPARE(owner, frmScadenzario);
    QCOMPARE(given, marker);
    // No dialog remains a child after closing, so the schedule window frees what it opened.
    QVERIFY(frmScadenzario->findChildren<QDialog*>().isEmpty());
  }

  void hints_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("hint");
    const char* const hints[][2] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdImporta", "Importa i dati del Cliente dall'archivio anagrafico."},
        {"cmdRicontatta", "Visualizza l'elenco dei Clienti da ricontattare."},
        {"cmdConfermati", "Visualizza il riepilogo degli appuntamenti confermati."},
        {"cmdNonConfermati", "Visualizza il riepilogo degli appuntamenti non confermati."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
    };
    // The command name also serves as the row name.
    for (const auto& [command, hint] : hints) QTest::newRow(command) << command << QString(hint);
  }
  void hints() {
    QFETCH(QString, command);
    QFETCH(QString, hint);
    OpenYear("2014");
    auto* info = frmScadenzario->control<QLabel>("panInfo");
    // The enter event is sent straight to the control, so no real cursor movement is needed.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(frmScadenzario->control(command), &enter);
    QCOMPARE(info->text(), hint);
    // The card's panel around the sections is background: the hint goes.
    QWidget* panel = frmScadenzario->control("panContainer");
    const QPointF empty(2, 2);
    // Point (2,2) of the container must hold no child, so the move below lands on the panel itself
    // and not on a section.
    QVERIFY(!panel->childAt(empty.toPoint()));
    QMouseEvent over(QEvent::MouseMove, empty, panel->mapToGlobal(empty), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &over);
    QCOMPARE(info->text(), QString());
  }

  void bothExitsReturnToTheMainMenu_data() {
    QTest::addColumn<QString>("exit");
    QTest::newRow("start panel") << "imgEsci";
    QTest::newRow("card") << "cmdEsci";
  }
  void bothExitsReturnToTheMainMenu() {
    QFETCH(QString, exit);
    // Checked before the window is shown.
    QVERIFY(!frmScadenzario->control("btnOK")->isEnabled());  // until a check finds a due appointment
    frmScadenzario->show();
    // The card's exit needs a year opened so that the card is on screen.
    if (exit == "cmdEsci") OpenYear("2014");
    press(frmScadenzario->control(exit));
    QVERIFY(!frmScadenzario->isVisible());
    QVERIFY(frmAvvio->isVisible());
    QCOMPARE(frmScadenzario->windowTitle(), QString(" Velontra Pro - Scadenzario Manutenzioni"));
    // isVisibleTo is used because the schedule window itself is hidden after exit; the start panel
    // is restored and the card container hidden.
    QVERIFY(frmScadenzario->control("panAvvio")->isVisibleTo(frmScadenzario));
    QVERIFY(!frmScadenzario->control("panContainer")->isVisibleTo(frmScadenzario));
  }
};

VELONTRA_TEST(ScheduleWindow)
#include "tst_ScheduleWindow.moc"
