/*
 * Tests how the article editor's command buttons hand work to the browser, the help and attachment
 * dialogs, the card printout and the hint label. A test environment records what would leave the
 * application: opened addresses, shell commands, messages and their answers, modal dialogs and
 * print files. `init` builds a fresh editor before every test function and every data row, and
 * `cleanup` drops it, so each run starts with an empty record. A dialog is driven by a handler
 * queued in `env->ui.modalHandlers` before the click that opens it, and that handler runs while
 * the dialog is modal.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/CardPrintout.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"
#include "tests/warehouse/ArticleFixtures.h"

// The article editor's commands that hand over to other windows or the browser: web search,
// help, attachments, card print, and the hints of every command.
class ArticleEditorCommands : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Sends a real left-button click to the named button on the editor window, so the button's own
  // click handling runs just as it would for the user.
  void click(const char* name) { QTest::mouseClick(frmMagazzino->control<QPushButton>(name), Qt::LeftButton); }

 private slots:
  void init() { env = OpenArticleEditor(); }
  void cleanup() { env.reset(); }

  // The words travel percent-encoded in the address, which goes to the browser as an address:
  // no shell text, no quotes.
  void webSearchOpensTheEncodedAddress_data() {
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("address");
    // Worked example: " Acme " is trimmed and joined to "X 200&co" with a space. Spaces become %20
    // and the ampersand becomes %26, so it cannot start a second query parameter.
    QTest::newRow("brand and model") << " Acme " << "X 200&co" << QByteArray("https://www.google.com/search?q=Acme%20X%20200%26co");
    // A blank model is dropped together with the space that would separate it from the brand.
    QTest::newRow("no model") << "Acme" << "  " << QByteArray("https://www.google.com/search?q=Acme");
    QTest::newRow("characters that would end the query") << "A#b" << "c?d=e+f\"g"
                                                         << QByteArray("https://www.google.com/search?q=A%23b%20c%3Fd%3De%2Bf%22g");
    // The accented letter is encoded as its two UTF-8 bytes, %C3%A8.
    QTest::newRow("accents") << QString::fromUtf8("Caldaia è") << "" << QByteArray("https://www.google.com/search?q=Caldaia%20%C3%A8");
  }
  void webSearchOpensTheEncodedAddress() {
    QFETCH(QString, brand);
    QFETCH(QString, model);
    QFETCH(QByteArray, address);
    ArticleBox("txtMarca")->setText(brand);
    ArticleBox("txtModello")->setText(model);
    click("cmdWeb");
    // Exactly one address is opened, and the encoded form of it is compared, not the decoded text.
    QCOMPARE(env->ui.opened.size(), 1);
    QCOMPARE(env->ui.opened.first().toEncoded(), address);
    // No shell command and no message: the search goes out only through the open call.
    QVERIFY(env->ui.shellCommands.isEmpty());
    QVERIFY(env->ui.messages.isEmpty());
  }

  void webSearchNeedsABrand() {
    ArticleBox("txtMarca")->setText("  ");
    ArticleBox("txtModello")->setText("X200");
    click("cmdWeb");
    QVERIFY(env->ui.opened.isEmpty());
    // A brand of blanks counts as empty. The user gets a warning, nothing is opened, and the focus
    // is put back on the brand box.
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("Attenzione: per poter effettuare una ricerca sul Web è necessario "
                                                   "compilare il campo relativo alla marca dell'articolo."));
    QCOMPARE(frmMagazzino->focusWidget(), ArticleBox("txtMarca"));
  }

  void webSearchThatCannotOpenSaysSo() {
    // Makes the recorded open call report failure, so the warning for an unreachable search engine
    // is what the test sees.
    env->ui.openSucceeds = false;
    ArticleBox("txtMarca")->setText("Acme");
    click("cmdWeb");
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), QString("Attenzione: il sistema non permette di collegarsi al motore di ricerca di "
                                         "Google.\n\r\n\rAccertarsi che la propria connessione a Internet funzioni "
                                         "correttamente."));
  }

  void helpShowsTwelveParagraphs() {
    QString title, text;
    // The handler reads the dialog's title and text while it is still open, because after the
    // click returns the dialog is gone.
    env->ui.modalHandlers = {[&](QDialog* d) {
      title = Control<QLabel>(d, "lblTitolo")->text();
      text = Control<QPlainTextEdit>(d, "txtGuida")->toPlainText();
    }};
    click("cmdGuida");
    QCOMPARE(title, QString("Applicazione Magazzino Articoli."));
    // Paragraphs are separated by one blank line, so splitting on "\n\n" gives 12 pieces. Index 10
    // is the eleventh paragraph, the one about attachments.
    const QStringList paragraphs = text.split("\n\n");
    QCOMPARE(paragraphs.size(), 12);
    QVERIFY(paragraphs[10].startsWith(QString::fromUtf8(
        "L'utente del software ha la possibilità di allegare fino a tre file alla scheda di ciascun articolo.")));
  }

  void attachmentsGoThroughTheDialogAndSaveStoresThem() {
    ArticleBox("txtCodice")->setText("A");
    frmMagazzino->control<QLabel>("lblFile02")->setText(" /home/a.pdf ");
    QString seen, marker;
    env->ui.modalHandlers = {[&](QDialog* d) {
      seen = Control<QLineEdit>(d, "txtFile02")->text();
      marker = Control<QLabel>(d, "lblMemory")->text();
      Control<QLineEdit>(d, "txtDesc01")->setText("Bolla");
      // Applying the dialog brings its fields back into the editor. The record only changes on
      // disk when Save is clicked afterwards.
      QTest::mouseClick(Control<QPushButton>(d, "btnApplica"), Qt::LeftButton);
    }};
    click("cmdFile");
    QCOMPARE(env->ui.modalsShown, QStringList{"frmAllegaCartella"});
    QCOMPARE(seen, QString("/home/a.pdf"));
    QCOMPARE(marker, QString("magazzino"));
    click("cmdSalva");
    // The archive holds just article A with the attached path and its description, so the dialog's
    // values reached the record through Save.
    QCOMPARE(env->readFile("Magazzino.pro"),
             ArticleBytes(Article("A", {{"File02", "/home/a.pdf"}, {"Desc01", "Bolla"}})));
  }

  void cardPrintoutShowsTheCardAsItIs() {
    ArticleBox("txtCodice")->setText(" CLD-01 ");
    ArticleBox("txtPrezzo")->setText("100,00");
    ArticleBox("txtSottoscorta")->setText("3");
    // Reads the label and value pairs of the card's 19 rows. The code is shown trimmed, and the
    // stock threshold "3" appears in no value.
    const auto rows = CardRowTexts(frmMagazzino, ArticleCardRows());
    QCOMPARE(rows.size(), 19);
    QCOMPARE(rows[0], qMakePair(QString("Codice articolo:"), QString("CLD-01")));
    QCOMPARE(rows[14], qMakePair(QString("Prezzo senza IVA:"), QString("100,00")));
    QCOMPARE(rows[18].first, QString("Note:"));
    for (const auto& row : rows) QVERIFY(row.second != "3");  // the threshold is not printed
    // Answers the one input prompt that the print command asks with "1".
    env->ui.inputAnswers = {QString("1")};
    click("cmdStampa");
    // Extracts the text of the first printed file. The pattern allows any whitespace between a
    // label and its value, because the layout spaces them apart.
    const QString printed = PdfLayoutText(env->ui.printFiles.first());
    QVERIFY(printed.contains("SCHEDA ARTICOLO"));
    QVERIFY(printed.contains(QRegularExpression("Prezzo senza IVA:\\s+100,00")));
  }

  void hintsOfEveryCommand_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    // Each entry pairs a control's name with the hint it must put into panInfo.
    const char* const hints[][2] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdWeb", "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."},
        {"cmdSottoscorta", "Visualizza l'elenco dei materiali in esaurimento."},
        {"cmdElimina", "Cancella i dati della scheda corrente."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"btnAggiungi", "Aggiorna la giacenza aggiungendo una certa quantità."},
        {"btnSottrai", "Aggiorna la giacenza sottraendo una certa quantità."},
        {"btnValore", "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
        {"btnCalcola", "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
        {"btnScorpora",
         "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base all'aliquota IVA indicata."},
    };
    // Each row is named after its control. Hints go through fromUtf8 because some of them contain
    // accented letters.
    for (const auto& [control, hint] : hints) QTest::newRow(control) << control << QString::fromUtf8(hint);
    // The window and its background parts must clear the hint, so their expected text is empty.
    for (const char* background : {"frmMagazzino", "shpSezione1", "shpSezione3", "panComandi", "lblPosizione"})
      QTest::newRow(background) << background << "";
  }
  void hintsOfEveryCommand() {
    QFETCH(QString, control);
    QFETCH(QString, hint);
    auto* info = frmMagazzino->control<QLabel>("panInfo");
    info->setText("before");
    // The window itself is the target for its own row; every other target is looked up by name.
    QWidget* target = control == "frmMagazzino" ? frmMagazzino : frmMagazzino->control(control);
    QPoint at(1, 1);
    // Scans from (1,1) in steps of 2 pixels down and 7 across until it finds a point with no child
    // widget on it, so the move event belongs to the target itself. If (1,1) is already free, the
    // point is not moved.
    for (int y = 1; y < target->height() && target->childAt(at); y += 2)
      for (int x = 1; x < target->width() && target->childAt(at); x += 7) at = QPoint(x, y);
    // A move with no button is sent directly, so the target's hint handling runs before the
    // comparison. Setting "before" first means a command whose hint never changes fails, and a
    // background that does not clear the label fails too.
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QCOMPARE(info->text(), hint);
  }

  void commandsLeaveTheFocusWhereItIs() {
    ArticleBox("txtPrezzo")->setFocus();
    ArticleBox("txtPrezzo")->setText("abc");
    // Acknowledges the notice that moving forward gives over an empty archive.
    env->ui.answers = {MessageAnswer::Ok};
    click("cmdAvanti");  // an empty archive: a notice, and the box still holds what was pasted
    // The command neither takes the focus from the price box nor rewrites its text.
    QCOMPARE(frmMagazzino->focusWidget(), ArticleBox("txtPrezzo"));
    QCOMPARE(ArticleBox("txtPrezzo")->text(), QString("abc"));
  }
};

VELONTRA_TEST(ArticleEditorCommands)
#include "tst_ArticleEditorCommands.moc"
