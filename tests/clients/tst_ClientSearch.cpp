/*
 * Exercises the client search window: criteria typed into ten edits, a scan of Clienti.pro started
 * with btnCerca, the result panel with its lines, count labels and find field, and the pick that
 * writes the chosen client into the window the caller marker names. Each test writes the archive
 * into a fresh TestEnv and opens the search with a marker and an optional owner. Nothing is listed
 * until RunSearch has run. Picks go through DoubleClickRow, after which the target window's
 * controls are read. Access failures come from a folder in place of the file or from FileFaults,
 * and messages are read back from env->ui.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "clients/TfrmAnagrafica.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/FieldTable.h"
#include "common/FileFaults.h"
#include "common/WindowSet.h"
#include "tests/clients/ClientFixtures.h"
#include "tests/support/PdfText.h"
#include "tests/support/SearchDriving.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// The ten criterion edits in the order Enter walks them. eachCriterionReadsItsField pairs each one
// with the value at the same index.
const char* const kCriteria[] = {"txtCognome",    "txtNome",      "txtComune",  "txtRagione",   "txtCodFisc",
                                 "txtPartitaIva", "txtMatricola", "txtCatasto", "txtQuestioni", "txtNote"};

// A client with a company and a full address, and one without company or house number.
ClientValues CompanyClient() {
  // Fills every field some pick target reads, including the company name that the document targets
  // place before the surname and name.
  return {{"Cognome", "Rossi"},       {"Nome", "Mario"},      {"Ragione", "Termo & Co."},
          {"Indirizzo", "Via Roma"},  {"Num", "12"},          {"Cap", "20100"},
          {"Comune", "Milano"},       {"Prov", "MI"},         {"CodFisc", "RSSMRA80A01F205X"},
          {"PartitaIva", "01234567890"}, {"Recapito", "333 1234567"}, {"Impianto", "Bruciatori"},
          {"Catasto", "CAT-9"},       {"Matricola", "M77"},   {"Fabbricante", "Riello"},
          {"Modello", "RS 35"},       {"PotenzaMax", "34,8"}};
}
ClientValues PrivateClient() {
  // Has no company, number, postcode, tax codes or plant data, so the targets must show empty
  // values, keeping whatever blanks their joins leave.
  return {{"Cognome", "Bianchi"}, {"Nome", "Anna"}, {"Indirizzo", "Via Po"}, {"Comune", "Torino"}, {"Prov", "TO"}};
}

// Labels and fields are read alike, so an expected control=value pair may name either kind.
QString TextOf(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  return FieldText(w);
}

// Counts the paint events reaching the watched widget. Returning false lets every event go on to
// the widget as usual.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};
}  // namespace

// The client search: line, criteria, count, failures, and the pick into every target.
class ClientSearch : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // The marker chooses which window receives the pick, and the owner becomes the parent. The
  // window shows its criteria panel at once.
  std::unique_ptr<TfrmTrovaClienti> open(const QString& marker = "anagrafica", QWidget* owner = nullptr) {
    auto w = std::make_unique<TfrmTrovaClienti>(owner);
    w->setCallerMarker(marker);
    w->show();
    return w;
  }

 private slots:
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() { env.reset(); }

  void lineIsBuiltByteForByte_data() {
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("line");
    // Unlike the advertising list, the plant part is padded here. Maker, a blank and model fill 32
    // characters, followed by two blanks, Matr. and the serial. In this row they take 12
    // characters plus 20 blanks.
    QTest::newRow("full") << ClientCard(CompanyClient()).bytes()
                          << "Rossi Mario" + QString(19, ' ') + "  333 1234567" + QString(9, ' ') + "  Impianto: " +
                                 "Riello RS 35" + QString(20, ' ') + "  Matr. M77";
    // With no maker or model the 32-character block is all blanks, and the line still ends in
    // Matr. followed by a blank.
    QTest::newRow("no plant data") << ClientCard(PrivateClient()).bytes()
                                   << "Bianchi Anna" + QString(18, ' ') + "  " + QString(20, ' ') + "  Impianto: " +
                                          QString(32, ' ') + "  Matr. ";
    // Thirty f's, a blank and Modello make 38 characters. Cut to 32, they leave only the model's
    // first letter.
    QTest::newRow("maker and model cut to 32")
        << ClientCard({{"Cognome", "X"}, {"Fabbricante", QString(30, 'f')}, {"Modello", "Modello"}}).bytes()
        << "X" + QString(29, ' ') + "  " + QString(20, ' ') + "  Impianto: " + QString(30, 'f') + " M" + "  Matr. ";
  }
  void lineIsBuiltByteForByte() {
    QFETCH(QByteArray, card);
    QFETCH(QString, line);
    env->writeFile("Clienti.pro", card);
    auto w = open();
    RunSearch(w.get());
    QCOMPARE(w->lines(), QStringList{line});
  }

  // Each criterion is compared with its own field only.
  void eachCriterionReadsItsField_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("value");
    const char* values[] = {"cgx", "nmx", "cmx", "rgx", "CFX", "12345", "mtx", "ctx", "qsx", "ntx"};
    for (int i = 0; i < 10; ++i) QTest::newRow(kCriteria[i]) << QString(kCriteria[i]) << QString(values[i]);
  }
  void eachCriterionReadsItsField() {
    QFETCH(QString, edit);
    QFETCH(QString, value);
    // The decoy holds every value in contact, email and address, which are not criteria, so a
    // match on any of those fields would list it too.
    const QString all = "cgx nmx cmx rgx CFX 12345 mtx ctx qsx ntx";
    env->writeFile("Clienti.pro",
                   ClientArchive({{{"Cognome", "Target"}, {"Nome", "nmx"}, {"Comune", "cmx"}, {"Ragione", "rgx"},
                                   {"CodFisc", "CFX"}, {"PartitaIva", "12345"}, {"Matricola", "mtx"},
                                   {"Catasto", "ctx"}, {"Questioni", "qsx"}, {"Note", "ntx"}},
                                  {{"Cognome", "Decoy"}, {"Recapito", all}, {"Email", all}, {"Indirizzo", all}}}));
    // The surname criterion uses targ, a lower-case piece of the target's surname Target; the
    // one-criterion count stays 1.
    if (edit == "txtCognome") value = "targ";
    auto w = open();
    RunSearch(w.get(), {{edit, value}});
    QCOMPARE(LineSurnames(w.get()), QStringList{"Target"});
    QCOMPARE(w->control<QLabel>("lblConta")->text(), QString("1"));
  }

  void onlyFilledCriteriaCount_data() {
    QTest::addColumn<QStringList>("criteria");  // edit, text, edit, text...
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("given");
    // lblConta counts the filled criteria and lblTrovate the listed cards. With none filled every
    // card is listed, including the blank card, whose line sorts as SCHEDA.
    QTest::newRow("none lists everything, blank cards too")
        << QStringList{} << QStringList{"Bianchi", "Neri", "Rossi", "Rossi", "SCHEDA"} << "0";
    // Criteria combine, so both must match. ROSS finds both Rossi cards once a to z are folded,
    // but only the Milano one passes the town.
    QTest::newRow("surname and town together, capitals folded")
        << QStringList{"txtCognome", "ROSS", "txtComune", "milano"} << QStringList{"Rossi"} << "2";
    // A criterion of blanks only is neither counted nor applied, which leaves Torino alone with a
    // count of 1.
    QTest::newRow("blanks only are not a criterion")
        << QStringList{"txtCognome", "   ", "txtComune", "Torino"} << QStringList{"Bianchi", "Rossi"} << "1";
    // The surname with a trailing blank is counted but matches nothing, since no surname holds a
    // blank after Rossi.
    QTest::newRow("a trailing blank is searched with it")
        << QStringList{"txtCognome", "Rossi "} << QStringList{} << "1";
    // The double blank is kept and found inside la caldaia  rumorosa.
    QTest::newRow("inner blanks found between words")
        << QStringList{"txtQuestioni", "caldaia  rumorosa"} << QStringList{"Neri"} << "1";
    // NICOLÒ misses Nicolò because only a to z are folded, while icolò as typed in the next row
    // matches.
    QTest::newRow("accented capitals are not folded")
        << QStringList{"txtNome", QString::fromUtf16(u"NICOLÒ")} << QStringList{} << "1";
    QTest::newRow("accented letters as typed") << QStringList{"txtNome", QString::fromUtf16(u"icolò")}
                                               << QStringList{"Neri"} << "1";
    // The blank card is found by a word in its note.
    QTest::newRow("the blank card by its note")
        << QStringList{"txtNote", "DISPONIBILE"} << QStringList{"SCHEDA"} << "1";
  }
  void onlyFilledCriteriaCount() {
    QFETCH(QStringList, criteria);
    QFETCH(QStringList, listed);
    QFETCH(QString, given);
    env->writeFile("Clienti.pro",
                   ClientArchive({{{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Comune", "Milano"}},
                                  {{"Cognome", "Rossi"}, {"Nome", "Luca"}, {"Comune", "Torino"}},
                                  {{"Cognome", "Neri"}, {"Nome", QString::fromUtf16(u"Nicolò")},
                                   {"Questioni", "la caldaia  rumorosa"}},
                                  {{"Cognome", "Bianchi"}, {"Comune", "Torino"}}}) +
                       BlankClientCard());
    auto w = open();
    QMap<QString, QString> map;
    // Criteria come as edit, text pairs; an odd last entry is dropped by the loop bound.
    for (int i = 0; i + 1 < criteria.size(); i += 2) map[criteria[i]] = criteria[i + 1];
    RunSearch(w.get(), map);
    QCOMPARE(LineSurnames(w.get()), listed);
    QCOMPARE(w->control<QLabel>("lblConta")->text(), given);
    QCOMPARE(w->control<QLabel>("lblTrovate")->text(),
             QString("Il presente elenco contiene %1 schede.").arg(listed.size()));
  }

  void theResultPanelReplacesTheCriteria() {
    env->writeFile("Clienti.pro", ClientArchive({{{"Cognome", "Rossi"}}}));
    auto w = open();
    ShowActive(w.get());
    // Before a search the criteria panel shows, with the focus in txtCognome. Afterwards the
    // result panel replaces it and the focus moves to the find field.
    QVERIFY(w->control("panAvvio")->isVisible());
    QVERIFY(!w->control("panContainer")->isVisible());
    QCOMPARE(QApplication::focusWidget(), w->control("txtCognome"));
    RunSearch(w.get());
    QVERIFY(!w->control("panAvvio")->isVisible());
    QVERIFY(w->control("panContainer")->isVisible());
    QCOMPARE(w->control<QLabel>("lblTrovate")->text(), QString("Il presente elenco contiene 1 schede."));
    QCOMPARE(QApplication::focusWidget(), w->control("txtTrova"));
    QCOMPARE(w->windowTitle(), QString(" Trova Clienti in archivio"));
  }

  void theWaitLabelIsPaintedBeforeTheScan() {
    env->writeFile("Clienti.pro", ClientArchive({{{"Cognome", "Rossi"}}}));
    auto w = open();
    ShowActive(w.get());
    auto* wait = w->control<QLabel>("lblAttendere");
    QVERIFY(!wait->isVisible());
    PaintCounter counter;
    wait->installEventFilter(&counter);
    // Pressing btnCerca shows and paints the wait label, but the scan waits for the release that
    // completes the click, so the count is still 0 until then.
    QTest::mousePress(w->control<QPushButton>("btnCerca"), Qt::LeftButton);
    QVERIFY(wait->isVisible());
    QVERIFY(counter.paints > 0);  // before control returns to the event loop
    QCOMPARE(w->count(), 0);
    QTest::mouseRelease(w->control<QPushButton>("btnCerca"), Qt::LeftButton);
    QCOMPARE(w->count(), 1);
    wait->removeEventFilter(&counter);
  }

  void aSearchThatCannotReadTheArchiveSaysSoAndStaysOnTheCriteria() {
    // A folder in place of the archive makes the read fail.
    QDir(env->dir.path()).mkdir("Clienti.pro");
    auto w = open();
    ShowActive(w.get());
    RunSearch(w.get(), {{"txtCognome", "rossi"}});
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Plain);
    QCOMPARE(env->ui.messages[0].text,
             QString("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
                     "privilegi di scrittura nella cartella di installazione del programma."));
    // The window stays on the criteria, with the wait label still showing and no list built.
    QVERIFY(w->control("panAvvio")->isVisible());
    QVERIFY(w->control<QLabel>("lblAttendere")->isVisible());
    QVERIFY(!w->control("panContainer")->isVisible());
    QCOMPARE(w->count(), 0);
  }

  void aReadFailureHalfWayShowsNoPartialList() {
    env->writeFile("Clienti.pro", ClientArchive({{{"Cognome", "Rossi"}}, {{"Cognome", "Verdi"}}}));
    // A read failure after two readable cards leaves no list at all. isVisibleTo checks the
    // panel's own state within the window.
    FileFaults::fail("Clienti.pro", FileOp::Read);
    auto w = open();
    RunSearch(w.get());
    QCOMPARE(w->count(), 0);
    QVERIFY(!w->control("panContainer")->isVisibleTo(w.get()));
  }

  void enterWalksTheCriteriaInACircleWithoutSearching() {
    auto w = open();
    ShowActive(w.get());
    // Enter on each criterion moves to the next in kCriteria order, and from the last back to
    // txtCognome. The criteria panel stays, so no search ran.
    for (int i = 0; i < 10; ++i) {
      QCOMPARE(QApplication::focusWidget(), w->control(kCriteria[i]));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), w->control("txtCognome"));
    QVERIFY(w->control("panAvvio")->isVisible());
  }

  // Every opener but the plant editors: a fresh search owned by the opener, with its marker,
  // freed after use.
  void everyOpenerGivesItsMarker_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("marker");
    QTest::newRow("client editor") << "frmAnagrafica" << "cmdTrova" << "anagrafica";
    QTest::newRow("schedule") << "frmScadenzario" << "cmdImporta" << "scadenzario";
    QTest::newRow("quotes") << "frmPreventivi" << "impCliente" << "preventivi";
    QTest::newRow("receipts") << "frmRicevute" << "impCliente" << "ricevute";
    QTest::newRow("invoices") << "frmFatture" << "impCliente" << "fatture";
  }
  void everyOpenerGivesItsMarker() {
    QFETCH(QString, window);
    QFETCH(QString, command);
    QFETCH(QString, marker);
    env->createWindows();
    QWidget* opener = WindowSet::find(window);
    QVERIFY(opener);
    QString given;
    QWidget* owner = nullptr;
    // Reads the marker from lblMemory and the parent while the search is open as a modal window.
    env->ui.modalHandlers = {[&](QDialog* d) {
      given = Control<QLabel>(d, "lblMemory")->text();
      owner = d->parentWidget();
    }};
    Control<QAbstractButton>(opener, command)->click();
    QCOMPARE(env->ui.modalsShown, QStringList{"frmTrovaClienti"});
    QCOMPARE(given, marker);
    QCOMPARE(owner, opener);
    // No search window is left as a child of the opener afterwards.
    QVERIFY(opener->findChildren<TfrmTrovaClienti*>().isEmpty());
  }

  // The client editor takes the whole card; its flags follow the reading rule.
  void theEditorTakesTheWholeCardOfTheChosenClient_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("note");
    QTest::newRow("first of two equal lines") << 0 << "1" << "prima";
    QTest::newRow("second of two equal lines") << 1 << "3" << "seconda";
  }
  void theEditorTakesTheWholeCardOfTheChosenClient() {
    QFETCH(int, row);
    QFETCH(QString, position);
    QFETCH(QString, note);
    env->createWindows();
    Record first = ClientCard(CompanyClient());
    first.setText("Note", "prima");
    first.setFlag("Proprietario", true);
    first.setText("Terzo", "xx");  // neither Sì nor No: loads unticked
    first.setText("Desc02", "contratto");
    Record second = ClientCard(CompanyClient());
    second.setText("Note", "seconda");
    second.setText("Terzo", "xx");
    // The private card sits between the two company cards. The Rossi cards are therefore at file
    // positions 1 and 3 and give two identical lines.
    env->writeFile("Clienti.pro", first.bytes() + ClientCard(PrivateClient()).bytes() + second.bytes());
    // Boxes ticked before the pick that neither picked card sets: they must end unticked, so the
    // pick clears what it does not load.
    frmAnagrafica->control<QCheckBox>("chkTerzo")->setChecked(true);
    frmAnagrafica->control<QCheckBox>("chkOccupante")->setChecked(true);
    auto w = open("anagrafica", frmAnagrafica);
    RunSearch(w.get(), {{"txtCognome", "rossi"}});
    QCOMPARE(w->count(), 2);
    QCOMPARE(w->lines()[0], w->lines()[1]);
    DoubleClickRow(w.get(), row);
    QVERIFY(!w->isVisible());
    QCOMPARE(frmAnagrafica->control<QLabel>("lblPosizione")->text(), position);
    QCOMPARE(frmAnagrafica->control<QLineEdit>("txtNote")->text(), note);
    QCOMPARE(frmAnagrafica->control<QLineEdit>("txtRagione")->text(), QString("Termo & Co."));
    QCOMPARE(FieldText(frmAnagrafica->control("txtProv")), QString("MI"));
    QCOMPARE(FieldText(frmAnagrafica->control("txtImpianto")), QString("Bruciatori"));
    // The description and Proprietario come only with the first card, so picking the second leaves
    // them empty and unticked.
    QCOMPARE(frmAnagrafica->control<QLabel>("lblDesc02")->text(), QString(row == 0 ? "contratto" : ""));
    QCOMPARE(frmAnagrafica->control<QCheckBox>("chkProprietario")->isChecked(), row == 0);
    QVERIFY(!frmAnagrafica->control<QCheckBox>("chkOccupante")->isChecked());
    QVERIFY(!frmAnagrafica->control<QCheckBox>("chkTerzo")->isChecked());
  }

  void thePickFillsEveryTarget_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("company");
    QTest::addColumn<QStringList>("expected");  // control=value
    // The document targets join the company, di, and the surname with the name; they join street
    // and number with a blank.
    const QStringList documentCompany{"txtCliente=Termo & Co. di Rossi Mario", "txtViaCliente=Via Roma 12",
                                      "txtCapCliente=20100", "txtCittaCliente=Milano", "txtProvCliente=MI",
                                      "txtCodFiscCliente=RSSMRA80A01F205X", "txtIvaCliente=01234567890",
                                      "memImpianto=Bruciatori", "memCatasto=CAT-9", "memMatricola=M77",
                                      "memFabbricante=Riello", "memModello=RS 35", "memPotenzaMax=34,8",
                                      "lblPosizione=7"};
    // With no number, the street keeps its joining blank, giving Via Po and a blank. Empty fields
    // overwrite the old text with nothing.
    const QStringList documentPrivate{"txtCliente=Bianchi Anna", "txtViaCliente=Via Po ", "txtCapCliente=",
                                      "txtCittaCliente=Torino", "txtProvCliente=TO", "txtCodFiscCliente=",
                                      "txtIvaCliente=", "memImpianto=", "memFabbricante=", "lblPosizione=7"};
    // The three document windows share the same controls, and each is tested with both clients.
    for (const auto& [marker, window] : {std::pair{"preventivi", "frmPreventivi"}, std::pair{"ricevute", "frmRicevute"},
                                         std::pair{"fatture", "frmFatture"}}) {
      QTest::addRow("%s, company", marker) << marker << window << true << documentCompany;
      QTest::addRow("%s, private", marker) << marker << window << false << documentPrivate;
    }
    // The schedule keeps the company apart in txtRagione, joins maker and model with a blank, and
    // joins street, number and town with blanks.
    QTest::newRow("scadenzario, company")
        << "scadenzario" << "frmScadenzario" << true
        << QStringList{"txtCliente=Rossi Mario", "txtRagione=Termo & Co.", "txtRecapito=333 1234567",
                       "txtImpianto=Bruciatori", "txtFabbricante=Riello RS 35", "txtMatricola=M77",
                       "txtIndirizzo=Via Roma 12 Milano", "lblPosizione=7"};
    // For the private client txtFabbricante is a single blank, and txtIndirizzo is Via Po, two
    // blanks, then Torino.
    QTest::newRow("scadenzario, private")
        << "scadenzario" << "frmScadenzario" << false
        << QStringList{"txtCliente=Bianchi Anna", "txtRagione=", "txtFabbricante= ", "txtIndirizzo=Via Po  Torino"};
  }
  void thePickFillsEveryTarget() {
    QFETCH(QString, marker);
    QFETCH(QString, window);
    QFETCH(bool, company);
    QFETCH(QStringList, expected);
    env->createWindows();
    QWidget* target = WindowSet::find(window);
    QVERIFY(target);
    // Every expected control starts as old, so an empty expected value proves the pick wrote to
    // it.
    for (const QString& e : expected) {
      QWidget* c = Control(target, e.section('=', 0, 0));
      if (auto* l = qobject_cast<QLabel*>(c))
        l->setText("old");
      else
        SetFieldText(c, "old");
    }
    // The position label is set to 7 after the presets. Each expectation that lists it still reads
    // 7, so the pick leaves it alone in these targets.
    Control<QLabel>(target, "lblPosizione")->setText("7");
    env->writeFile("Clienti.pro", ClientArchive({company ? CompanyClient() : PrivateClient()}));
    auto w = open(marker, target);
    RunSearch(w.get());
    DoubleClickRow(w.get(), 0);
    QVERIFY(!w->isVisible());
    for (const QString& e : expected)
      QCOMPARE(TextOf(Control(target, e.section('=', 0, 0))), e.section('=', 1));
  }

  void anUnknownMarkerWritesNothingAndCloses() {
    env->createWindows();
    env->writeFile("Clienti.pro", ClientArchive({CompanyClient()}));
    // Markers are compared as written: Anagrafica with a capital matches no target, so the pick
    // closes the search without writing to the editor.
    auto w = open("Anagrafica", frmAnagrafica);
    RunSearch(w.get());
    DoubleClickRow(w.get(), 0);
    QVERIFY(!w->isVisible());
    QCOMPARE(frmAnagrafica->control<QLineEdit>("txtCognome")->text(), QString());
    QCOMPARE(frmAnagrafica->control<QLabel>("lblPosizione")->text(), QString());
  }

  void theMarkerTableNamesEveryOpener() {
    QStringList markers;
    for (const PickTarget& t : ClientPickTargets()) markers << t.marker;
    // Both the order and the contents of the table are checked. tipo1 to tipo4 have no row in
    // everyOpenerGivesItsMarker.
    QCOMPARE(markers, (QStringList{"anagrafica", "fatture", "ricevute", "preventivi", "scadenzario", "tipo1", "tipo2",
                                   "tipo3", "tipo4"}));
  }

  void theAddressBookPrintsUnderItsTitle() {
    env->writeFile("Clienti.pro", ClientArchive({CompanyClient(), PrivateClient()}));
    auto w = open();
    RunSearch(w.get());
    // The answer to the print prompt is queued before the click, and the first message is that
    // prompt.
    env->ui.inputAnswers = {QString("1")};
    QTest::mouseClick(w->control<QPushButton>("btnStampa"), Qt::LeftButton);
    QCOMPARE(env->ui.messages.first().text, QString("Si vuole stampare il presente elenco?"));
    // The first print job is read back as text. It holds the title, then the cards in list order,
    // with Bianchi before Rossi although the file has Rossi first.
    const QStringList lines = PdfLayoutText(env->ui.printFolder + "/job-1.pdf").split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 4);
    QCOMPARE(lines[0].trimmed(), QString("Rubrica Clienti"));
    QVERIFY(lines[1].trimmed().startsWith("Bianchi Anna"));
    QVERIFY(lines[2].trimmed().startsWith("Rossi Mario"));
  }
};

VELONTRA_TEST(ClientSearch)
#include "tst_ClientSearch.moc"
