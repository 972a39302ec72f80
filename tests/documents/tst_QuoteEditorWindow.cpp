/*
 * Checks the quote editor's window apart from browsing. That covers the start panel and its
 * reading of the configuration file, the six pages of five rows and their arrows, each kind's
 * colours and fonts, the room left for the widest figures, the hints under the mouse, the side
 * buttons that open check dialogs, and help. Every test runs once per document kind through
 * AddDocumentKinds, against a fresh TestEnv whose clock init fixes, so the proposed year and
 * today's date are known. Modal dialogs are inspected by handlers placed in env->ui.modalHandlers
 * while they are open, and env->ui.modalsShown then lists them by name.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "common/FileFaults.h"
#include "common/Fonts.h"
#include "tests/documents/DocumentFixtures.h"
#include "tests/support/TestMain.h"

namespace {
// The help text, held as paragraphs; the help dialog must show them joined by one blank line each.
const QStringList kHelp{
    QString::fromUtf8(
        "Le applicazioni per l'emissione dei preventivi, delle ricevute e delle fatture permettono di compilare e "
        "stampare tali documenti da rilasciare ai Clienti per i prodotti e i servizi forniti creando ogni anno un "
        "nuovo archivio. La compilazione del documento è facilitata dalla possibilità di importare dal magazzino i "
        "dati relativi ai prodotti aggiornando o meno la giacenza, mentre i dati del Cliente e dell'impianto "
        "possono essere importati dall'archivio anagrafico. Le informazioni riguardanti la propria ditta sono "
        "salvate in automatico alla chiusura della schermata di lavoro. Un apposito pulsante presente negli "
        "ambienti per la compilazione delle ricevute e delle fatture consente di attingere i dati da un preventivo "
        "emesso precedentemente."),
    QString::fromUtf8(
        "Per inserire un nuovo documento in archivio bisogna fare clic sul pulsante Nuovo, compilare i campi che "
        "interessano e premere Salva. Quando si preme il pulsante Nuovo, il software attribuisce al documento un "
        "numero che tiene conto di quanti preventivi, ricevute o fatture sono già presenti in archivio, partendo da "
        "1 se l'archivio è vuoto. Se si vuole far partire la numerazione automatica dei documenti da un numero "
        "superiore, è necessario utilizzare l'apposita funzione accessibile tramite il pulsante contraddistinto "
        "dalla lettera N. Per modificare un documento in archivio, bisogna visualizzarlo nella finestra di lavoro, "
        "apportare le modifiche e premere Salva."),
    QString::fromUtf8(
        "E' possibile utilizzare il logo personalizzato della propria Ditta da far apparire nel documento. Velontra "
        "Pro è aggiornato alle più recenti regole introdotte in materia di fatturazione. In particolare, il "
        "software permette di indicare una qualsiasi aliquota IVA (compresa, quindi, quella al 22% introdotta a "
        "partire da ottobre 2013) e si attiene alla Risoluzione dell'Agenzia delle Entrate n. 1/E del 10/01/2013, "
        "con la quale la Direzione Centrale Normativa dell'Agenzia afferma che vi è l'obbligo di attribuzione al "
        "documento di un numero progressivo che identifichi la fattura in modo univoco. Ciò significa che è "
        "possibile numerare le fatture o adottando la numerazione progressiva annuale come si è sempre fatto oppure "
        "indicando anche l'anno di emissione (ad esempio, 1/2014, 2/2014, eccetera e poi 1/2015, 2/2015). Velontra "
        "Pro permette di adottare, a piacimento, la prima o la seconda soluzione."),
    QString::fromUtf8(
        "Dal 01/01/2013 è inoltre obbligatorio indicare sempre la partita IVA del Cliente (se soggetto passivo "
        "nazionale) o il codice fiscale (se il Cliente agisce in veste di privato consumatore). In ottemperanza a "
        "tali disposizioni, le ricevute e le fatture emesse con Velontra Pro consentono di indicare sia la partita "
        "IVA sia il codice fiscale. La stampa dei preventivi, delle ricevute e delle fatture riporta in calce la "
        "nota informativa sulla privacy (D.Lgs. 196/2003)."),
    QString::fromUtf8(
        "Il calcolo del totale del documento e dell'ammontare dell'IVA in base all'aliquota specificata è "
        "un'operazione effettuata automaticamente dal programma. Tutti gli importi sono calcolati in euro con "
        "supporto fino a quattro cifre dopo la virgola e arrotondamento del totale ai due centesimi. La casella "
        "Saldata va spuntata quando il cliente provvede al pagamento dell'importo a cui il documento si riferisce. "
        "Un apposito pulsante permette di visualizzare l'elenco di tutte le ricevute o fatture il cui pagamento è "
        "in sospeso. E' anche possibile applicare una percentuale di sconto ad ogni articolo riportato nel "
        "documento."),
    QString::fromUtf8(
        "La funzione Trova permette di ottenere riepiloghi dei preventivi, delle ricevute e delle fatture "
        "utilizzando più criteri di ricerca contemporaneamente. Ad esempio, è possibile ottenere il riepilogo delle "
        "fatture emesse in un preciso giorno dell'anno, intestate a un determinato Cliente o a più Clienti che "
        "vivono in una stessa città, eccetera. L'applicazione dispone anche di appositi pulsanti che consentono di "
        "visualizzare e stampare il riepilogo mensile, trimestrale o annuale delle ricevute o fatture emesse."),
};
}  // namespace

// The quote editor's window: its two faces, the pages of rows, the hints, the side buttons and
// the commands whose windows come later.
class QuoteEditorWindow : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  QString text(const QString& name) { return TextOf(Control(w, name)); }
  void set(const QString& name, const QString& text) { SetTextOf(Control(w, name), text); }
  void click(const QString& name) { QTest::mouseClick(Control<QPushButton>(w, name), Qt::LeftButton); }
  // Returns the number (1 to 6) of the only page not hidden. It returns -1 when none is shown and
  // -2 as soon as a second page shows, so a test can tell both faults apart from a right page.
  int shownPage() {
    int shown = -1;
    for (int p = 1; p <= 6; ++p)
      if (!Control(w, "grpPage0" + QString::number(p))->isHidden()) {
        if (shown >= 0) return -2;  // two pages at once
        shown = p;
      }
    return shown;
  }

 private slots:
  void initTestCase_data() { AddDocumentKinds(); }
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    // Fixed so that the year on the start panel and the date written by impOggi are known.
    env->ui.clock = QDateTime(QDate(2026, 2, 9), QTime(11, 0));
  }
  void cleanup() { env.reset(); }

  // Shown, the start panel asks for the year; the card behind it is empty but for the company,
  // the terms and the rate, which the configuration file gives as it holds them.
  void theStartPanel() {
    // The section and key names use other letter cases, and the name has blanks around its value.
    // The checks below expect them read all the same, with the value trimmed.
    env->writeFile("Velontra.ini", "[ditta emittente]\r\nnome = Termo Srl \r\nProvincia=mi\r\nAliquota Iva=22,00\r\n"
                                   "Pagamento=30 gg\r\n");
    w = DocumentEditorWindow();
    set("lblPosizione", "4");
    set("txtCliente", "old");
    // Showing must empty the position and client set just before, while filling the company fields
    // from the file.
    ShowActive(w);
    QCOMPARE(w->windowTitle(), CurrentKind().caption);
    QVERIFY(Control(w, "panAvvio")->isVisible());
    QVERIFY(!Control(w, "panContainer")->isVisible());
    QCOMPARE(TextOf(Control(w, "lblApri")), QString("Indicare l'anno solare e premere Apri."));
    QCOMPARE(text("txtAnno"), QString("2026"));
    QCOMPARE(QApplication::focusWidget(), Control(w, "txtAnno"));
    QCOMPARE(text("txtDitta"), QString("Termo Srl"));
    QCOMPARE(text("txtProvDitta"), QString("mi"));  // as read: the field's rules act on typing
    QCOMPARE(text("txtPercIva"), QString("22,00"));
    QCOMPARE(text("txtPagamento"), QString("30 gg"));
    QCOMPARE(text("txtCliente"), QString());
    QCOMPARE(text("lblPosizione"), QString());
    QCOMPARE(TextOf(Control(w, "panInfo")), QString("Pronto per archiviare una nuova scheda..."));
    QVERIFY(env->ui.messages.isEmpty());
  }

  // A configuration file that cannot be read: the general error, and an empty card all the same.
  void aConfigurationFileThatCannotBeRead() {
    env->writeFile("Velontra.ini", "[Ditta Emittente]\r\nNome=Termo\r\n");
    // Reading the file fails even though it exists, so the card shows empty and the position set
    // before is cleared all the same.
    FileFaults::fail("Velontra.ini", FileOp::Read);
    w = DocumentEditorWindow();
    set("lblPosizione", "4");
    ShowActive(w);
    QCOMPARE(env->ui.lastKind(), MessageKind::Error);
    QCOMPARE(env->ui.lastText(), kUnexpected);
    QCOMPARE(text("lblPosizione"), QString());
    QCOMPARE(text("txtDitta"), QString());
  }

  // New with a configuration file that exists but cannot be read: the access error and no
  // number, for numbering from 1 would give a number twice.
  void newWithAConfigurationFileThatCannotBeRead() {
    // A stored start for the numbering, which the failing read hides from New.
    env->writeFile("Velontra.ini", "[Numerazione Fatture]\r\nInizio=40\r\n");
    w = OpenDocuments();
    set("txtCliente", "typed");
    FileFaults::fail("Velontra.ini", FileOp::Read);
    ClickCommand(w, "cmdNuovo");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Error);
    QCOMPARE(env->ui.lastText(), kAccess);
    QCOMPARE(text("txtNumFatt"), QString());
    QCOMPARE(text("txtCliente"), QString("typed"));
  }

  // Each arrow shows its page alone and gives the focus to the page's first quantity; the first
  // page has no way back and the last none forward.
  void thePageArrows_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("focus");
    const QString letters = "ABCDEF";
    // Forward from page p uses the letter of p (A for page 1) and must focus the first quantity of
    // page p+1: from page 1, that is row 6.
    for (int p = 1; p <= 5; ++p)
      QTest::addRow("forward from %d", p) << p << "imgAvanti_" + letters.mid(p - 1, 1) << p + 1
                                          << "txtQuant" + Row(5 * p + 1);
    // Back from page p focuses the first row of page p-1: row 1 from page 2, and row 21 from page
    // 6.
    for (int p = 2; p <= 6; ++p)
      QTest::addRow("back from %d", p) << p << "imgIndietro_" + letters.mid(p - 1, 1) << p - 1
                                       << "txtQuant" + Row(5 * (p - 2) + 1);
    // With no page beyond, the page stays, and an empty focus name means the focus must not move.
    QTest::newRow("back from the first") << 1 << "imgIndietro_A" << 1 << "";
    QTest::newRow("forward from the last") << 6 << "imgAvanti_F" << 6 << "";
  }
  void thePageArrows() {
    QFETCH(int, from);
    QFETCH(QString, arrow);
    QFETCH(int, to);
    QFETCH(QString, focus);
    w = OpenDocuments();
    const QString letters = "ABCDEF";
    // The starting page is reached with forward arrows only, each clicked on the page shown at the
    // time.
    for (int p = 1; p < from; ++p) click("imgAvanti_" + letters.mid(p - 1, 1));
    QCOMPARE(shownPage(), from);
    set("txtQuant13", "7");
    // Records the focus for the arrows with nowhere to go. The quantity typed on page 3 just above
    // must survive every arrow.
    QWidget* before = QApplication::focusWidget();
    click(arrow);
    QCOMPARE(shownPage(), to);
    QCOMPARE(QApplication::focusWidget(), focus.isEmpty() ? before : Control(w, focus));
    QCOMPARE(text("txtQuant13"), QString("7"));
    QVERIFY(env->ui.messages.isEmpty());
  }

  // The kind's look, read from the controls: the pages' headings, the row numbers, the boxes of
  // the amounts and totals, the total's caption and the status strip.
  void theKindsLook() {
    w = OpenDocuments();
    const auto& look = CurrentKind().look;
    const QString letters = "ABCDEF";
    for (int p = 0; p < 6; ++p) {
      // A kind without its own heading numbers its pages: page index 0 reads 1 to 5, and index 5
      // reads 26 to 30.
      const QString numbered = QString("Articoli da %1 a %2").arg(5 * p + 1).arg(5 * p + 5);
      QCOMPARE(text("imgTitolo_" + letters.mid(p, 1)), look.heading.isEmpty() ? numbered : look.heading);
    }
    const QColor cardText = Control(w, "panCard")->palette().color(QPalette::WindowText);
    for (int r = 1; r <= 30; ++r) {
      auto* number = Control<QLabel>(w, "lblNum" + Row(r));
      QCOMPARE(number->text(), QString::number(r) + ".");
      // A valid row-number colour makes the numbers bold in that colour. An invalid one keeps the
      // card's own text colour and normal weight.
      QCOMPARE(number->font().bold(), look.rowNumbers.isValid());
      QCOMPARE(number->palette().color(QPalette::WindowText), look.rowNumbers.isValid() ? look.rowNumbers : cardText);
      auto* amount = Control<QLabel>(w, "txtImporto" + Row(r));
      QVERIFY(amount->autoFillBackground());
      QCOMPARE(amount->palette().color(QPalette::Window), look.rowAmounts);
    }
    for (const char* total : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente"})
      QCOMPARE(Control(w, total)->palette().color(QPalette::Window), look.totals);
    // The amounts, the document total and the status strip fill their backgrounds, so the palette
    // colour checked is the one actually seen.
    QVERIFY(Control<QLabel>(w, "txtTotFattura")->autoFillBackground());
    QCOMPARE(Control(w, "txtTotFattura")->palette().color(QPalette::Window), look.documentTotal);
    QCOMPARE(Control(w, "capTotFattura")->palette().color(QPalette::WindowText), look.totalCaption);
    QCOMPARE(text("capTotFattura"), CurrentKind().totalCaption);
    QVERIFY(Control(w, "panStato")->autoFillBackground());
    QCOMPARE(Control(w, "panStato")->palette().color(QPalette::Window), look.strip);
    auto* hints = Control<QLabel>(w, "panInfo");
    QCOMPARE(hints->palette().color(QPalette::WindowText), look.hints);
    QCOMPARE(hints->font().family(), Fonts::tahoma(12).family());
    QCOMPARE(hints->font().pixelSize(), 12);
  }

  // The widest figures the record holds, amounts and totals of ten characters, show whole in every
  // box of the card, in the box's own font: smaller where it must be, never cut.
  void theLargestFiguresShowWhole_data() {
    QTest::addColumn<QString>("figure");
    QTest::newRow("to the cent") << "9999999,99";
    QTest::newRow("negative, to the cent") << "-999999,99";
    QTest::newRow("to four decimals") << "99999,9999";
    QTest::newRow("negative, to four decimals") << "-9999,9999";
  }
  void theLargestFiguresShowWhole() {
    QFETCH(QString, figure);
    w = OpenDocuments();
    // Every total box and every row amount gets the same figure.
    QStringList boxes = kTotals;
    for (int r = 1; r <= 30; ++r) boxes << "txtImporto" + Row(r);
    for (const QString& name : boxes) {
      auto* box = Control<QLabel>(w, name);
      box->setText(figure);
      // In the font's own fractions of a pixel: a rounded advance hides a figure's edge cut off.
      const QFontMetricsF metrics(box->font());
      // Both the advance, which drives layout, and the ink width, which can reach past the advance
      // at the edges, must fit.
      const qreal advance = metrics.horizontalAdvance(figure), ink = metrics.tightBoundingRect(figure).width();
      // contentsRect leaves out the frame and margins, so this is the room the text really has.
      const int room = box->contentsRect().width();
      QVERIFY2(advance <= room && ink <= room,
               qPrintable(QString("%1: %2 pixels, ink %3, in %4").arg(name).arg(advance).arg(ink).arg(room)));
    }
  }

  // The card with two rows calculated, for the eye: quote-card.png, receipt-card.png,
  // invoice-card.png.
  void screenshot() {
    // Skipped unless the variable names a folder, so ordinary runs write nothing.
    if (qEnvironmentVariableIsEmpty("VELONTRA_SHOTS")) QSKIP("set VELONTRA_SHOTS to a folder to save the picture");
    w = OpenDocuments();
    for (const auto& [control, value] : QList<QPair<QString, QString>>{
             {"txtDitta", "Termo Srl"}, {"txtCliente", "Bianchi Srl"}, {"txtQuant01", "2"}, {"txtCodice01", "VT-100"},
             {"txtDesc01", "Valvola termostatica"}, {"txtPrezzo01", "10,50"}, {"txtQuant02", "1"},
             {"txtCodice02", "MAN-01"}, {"txtDesc02", "Manutenzione caldaia"}, {"txtPrezzo02", "100"},
             {"txtPercIva", "22"}})
      set(control, value);
    click("cmdCalcola");
    QFETCH_GLOBAL(int, documentKind);
    // The global row index of the document kind picks the file name, in the order quote, receipt,
    // invoice.
    const QString name = QStringList{"quote", "receipt", "invoice"}[documentKind];
    // The grab of the whole window is saved as a PNG, and a failed save fails the test.
    QVERIFY(w->grab().save(qEnvironmentVariable("VELONTRA_SHOTS") + "/" + name + "-card.png"));
  }

  // A command writes its hint; the background empties the line; fields, captions and the
  // arrows without a page beyond leave it.
  void hintsFollowTheMouse_data() {
    QTest::addColumn<QString>("over");
    QTest::addColumn<QString>("hint");  // "-": left as it was
    // "*": the kind's own words.
    for (const auto& [control, hint] : DocumentKindCases().first().hints)
      QTest::newRow(qPrintable(control)) << control << "*";
    // Besides the kind-specific rows added above from the first kind's list, these controls expect
    // the same hint in every kind.
    const QList<QPair<const char*, const char*>> hints{
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdCalcola", "Effettua il calcolo dei totali."},
        {"cmdDatiImpianto", "Apri la finestra per l'inserimento dei dati dell'impianto."},
        {"btnCancDitta", "Cancella i dati della Ditta emittente."},
        {"btnCodFiscDitta", "Controlla il codice fiscale."},
        {"btnCodFiscCliente", "Controlla il codice fiscale."},
        {"btnIvaDitta", "Controlla il numero di partita IVA."},
        {"btnIvaCliente", "Controlla il numero di partita IVA."},
        {"btnLogo", "Carica il logo della Ditta emittente."},
        {"impCliente", "Importa i dati del Cliente dall'archivio anagrafico."},
        {"impOggi", "Inserisci la data corrente."},
        {"impMag01", "Importa i dati dell'articolo dal magazzino."},
        {"impMag05", "Importa i dati dell'articolo dal magazzino."},
        {"chkEs01", "Contrassegna come articolo esente da IVA."},
        {"imgAvanti_A", "Visualizza i prossimi cinque articoli."},
    };
    for (const auto& [control, hint] : hints) QTest::newRow(control) << control << QString::fromUtf8(hint);
    // Over a background control, the line must be emptied.
    for (const char* background : {"window", "panContainer", "panDitta", "panCliente", "panNumFattura",
                                   "grpPage01", "imgTitolo_A", "panTotali", "shpRecord", "shpDitta"})
      QTest::newRow(background) << background << "";
    // Over fields, captions and the first page's back arrow, which has no page before it, the line
    // keeps its text.
    for (const char* other : {"txtCliente", "txtPercIva", "capCliente", "txtImporto01", "txtTotFattura",
                              "imgIndietro_A", "lblPosizione"})
      QTest::newRow(other) << other << "-";
  }
  void hintsFollowTheMouse() {
    QFETCH(QString, over);
    QFETCH(QString, hint);
    // Resolves "*" to the words of the kind under test for this control.
    for (const auto& [control, words] : CurrentKind().hints)
      if (hint == "*" && control == over) hint = words;
    w = OpenDocuments();
    auto* info = Control<QLabel>(w, "panInfo");
    // A known text set beforehand tells an untouched line apart from an emptied one.
    info->setText("before");
    QWidget* target = over == "window" ? w : Control(w, over);
    // The pointer must land on a point of the control that no other widget covers, or the hint
    // would come from the widget on top.
    QVERIFY(MoveOverUncoveredPoint(target));
    // A "-" row expects the earlier text; any other row expects its hint or the empty line.
    QCOMPARE(info->text(), hint == "-" ? QString("before") : hint);
  }

  // The page's last arrows have hints of their own kind: the other pages' arrows.
  void theArrowsOfTheOtherPagesHaveHints() {
    w = OpenDocuments();
    // Two forward arrows show page 3, whose back arrow leads to a page and so has a hint.
    click("imgAvanti_A");
    click("imgAvanti_B");
    auto* info = Control<QLabel>(w, "panInfo");
    QVERIFY(MoveOverUncoveredPoint(Control(w, "imgIndietro_C")));
    QCOMPARE(info->text(), QString("Visualizza i cinque articoli precedenti."));
  }

  // The check buttons hand the trimmed field to their dialog; digits alone in a fiscal code are
  // a company's VAT number. Nothing comes back.
  void checkButtonsHandTheTrimmedValueOver_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("dialogField");
    // An empty client fiscal code, or one with letters, goes to the fiscal code dialog. Eleven
    // digits, even with blanks around them, go to the VAT dialog.
    QTest::newRow("empty fiscal code") << "txtCodFiscCliente" << "" << "btnCodFiscCliente" << "frmCodFisc"
                                       << "txtCodFisc";
    QTest::newRow("eleven digits") << "txtCodFiscCliente" << " 01234567890 " << "btnCodFiscCliente"
                                   << "frmPartitaIva" << "txtPartitaIva";
    QTest::newRow("a fiscal code") << "txtCodFiscCliente" << "RSSMRA80A01F205X" << "btnCodFiscCliente"
                                   << "frmCodFisc" << "txtCodFisc";
    // The company's fiscal code follows the same rule.
    QTest::newRow("company fiscal code") << "txtCodFiscDitta" << "12345678901" << "btnCodFiscDitta"
                                         << "frmPartitaIva" << "txtPartitaIva";
    QTest::newRow("empty client VAT number") << "txtIvaCliente" << "" << "btnIvaCliente" << "frmPartitaIva"
                                             << "txtPartitaIva";
    // A VAT field opens the VAT dialog even when it is empty or short.
    QTest::newRow("company VAT number") << "txtIvaDitta" << "0123 " << "btnIvaDitta" << "frmPartitaIva"
                                        << "txtPartitaIva";
  }
  void checkButtonsHandTheTrimmedValueOver() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, dialogField);
    w = OpenDocuments();
    set(field, value);
    QString seen;
    QWidget* owner = nullptr;
    // Assigned rather than appended, replacing any earlier handler, so the one dialog expected is
    // the one read.
    env->ui.modalHandlers = {[&](QDialog* d) {
      seen = Control<QLineEdit>(d, dialogField)->text();
      owner = d->parentWidget();
    }};
    click(button);
    QCOMPARE(env->ui.modalsShown, QStringList{dialog});
    // The dialog gets the trimmed text while the field keeps its blanks: " 01234567890 " is handed
    // over as eleven digits.
    QCOMPARE(seen, value.trimmed());
    QCOMPARE(owner, w);
    QCOMPARE(text(field), value);
  }

  void clearingTheCompanyKeepsTheTerms() {
    w = OpenDocuments();
    // The nine company fields that the button empties.
    const QStringList company{"txtDitta",      "txtViaDitta",     "txtCapDitta", "txtCittaDitta", "txtProvDitta",
                              "txtIvaDitta",   "txtCodFiscDitta", "txtLibero01", "txtLibero02"};
    // Terms, rate and client sit beside the company fields but must stay as they are.
    const QStringList kept{"txtPagamento", "txtBanca", "txtIban", "txtPercIva", "txtCliente"};
    for (const QString& name : company) set(name, "x");
    for (const QString& name : kept) set(name, "kept");
    click("btnCancDitta");
    for (const QString& name : company) QVERIFY2(text(name).isEmpty(), qPrintable(name));
    for (const QString& name : kept) QCOMPARE(text(name), QString("kept"));
    // After clearing, the focus goes to the company name so it can be typed again.
    QCOMPARE(QApplication::focusWidget(), Control(w, "txtDitta"));
  }

  void todayWritesTheDate() {
    w = OpenDocuments();
    set("txtData", "1/1/2000");
    click("impOggi");
    // Today comes from the clock set in init, written with a two-digit day and month.
    QCOMPARE(text("txtData"), QString("09/02/2026"));
  }

  void helpIsTheDocumentsTopic_data() {
    QTest::addColumn<bool>("fromStartPanel");
    QTest::newRow("card") << false;
    QTest::newRow("start panel") << true;
  }
  void helpIsTheDocumentsTopic() {
    QFETCH(bool, fromStartPanel);
    // The start panel needs an explicit showing, while the card is already open from
    // OpenDocuments.
    w = fromStartPanel ? DocumentEditorWindow() : OpenDocuments();
    if (fromStartPanel) ShowActive(w);
    QString title, help;
    env->ui.modalHandlers = {[&](QDialog* d) {
      title = Control<QLabel>(d, "lblTitolo")->text();
      help = Control<QPlainTextEdit>(d, "txtGuida")->toPlainText();
    }};
    // The start panel has its own help image and the card has the cmdGuida command; both must open
    // the same topic.
    if (fromStartPanel)
      QTest::mouseClick(Control(w, "imgGuida"), Qt::LeftButton);
    else
      click("cmdGuida");
    QCOMPARE(env->ui.modalsShown, QStringList{"frmGuida"});
    QCOMPARE(title, QString("Emissione preventivi, ricevute e fatture."));
    QCOMPARE(help, kHelp.join("\n\n"));
  }

  void theStartPanelClosesTheWindow() {
    w = DocumentEditorWindow();
    ShowActive(w);
    QTest::mouseClick(Control(w, "imgEsci"), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QVERIFY(WindowSet::find("frmAvvio")->isVisible());
    // Closing from the start panel still writes the configuration file.
    QVERIFY(env->exists("Velontra.ini"));
  }
};

VELONTRA_TEST(QuoteEditorWindow)
#include "tst_QuoteEditorWindow.moc"
