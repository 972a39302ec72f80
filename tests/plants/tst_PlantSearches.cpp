/*
 * Tests the four plant search windows against plant files built card by card with the fixtures.
 * Each test gets a fresh TestEnv, writes the family's file, opens a search with a caller marker,
 * runs it through RunSearch, and then checks the listed lines, the counters, the panels, the
 * messages and any window the pick writes into. The kFamilies table ties each family marker to its
 * search window, caption, printed title and the report it feeds, and Line rebuilds the expected
 * list line. The marker set before the window is shown decides the pick: the family's editor takes
 * the whole card, its report takes fields by its table, and any other marker writes nothing.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGraphicsEffect>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "common/FileFaults.h"
#include "common/ListWindow.h"
#include "plants/PlantSearch.h"
#include "tests/plants/PlantFixtures.h"
#include "tests/support/PdfText.h"
#include "tests/support/SearchDriving.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// The ten criterion edits in the order Enter and Tab walk them; index i is also the criterion
// whose highlight effect is named effCampo with i + 1 in two digits, and index 6 is the surname.
const char* const kCriteria[] = {"txtCatasto",     "txtComuneImp",   "txtIndirizzoImp", "txtMatricola",
                                 "txtFabbricante", "txtModello",     "txtCognomeResp",  "txtCodFiscResp",
                                 "txtRagioneResp", "txtIndirizzoResp"};

// What each family's search is expected to show: the marker it answers to, its window's object
// name and caption, the title of its printed summary, and the marker and window name of the report
// it fills.
struct SearchFamily {
  const char* marker;
  const char* objectName;
  const char* caption;
  const char* title;
  const char* reportMarker;
  const char* report;
};
// Captions start with a blank and are compared exactly, so the blank is part of the expectation.
const SearchFamily kFamilies[] = {
    {"tipo1", "frmTrovaTipo1", " Trova Gruppi Termici in archivio", "Riepilogo Gruppi Termici", "AllegatoII",
     "frmAllegatoII"},
    {"tipo2", "frmTrovaTipo2", " Trova Gruppi Frigo in archivio", "Riepilogo Gruppi Frigo", "AllegatoIII",
     "frmAllegatoIII"},
    {"tipo3", "frmTrovaTipo3", " Trova Scambiatori in archivio", "Riepilogo Scambiatori", "AllegatoIV",
     "frmAllegatoIV"},
    {"tipo4", "frmTrovaTipo4", " Trova Cogeneratori in archivio", "Riepilogo Cogeneratori", "AllegatoV",
     "frmAllegatoV"},
};
// Linear lookup by marker; an unknown marker stops the run through qFatal, which does not return,
// so nothing follows the loop.
const SearchFamily& FamilyOf(const QString& marker) {
  for (const SearchFamily& f : kFamilies)
    if (marker == QLatin1String(f.marker)) return f;
  qFatal("no family %s", qPrintable(marker));
}

// Picks the search class by family name; any name other than tipo1, tipo2 or tipo3 yields the
// tipo4 search.
std::unique_ptr<PlantSearch> Make(const QString& family, QWidget* owner) {
  if (family == "tipo1") return std::make_unique<TfrmTrovaTipo1>(owner);
  if (family == "tipo2") return std::make_unique<TfrmTrovaTipo2>(owner);
  if (family == "tipo3") return std::make_unique<TfrmTrovaTipo3>(owner);
  return std::make_unique<TfrmTrovaTipo4>(owner);
}

using Texts = QList<QPair<QString, QString>>;

// One record of the family's format, as the fixtures lay it out, with the texts stored and the
// named boxes ticked; no boxes are ticked by default.
QByteArray Card(const QString& family, const Texts& texts, const QStringList& ticked = {}) {
  return PlantRecordBytes(PlantFormat(family), texts, ticked);
}

// Pads with blanks to exactly `width` and, because truncation is on, cuts a longer text to that
// width.
QString Pad(const QString& s, int width) { return s.leftJustified(width, u' ', true); }

// The line of a plant as the list shows it, piece by piece.
QString Line(const QString& party, const QString& fiscalCode, const QString& plant, const QString& serial) {
  // The party is cut or padded to 30, the fiscal code to 16 and the plant to 35, while the serial
  // is appended whole; for example the plant "Riello RS 35" gets 23 trailing blanks.
  return Pad(party, 30) + "  C.F. " + Pad(fiscalCode, 16) + "  Impianto: " + Pad(plant, 35) + "  Matricola: " + serial;
}

// The plant every report case picks: every text of the head, the address and the responsible
// party filled, the name stored with blanks around it.
const Texts kPlant{
    {"txtCatasto", "CAT-1"},     {"txtPotenzaMax", "34,8"},       {"txtGruppo", "U-1"},
    {"txtScambiatore", "U-1"},   {"txtCogeneratore", "U-1"},      {"txtComuneImp", QString::fromUtf16(u"Forlì")},
    {"txtProvImp", "FC"},        {"txtIndirizzoImp", "Via Roma"}, {"txtNumImp", "12"},
    {"txtPalImp", "B"},          {"txtScaImp", "C"},              {"txtIntImp", "4"},
    {"txtFabbricante", "Riello"}, {"txtModello", "RS 35"},        {"txtMatricola", "M77"},
    {"txtDurezza", "15"},        {"txtCognomeResp", "Rossi"},     {"txtNomeResp", "  Mario "},
    {"txtCodFiscResp", "RSSMRA80A01F205X"},                       {"txtRagioneResp", "Termo Srl"},
    {"txtIvaResp", "01234567890"}, {"txtIndirizzoResp", "Via Po"}, {"txtNumResp", "3"},
    {"txtComuneResp", "Torino"}, {"txtProvResp", "TO"},           {"lblFile01", "/doc/libretto.pdf"},
    {"chkOccupante", "xx"},  // neither Sì nor No: the report's box comes out unticked
};

// What every report takes: control = value, a box as 1 (ticked) or 0.
const QStringList kReportCommon{
    "txtCatasto=CAT-1",       "txtPotenzaMax=34,8",        QString::fromUtf16(u"txtComuneImp=Forlì"),
    "txtProvImp=FC",          "txtIndirizzoImp=Via Roma",  "txtNumImp=12",
    "txtPalImp=B",            "txtScaImp=C",               "txtIntImp=4",
    "txtCognomeResp=Rossi",   "txtNomeResp=Mario",         "txtCodFiscResp=RSSMRA80A01F205X",
    "txtRagioneResp=Termo Srl", "txtIvaResp=01234567890",  "txtIndirizzoResp=Via Po",
    "txtNumResp=3",           "txtComuneResp=Torino",      "txtProvResp=TO",
    "chkProprietario=1",      "chkOccupante=0",            "chkAmministratore=0",
    "chkTerzo=1",             "txtDurezza=15",             "txtFabbricante=Riello",
    "txtModello=RS 35",       "txtMatricola=M77",
};
}  // namespace

// The four plant searches: their lines, criteria, count, failures, openers, and the pick into
// the plant editor and into the control report of the same type.
class PlantSearches : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // The marker is set before show, so the search knows its caller from the start; the returned
  // pointer owns the window even when an owner widget is given.
  std::unique_ptr<PlantSearch> open(const QString& family, const QString& marker, QWidget* owner = nullptr) {
    auto w = Make(family, owner);
    w->setCallerMarker(marker);
    w->show();
    return w;
  }
  // One data row per family, named by its marker, for tests that take only the family.
  void addFamilyRows() {
    QTest::addColumn<QString>("family");
    for (const SearchFamily& f : kFamilies) QTest::newRow(f.marker) << QString(f.marker);
  }

 private slots:
  // Windows are not created here; only the tests that pick into an editor or a report call
  // createWindows themselves.
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() { env.reset(); }

  void theLineOfEachFamily_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("line");
    // Company and cadastre code are filled but are not expected in the line: the party is surname
    // and name, the plant is maker and model.
    const Texts full{{"txtCognomeResp", "Rossi"},  {"txtNomeResp", "Mario"}, {"txtCodFiscResp", "RSSMRA80A01F205X"},
                     {"txtFabbricante", "Riello"}, {"txtModello", "RS 35"},  {"txtMatricola", "M77"},
                     {"txtRagioneResp", "Termo"},  {"txtCatasto", "C1"}};
    for (const SearchFamily& f : kFamilies)
      QTest::addRow("%s", f.marker) << QString(f.marker) << full
                                   << Line("Rossi Mario", "RSSMRA80A01F205X", "Riello RS 35", "M77");
    // The party "Abcdefghijklmnopqrst Giovanbattista" is 35 characters and is cut to 30, ending at
    // "Giovanbat"; "ABC" gets 13 blanks to reach 16; the plant is 30 f's, a blank and "Modello",
    // 38 characters, cut to 35 as " Mode"; the 30-character serial stays whole.
    QTest::newRow("tipo2, cut to width, serial whole")
        << "tipo2"
        << Texts{{"txtCognomeResp", "Abcdefghijklmnopqrst"}, {"txtNomeResp", "Giovanbattista"},
                 {"txtCodFiscResp", "ABC"},                   {"txtFabbricante", QString(30, 'f')},
                 {"txtModello", "Modello"},                   {"txtMatricola", QString(30, 'm')}}
        << "Abcdefghijklmnopqrst Giovanbat" + QString("  C.F. ABC") + QString(13, ' ') + "  Impianto: " +
               QString(30, 'f') + " Mode  Matricola: " + QString(30, 'm');
    // An empty card still joins its empty surname and name, and its empty maker and model, with
    // one blank each, so party and plant read " " before padding.
    QTest::newRow("tipo3, empty card") << "tipo3" << Texts{} << Line(" ", "", " ", "");
  }
  void theLineOfEachFamily() {
    QFETCH(QString, family);
    QFETCH(Texts, texts);
    QFETCH(QString, line);
    // One card and no criteria, so exactly one line is expected.
    env->writeFile(PlantFormat(family).file, Card(family, texts));
    auto w = open(family, family);
    RunSearch(w.get());
    QCOMPARE(w->lines(), QStringList{line});
  }

  // Each criterion is compared with its own field only, in every family's record.
  void eachCriterionReadsItsField_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("criterion");
    for (const SearchFamily& f : kFamilies)
      for (int i = 0; i < 10; ++i) QTest::addRow("%s %s", f.marker, kCriteria[i]) << QString(f.marker) << i;
  }
  void eachCriterionReadsItsField() {
    QFETCH(QString, family);
    QFETCH(int, criterion);
    // Each criterion has its own value; the surname value "ARGE" is written in capitals, so it
    // finds "Target" only because capitals are folded.
    const char* values[] = {"catx", "comx", "indx", "matx", "fabx", "modx", "ARGE", "CFX", "ragx", "irsx"};
    // Every criterion value in one text, with "arge" last, so a decoy field holding it matches any
    // criterion that reads the wrong field.
    const QString all = "catx comx indx matx fabx modx CFX ragx irsx arge";
    Texts target{{"txtCognomeResp", "Target"}};
    // The target holds each criterion's value in that criterion's own field; the surname is
    // skipped because it is already "Target".
    for (int i = 0; i < 10; ++i)
      if (i != 6) target.append({QString(kCriteria[i]), QString(values[i])});
    // The decoy hides every value in fields no criterion should read: the responsible party's
    // town, the first description and the name, which holds the surname value.
    const Texts decoy{{"txtCognomeResp", "Decoy"}, {"txtComuneResp", all}, {"lblDesc01", all}, {"txtNomeResp", "arge"}};
    // The decoy comes first in the file, so a criterion reading the wrong field would list "Decoy"
    // before, or instead of, "Target".
    env->writeFile(PlantFormat(family).file, Card(family, decoy) + Card(family, target));
    auto w = open(family, family);
    RunSearch(w.get(), {{kCriteria[criterion], values[criterion]}});
    QCOMPARE(LineSurnames(w.get()), QStringList{"Target"});
    // lblConta counts the filled criteria, here one.
    QCOMPARE(w->control<QLabel>("lblConta")->text(), QString("1"));
    // The filled criterion is marked by a graphics effect whose name carries its index plus one;
    // criterion 0 gives effCampo01 and criterion 9 gives effCampo10.
    QCOMPARE(w->control(kCriteria[criterion])->graphicsEffect()->objectName(),
             QString("effCampo%1").arg(criterion + 1, 2, 10, QChar('0')));
  }

  void criteriaCountWhenFilledAndAreComparedAsTyped_data() {
    // The criteria come flattened as pairs of edit name and typed text; the listed surnames are
    // given in list order, which puts the empty card first and the rest alphabetically, not in
    // file order.
    QTest::addColumn<QStringList>("criteria");  // edit, text, edit, text...
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("given");
    QTest::newRow("none lists every card, the empty one too")
        << QStringList{} << QStringList{"", "Bianchi", "Rossi", "Verdi"} << "0";
    QTest::newRow("capitals folded, parts of words")
        << QStringList{"txtCognomeResp", "OSS", "txtComuneImp", "forl"} << QStringList{"Rossi"} << "2";
    // A text of blanks only is not counted, so lblConta shows 1 and Torino alone selects Verdi and
    // Bianchi.
    QTest::newRow("blanks only are not a criterion")
        << QStringList{"txtCognomeResp", "   ", "txtComuneImp", "Torino"} << QStringList{"Bianchi", "Verdi"} << "1";
    QTest::newRow("a leading blank needs a blank before the text")
        << QStringList{"txtIndirizzoImp", " Roma"} << QStringList{"Rossi"} << "1";
    // Stored texts have no leading blank, so " Rossi" fits nowhere, while " Roma" fits inside "Via
    // Roma".
    QTest::newRow("a leading blank at the start of a field finds nothing")
        << QStringList{"txtCognomeResp", " Rossi"} << QStringList{} << "1";
    QTest::newRow("a trailing blank is searched with it")
        << QStringList{"txtFabbricante", "Riello "} << QStringList{} << "1";
    // All filled criteria must match: Verdi lives in Torino, so nothing is listed and both
    // criteria are counted.
    QTest::newRow("two given, one found") << QStringList{"txtCognomeResp", "Verdi", "txtComuneImp", "Milano"}
                                          << QStringList{} << "2";
    // Only unaccented letters are folded: "FORLÌ" misses the stored "Forlì", while "FORLì" matches
    // it.
    QTest::newRow("accented capitals are not folded")
        << QStringList{"txtComuneImp", QString::fromUtf16(u"FORLÌ")} << QStringList{} << "1";
    QTest::newRow("accented letters as stored")
        << QStringList{"txtComuneImp", QString::fromUtf16(u"FORLì")} << QStringList{"Rossi"} << "1";
  }
  void criteriaCountWhenFilledAndAreComparedAsTyped() {
    QFETCH(QStringList, criteria);
    QFETCH(QStringList, listed);
    QFETCH(QString, given);
    // The file is written by its name; it is the one the tipo3 search reads, holding four cards in
    // the order Verdi, Rossi, empty and Bianchi.
    env->writeFile("Scambiatori.pro",
                   Card("tipo3", {{"txtCognomeResp", "Verdi"}, {"txtComuneImp", "Torino"}}) +
                       Card("tipo3", {{"txtCognomeResp", "Rossi"},
                                      {"txtComuneImp", QString::fromUtf16(u"Forlì")},
                                      {"txtIndirizzoImp", "Via Roma"},
                                      {"txtFabbricante", "Riello"}}) +
                       Card("tipo3", {}) +
                       Card("tipo3", {{"txtCognomeResp", "Bianchi"}, {"txtComuneImp", "Torino"}}));
    auto w = open("tipo3", "tipo3");
    QMap<QString, QString> map;
    // Pairs are taken two at a time; an unpaired last entry would be dropped.
    for (int i = 0; i + 1 < criteria.size(); i += 2) map[criteria[i]] = criteria[i + 1];
    RunSearch(w.get(), map);
    QCOMPARE(LineSurnames(w.get()), listed);
    QCOMPARE(w->control<QLabel>("lblConta")->text(), given);
    // lblTrovate counts the listed cards, while lblConta counts the criteria.
    QCOMPARE(w->control<QLabel>("lblTrovate")->text(),
             QString("Il presente elenco contiene %1 schede.").arg(listed.size()));
    // A finished search shows the results container and hides the start panel, even when nothing
    // is listed.
    QVERIFY(w->control("panContainer")->isVisibleTo(w.get()));
    QVERIFY(!w->control("panAvvio")->isVisibleTo(w.get()));
  }

  void enterWalksTheCriteriaWithoutSearchingAndTabFollowsTheSameOrder() {
    env->writeFile("Gruppi_Termici.pro", Card("tipo1", {{"txtCognomeResp", "Rossi"}}));
    auto w = open("tipo1", "tipo1");
    ShowActive(w.get());
    // Return moves focus to the next criterion without searching; after the tenth, focus wraps
    // back to the first.
    for (int i = 0; i < 10; ++i) {
      QCOMPARE(QApplication::focusWidget(), w->control(kCriteria[i]));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), w->control("txtCatasto"));
    // The keypad Enter key behaves like Return.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), w->control("txtComuneImp"));
    // No search ran: the start panel is still visible and the list is empty.
    QVERIFY(w->control("panAvvio")->isVisible());
    QCOMPARE(w->count(), 0);
    // Tab is checked from the first criterion onwards, expecting the same order as Enter.
    w->control(kCriteria[0])->setFocus();
    for (int i = 1; i < 10; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), w->control(kCriteria[i]));
    }
  }

  void aMissingFileIsCreatedEmpty_data() { addFamilyRows(); }
  void aMissingFileIsCreatedEmpty() {
    QFETCH(QString, family);
    auto w = open(family, family);
    // Searching a family whose file is absent creates that file empty, with no message, and lists
    // zero cards.
    RunSearch(w.get(), {{"txtCognomeResp", "rossi"}});
    QVERIFY(env->exists(PlantFormat(family).file));
    QCOMPARE(env->readFile(PlantFormat(family).file), QByteArray());
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(w->control<QLabel>("lblTrovate")->text(), QString("Il presente elenco contiene 0 schede."));
    QVERIFY(w->control("panContainer")->isVisibleTo(w.get()));
  }

  void aFileThatCannotBeReadIsReportedAndNothingPartialIsShown_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("a folder in its place") << true;
    QTest::newRow("a read failing half way") << false;
  }
  void aFileThatCannotBeReadIsReportedAndNothingPartialIsShown() {
    QFETCH(bool, folder);
    // Two ways to make reading fail: a folder named like the file, or a file with two good cards
    // whose reads FileFaults makes fail.
    if (folder) {
      QDir(env->dir.path()).mkdir("Gruppi_Frigo.pro");
    } else {
      env->writeFile("Gruppi_Frigo.pro", Card("tipo2", {{"txtCognomeResp", "Rossi"}}) +
                                             Card("tipo2", {{"txtCognomeResp", "Verdi"}}));
      FileFaults::fail("Gruppi_Frigo.pro", FileOp::Read);
    }
    auto w = open("tipo2", "tipo2");
    ShowActive(w.get());
    RunSearch(w.get());
    // Exactly one plain message is expected; the start panel stays, the container stays hidden and
    // no card is listed, not even one read before the failure.
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Plain);
    QCOMPARE(env->ui.messages[0].text,
             QString("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
                     "privilegi di scrittura nella cartella di installazione del programma."));
    QVERIFY(w->control("panAvvio")->isVisible());
    QVERIFY(!w->control("panContainer")->isVisible());
    QCOMPARE(w->count(), 0);
  }

  // The find text of the find-next belongs to the window's class.
  void eachFamilyKeepsItsOwnFindText() {
    // The find text is kept per search class, not per window.
    env->writeFile("Gruppi_Termici.pro", Card("tipo1", {{"txtCognomeResp", "Rossi"}}));
    auto first = open("tipo1", "tipo1");
    RunSearch(first.get());
    first->control<QLineEdit>("txtTrova")->setText("ross");
    QTest::mouseClick(first->control<QPushButton>("btnTrova"), Qt::LeftButton);
    // A find through btnTrova records its text in the window.
    QCOMPARE(first->lastFindText(), QString("ross"));
    auto other = open("tipo2", "tipo2");
    // Opening a search of another class leaves the first window's find text as it was.
    QCOMPARE(first->lastFindText(), QString("ross"));
    auto again = open("tipo1", "tipo1");
    // Opening a second search of the same class clears what the first window reports.
    QCOMPARE(first->lastFindText(), QString());
  }

  void eachFamilyPrintsItsSummary_data() { addFamilyRows(); }
  void eachFamilyPrintsItsSummary() {
    QFETCH(QString, family);
    const SearchFamily& f = FamilyOf(family);
    env->writeFile(PlantFormat(family).file,
                   Card(family, {{"txtCognomeResp", "Verdi"}}) + Card(family, {{"txtCognomeResp", "Bianchi"}}));
    auto w = open(family, family);
    QCOMPARE(w->objectName(), QString(f.objectName));
    QCOMPARE(w->windowTitle(), QString(f.caption));
    RunSearch(w.get());
    // The single answer given to the input the print asks for before it prints.
    env->ui.inputAnswers = {QString("1")};
    QTest::mouseClick(w->control<QPushButton>("btnStampa"), Qt::LeftButton);
    // The summary goes to the first print job as a PDF; its first non-empty line is the family's
    // title and the cards follow, Bianchi before Verdi, in list order, not file order.
    const QStringList lines = PdfLayoutText(env->ui.printFolder + "/job-1.pdf").split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines[0].trimmed(), QString(f.title));
    QVERIFY(lines[1].trimmed().startsWith("Bianchi"));
    QVERIFY(lines[2].trimmed().startsWith("Verdi"));
  }

  // Each family has two openers: the plant editor's cmdTrova, passing the family marker, and the
  // report's cmdImporta, passing the report marker.
  void eachOpenerPassesItsMarker_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("marker");
    for (const SearchFamily& f : kFamilies) {
      QTest::addRow("%s", f.marker) << PlantFormat(f.marker).window << "cmdTrova" << f.objectName << f.marker;
      QTest::addRow("%s", f.reportMarker) << f.report << "cmdImporta" << f.objectName << f.reportMarker;
    }
  }
  void eachOpenerPassesItsMarker() {
    QFETCH(QString, window);
    QFETCH(QString, command);
    QFETCH(QString, search);
    QFETCH(QString, marker);
    env->createWindows();
    QWidget* opener = WindowSet::find(window);
    QString shown;
    QWidget* owner = nullptr;
    // The handler runs while the search is shown modally and captures the marker it displays and
    // the widget that owns it.
    env->ui.modalHandlers = {[&](QDialog* d) {
      shown = Control<QLabel>(d, "lblMemory")->text();
      owner = d->parentWidget();
    }};
    ClickCommand(opener, qPrintable(command));
    // Exactly one modal window is shown, and it is this family's search.
    QCOMPARE(env->ui.modalsShown, QStringList{search});
    QCOMPARE(shown, marker);
    QCOMPARE(owner, opener);
    // Once the click returns, no search is left as a child of the opener.
    QVERIFY(opener->findChildren<PlantSearch*>().isEmpty());
    QVERIFY(env->ui.messages.isEmpty());
  }

  // Two cards give the same line: the one clicked is loaded whole, attachments and position
  // included; a flag that is neither Sì nor No loads unticked.
  void thePlantEditorTakesTheWholeCardOfTheLineClicked_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("row");
    for (const SearchFamily& f : kFamilies) {
      // Every family is tried with both of the two equal lines, so the pick must follow the row
      // clicked, not the text of the line.
      QTest::addRow("%s, first of two equal lines", f.marker) << QString(f.marker) << 0;
      QTest::addRow("%s, second of two equal lines", f.marker) << QString(f.marker) << 1;
    }
  }
  void thePlantEditorTakesTheWholeCardOfTheLineClicked() {
    QFETCH(QString, family);
    QFETCH(int, row);
    env->createWindows();
    const PlantFileFormat& format = PlantFormat(family);
    // The six fields that make up the line; both cards share them, so their lines are equal.
    const QStringList lineFields{"txtCognomeResp", "txtNomeResp", "txtCodFiscResp",
                                 "txtFabbricante", "txtModello",  "txtMatricola"};
    // Card k (0 or 1) holds its own value in every other field, short enough for any of them,
    // and ticks the boxes of its own parity.
    auto card = [&](int k) {
      Texts texts{{"txtCognomeResp", "Rossi"}, {"txtNomeResp", "Mario"}, {"txtCodFiscResp", "RSSMRA80A01F205X"},
                  {"txtFabbricante", "Riello"}, {"txtModello", "RS 35"}, {"txtMatricola", "M77"}};
      QStringList ticked;
      for (int i = 0; i < format.fields.size(); ++i) {
        const QString name = format.fields[i].first;
        if (name.startsWith("chk")) {
          if (i % 2 == k) ticked << name;
        } else if (!lineFields.contains(name)) {
          // Other texts tell the two cards apart: card 0 stores the field index, card 1 a capital
          // then a small letter, for example index 3 gives "3" or "Da" and index 27 gives "27" or
          // "Bb".
          texts.append({name, k == 0 ? QString::number(i) : QString(QChar('A' + i % 26)) + QChar('a' + i / 26)});
        }
      }
      // A flag stored as "xx", neither Sì nor No, must load unticked whatever the editor showed
      // before.
      texts.append({QString("chkTerzo"), QString("xx")});
      return std::pair{texts, ticked};
    };
    const auto [texts0, ticked0] = card(0);
    const auto [texts1, ticked1] = card(1);
    // The Verdi card between the two Rossi cards does not match "rossi", so the two picks are
    // expected at positions 1 and 3.
    env->writeFile(format.file, Card(family, texts0, ticked0) + Card(family, {{"txtCognomeResp", "Verdi"}}) +
                                    Card(family, texts1, ticked1));
    QWidget* editor = PlantWindow(family);
    // chkTerzo is ticked before the pick, so only the load can clear it.
    Control<QCheckBox>(editor, "chkTerzo")->setChecked(true);
    // The editor owns the search, so the pick goes to that editor.
    auto w = open(family, family, editor);
    // A lower-case criterion still matches the stored "Rossi".
    RunSearch(w.get(), {{"txtCognomeResp", "rossi"}});
    QCOMPARE(w->count(), 2);
    QCOMPARE(w->lines()[0], w->lines()[1]);
    DoubleClickRow(w.get(), row);
    // A pick hides the search window.
    QVERIFY(!w->isVisible());
    QCOMPARE(TextOf(Control(editor, "lblPosizione")), QString(row == 0 ? "1" : "3"));
    // The card builder is deterministic, so calling it again yields exactly the expected texts and
    // boxes.
    const auto& [texts, ticked] = row == 0 ? card(0) : card(1);
    for (const auto& [name, at] : format.fields) {
      QWidget* c = Control(editor, name);
      if (name == "chkTerzo") {
        QVERIFY(!static_cast<QCheckBox*>(c)->isChecked());
      } else if (auto* box = qobject_cast<QCheckBox*>(c)) {
        QVERIFY2(box->isChecked() == ticked.contains(name), qPrintable(name));
      } else {
        // A text control the card did not fill is expected empty, since the load overwrites every
        // text.
        QString expected;
        for (const auto& [n, t] : texts)
          if (n == name) expected = t;
        QCOMPARE(TextOf(c), expected);
      }
    }
    QVERIFY(env->ui.messages.isEmpty());
  }

  // The pick into the report of the same type, by the report's table: no position, no click
  // rule (both title boxes stay ticked), the report's other controls left alone.
  void theReportTakesThePlantByItsTable_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("expected");
    // kPlant ticks chkProprietario and chkTerzo and stores "xx" in chkOccupante, so the common
    // part expects 1, 1 and 0; the name stored as "  Mario " is expected trimmed to "Mario".
    QTest::newRow("AllegatoII") << "tipo1"
                                << Texts{{"txtDataInst", "01/02/2003"}, {"txtMax", "30"}, {"txtUtile", "28"},
                                         {"txtAltroComb", "Pellet"}, {"txtCanale", "12"}}
                                << QStringList{"chkSingolo", "chkCalda", "chkGas", "chkAltro", "chkNaturale",
                                               "chkForzata", "chkInvernale"}
                                << kReportCommon + QStringList{"txtGruppo=U-1",     "txtDataInst=01/02/2003",
                                                               "chkSingolo=1",      "chkModulare=0",
                                                               "chkTubo=0",         "chkCalda=1",
                                                               "chkInvernale=1",    "chkAcs=0",
                                                               "txtMax=30",         "txtUtile=28",
                                                               "chkGPL=0",          "chkGas=1",
                                                               "chkGasolio=0",      "chkAltro=1",
                                                               "txtAltroComb=Pellet", "txtCanale=12",
                                                               "chkNaturale=1",     "chkForzata=1"};
    QTest::newRow("AllegatoIII") << "tipo2"
                                 << Texts{{"txtCircuiti", "2"}, {"txtFiammaComb", "Metano"},
                                          {"txtPotFrigorifera", "50"}, {"txtPotTermica", "55"}}
                                 << QStringList{"chkRecupero", "chkCompressione", "chkRiscaldamento"}
                                 << kReportCommon + QStringList{"txtGruppo=U-1",         "txtCircuiti=2",
                                                                "chkRecupero=1",         "chkFiamma=0",
                                                                "chkCompressione=1",     "txtFiammaComb=Metano",
                                                                "txtPotFrigorifera=50",  "txtPotTermica=55",
                                                                "chkRaffrescamento=0",   "chkRiscaldamento=1"};
    QTest::newRow("AllegatoIV") << "tipo3"
                                << Texts{{"txtPotTermicaNom", "120"}, {"txtAltroAlimentazione", "Fumi"},
                                         {"txtAltroFluido", "Olio"}}
                                << QStringList{"chkInvernale", "chkVaporeAli", "chkAltroAli", "chkAltroFlu"}
                                << kReportCommon + QStringList{"txtScambiatore=U-1",
                                                               "txtPotTermicaNom=120",
                                                               "chkClimatizzazione=1",
                                                               "chkAcs=0",
                                                               "chkCaldaAli=0",
                                                               "chkSurriscaldaAli=0",
                                                               "chkVaporeAli=1",
                                                               "chkAltroAli=1",
                                                               "txtAltroAlimentazione=Fumi",
                                                               "chkCaldaFlu=0",
                                                               "chkVaporeFlu=0",
                                                               "chkAltroFlu=1",
                                                               "txtAltroFluido=Olio"};
    QTest::newRow("AllegatoV") << "tipo4"
                               << Texts{{"txtTipologia", "Motore"}, {"txtAltroAlimentazione", "Biogas"},
                                        {"txtAltroFluido", "Aria"}}
                               << QStringList{"chkGas", "chkAltroAli", "chkVaporeFlu"}
                               << kReportCommon + QStringList{"txtCogeneratore=U-1",
                                                              "txtTipologia=Motore",
                                                              "chkGas=1",
                                                              "chkGPL=0",
                                                              "chkGasolio=0",
                                                              "chkAltroAli=1",
                                                              "txtAltroAlimentazione=Biogas",
                                                              "chkAcquaFlu=0",
                                                              "chkVaporeFlu=1",
                                                              "chkAltroFlu=0",
                                                              "txtAltroFluido=Aria"};
  }
  void theReportTakesThePlantByItsTable() {
    QFETCH(QString, family);
    QFETCH(Texts, texts);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, expected);
    env->createWindows();
    const SearchFamily& f = FamilyOf(family);
    QWidget* report = WindowSet::find(f.report);
    // Every box starts opposite to what the pick must leave.
    QList<QCheckBox*> boxes = report->findChildren<QCheckBox*>();
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (QCheckBox* b : boxes) {
      b->setChecked(!expected.contains(b->objectName() + "=1"));
      // Every box is spied on for clicked; the pick must set boxes without any click.
      clicks.push_back(std::make_unique<QSignalSpy>(b, &QCheckBox::clicked));
    }
    for (const QString& e : expected)
      if (e.startsWith("txt")) SetTextOf(Control(report, e.section('=', 0, 0)), "old");
    // The report's other fields (a measure beside a field the pick writes, the notes) hold texts
    // the pick must leave.
    QStringList kept;
    for (QWidget* c : report->findChildren<QWidget*>()) {
      const QString name = c->objectName();
      // Only text controls are preset here, leaving out txtNumRapporto, which is checked on its
      // own.
      if (!name.startsWith("txt") || name == "txtNumRapporto") continue;
      // Controls the pick writes are already preset with "old" and are skipped.
      if (std::any_of(expected.begin(), expected.end(), [&](const QString& e) { return e.startsWith(name + '='); }))
        continue;
      // Only line edits, combo boxes and plain text edits are given a text that must survive.
      if (!qobject_cast<QLineEdit*>(c) && !qobject_cast<QComboBox*>(c) && !qobject_cast<QPlainTextEdit*>(c)) continue;
      SetTextOf(c, "kept " + name);
      kept << name;
    }
    // Position and report number must survive the pick, since the report takes no position.
    SetTextOf(Control(report, "lblPosizione"), "7");
    SetTextOf(Control(report, "txtNumRapporto"), "R-12");
    env->writeFile(PlantFormat(family).file,
                   Card(family, kPlant + texts, ticked + QStringList{"chkProprietario", "chkTerzo"}));
    // Opened with the report marker and owned by the report, so the pick goes into the report.
    auto w = open(family, f.reportMarker, report);
    RunSearch(w.get());
    DoubleClickRow(w.get(), 0);
    QVERIFY(!w->isVisible());
    int boxesChecked = 0;
    for (const QString& e : expected) {
      const QString name = e.section('=', 0, 0);
      QWidget* c = Control(report, name);
      if (auto* box = qobject_cast<QCheckBox*>(c)) {
        ++boxesChecked;
        QVERIFY2(box->isChecked() == (e.section('=', 1) == "1"), qPrintable(name));
      } else {
        QCOMPARE(TextOf(c), e.section('=', 1));
      }
    }
    // The report's other boxes keep what they held.
    for (QCheckBox* b : boxes) {
      if (expected.contains(b->objectName() + "=1") || expected.contains(b->objectName() + "=0")) continue;
      QVERIFY2(b->isChecked(), qPrintable(b->objectName()));
      ++boxesChecked;
    }
    // Every box is counted once, either as one the pick writes or as one left ticked, so the total
    // must equal the number of boxes in the report.
    QCOMPARE(boxesChecked, int(boxes.size()));
    // No box may have emitted clicked during the pick.
    for (const auto& spy : clicks) QCOMPARE(spy->count(), 0);
    QCOMPARE(TextOf(Control(report, "lblPosizione")), QString("7"));
    QCOMPARE(TextOf(Control(report, "txtNumRapporto")), QString("R-12"));
    for (const QString& name : kept) QCOMPARE(TextOf(Control(report, name)), "kept " + name);
    // The plant editor receives nothing from a pick into the report.
    QCOMPARE(TextOf(Control(PlantWindow(family), "txtCognomeResp")), QString());
    QVERIFY(env->ui.messages.isEmpty());
  }

  // A search opened with a marker that is not one of its family's two writes nothing and closes.
  void aMarkerOfAnotherFamilyWritesNothing_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("marker");
    QTest::newRow("heat generators, report III") << "tipo1" << "AllegatoIII";
    QTest::newRow("heat generators, chiller editor") << "tipo1" << "tipo2";
    // Markers are compared with their case, so "allegatoii" is not the tipo1 report marker.
    QTest::newRow("heat generators, the report marker in other case") << "tipo1" << "allegatoii";
    QTest::newRow("cogenerators, no marker") << "tipo4" << "";
    QTest::newRow("cogenerators, client editor") << "tipo4" << "anagrafica";
  }
  void aMarkerOfAnotherFamilyWritesNothing() {
    QFETCH(QString, family);
    QFETCH(QString, marker);
    env->createWindows();
    // One card with every shared text filled, so any window that wrongly received it would show
    // its surname.
    env->writeFile(PlantFormat(family).file, Card(family, kPlant));
    auto w = open(family, marker);
    RunSearch(w.get());
    QCOMPARE(w->count(), 1);
    DoubleClickRow(w.get(), 0);
    QVERIFY(!w->isVisible());
    // After the pick, the nine windows that could take a card are all checked for what it would
    // write.
    for (const char* name : {"frmTipo1", "frmTipo2", "frmTipo3", "frmTipo4", "frmAllegatoII", "frmAllegatoIII",
                             "frmAllegatoIV", "frmAllegatoV", "frmAnagrafica"}) {
      QWidget* target = WindowSet::find(name);
      QCOMPARE(TextOf(Control(target, "lblPosizione")), QString());
      if (QWidget* c = target->findChild<QWidget*>("txtCognomeResp")) QCOMPARE(TextOf(c), QString());
      // Each of these windows is expected to hold a chkProprietario box, and it must stay
      // unticked.
      QVERIFY(!target->findChild<QCheckBox*>("chkProprietario")->isChecked());
    }
    QVERIFY(env->ui.messages.isEmpty());
  }

  // A card removed from the file after the search: the pick reads nothing else in its place.
  void aLineWhoseCardIsGoneWritesNothing() {
    env->createWindows();
    const QByteArray first = Card("tipo2", {{"txtCognomeResp", "Bianchi"}});
    env->writeFile("Gruppi_Frigo.pro", first + Card("tipo2", {{"txtCognomeResp", "Rossi"}}));
    auto w = open("tipo2", "tipo2", PlantWindow("tipo2"));
    RunSearch(w.get());
    // The two cards are listed before the file changes.
    QCOMPARE(LineSurnames(w.get()), (QStringList{"Bianchi", "Rossi"}));
    // The file is rewritten with only the first card, so the second line points to a record no
    // longer there.
    env->writeFile("Gruppi_Frigo.pro", first);
    DoubleClickRow(w.get(), 1);
    QVERIFY(!w->isVisible());
    QCOMPARE(TextOf(Control(PlantWindow("tipo2"), "txtCognomeResp")), QString());
    QCOMPARE(TextOf(Control(PlantWindow("tipo2"), "lblPosizione")), QString());
    QCOMPARE(env->ui.messages.size(), 1);
    // The pick reports the access failure once and leaves the editor's surname and position empty.
    QCOMPARE(env->ui.messages[0].text, QString::fromUtf8(kAccessFailureText));
  }

  void theMarkerTablesNameEachFamilysTwoTargets() {
    for (const SearchFamily& f : kFamilies) {
      // Each family's pick table is expected to hold two targets: the family's editor first,
      // taking the whole card, then its report, which does not.
      const auto targets = PlantPickTargets(f.marker);
      QCOMPARE(int(targets.size()), 2);
      QCOMPARE(QString(targets[0].marker), QString(f.marker));
      QCOMPARE(QString(targets[0].window), QString(PlantFormat(f.marker).window));
      QVERIFY(targets[0].wholeCard);
      QCOMPARE(QString(targets[1].marker), QString(f.reportMarker));
      QCOMPARE(QString(targets[1].window), QString(f.report));
      QVERIFY(!targets[1].wholeCard);
    }
  }
};

VELONTRA_TEST(PlantSearches)
#include "tst_PlantSearches.moc"
