/*
 * Checks the technical card that each plant family's window builds through CardRowTexts and its
 * row table: the labels in order, the values of a filled card, the edge cases of each kind of
 * value, and the printed page. Every test gets a fresh TestEnv with its windows created in init
 * and dropped in cleanup, so filled controls never carry over. The print test answers the
 * program's input prompt through env->ui.inputAnswers. It then reads the PDF back as words,
 * regroups them into lines by height and checks each line's position in units of the title font's
 * line height.
 */
#include <QCheckBox>
#include <QDir>
#include <QTest>

#include "common/CardPrintout.h"
#include "plants/TfrmTipo1.h"
#include "plants/TfrmTipo2.h"
#include "plants/TfrmTipo3.h"
#include "plants/TfrmTipo4.h"
#include "tests/plants/PlantFixtures.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// These six labels close every family's card, after the family's own rows.
const QStringList kResponsibleLabels{"Responsabile dell'impianto:", "Ragione Sociale:", "Codice fiscale:",
                                     "Partita IVA:", "Indirizzo:", "Titolo di responsabilità:"};

// Any marker other than tipo1, tipo2 or tipo3 falls through to tipo4's rows.
const std::vector<CardRow>& RowsOf(const QString& marker) {
  if (marker == "tipo1") return Tipo1CardRows();
  if (marker == "tipo2") return Tipo2CardRows();
  if (marker == "tipo3") return Tipo3CardRows();
  return Tipo4CardRows();
}

// "txtName=value" sets a text, "chkName" ticks a box.
void Fill(QWidget* w, const QStringList& setup) {
  // section('=', 1) keeps everything after the first '=', spaces included. So " CAT1 " reaches the
  // box untrimmed, and the card must trim it to "CAT1".
  for (const QString& s : setup) {
    if (s.startsWith("chk"))
      Control<QCheckBox>(w, s)->setChecked(true);
    else
      SetTextOf(Control(w, s.section('=', 0, 0)), s.section('=', 1));
  }
}

// One printed line, with the y of its first word.
struct PdfLine {
  double y;
  QString text;
};

// The page's lines, top to bottom, with the top of each line's first word.
QList<PdfLine> PdfLines(const QString& file) {
  QList<PdfWord> words = PdfWords(file);
  // Words whose tops differ by more than 2 are ordered by height; closer ones count as the same
  // line and go left to right.
  std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
    return qAbs(a.y - b.y) > 2 ? a.y < b.y : a.x < b.x;
  });
  QList<PdfLine> lines;
  for (const PdfWord& w : words) {
    // A new line starts when a word is more than 2 from the current line's first word. Words are
    // joined with single spaces, so runs of spaces in the printed text collapse.
    if (lines.isEmpty() || qAbs(lines.last().y - w.y) > 2)
      lines.append({w.y, w.text});
    else
      lines.last().text += u' ' + w.text;
  }
  return lines;
}
}  // namespace

// The plant cards: each family's rows, the kinds of value, and the printed page.
class PlantCards : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Every family's labels are the two head labels, its own labels and the six party labels. That
  // gives tipo1 2 + 11 + 6 = 19 rows, tipo2 21, tipo3 19 and tipo4 17, the counts that the page
  // test's footer positions rest on.
  static QStringList LabelsOf(const QString& marker) {
    const QStringList head{"Codice catasto:", "Potenza term. nom. tot. max:"};
    if (marker == "tipo1")
      return head + QStringList{"Gruppo termico GT:", "Comune ubicazione:", "Indirizzo:",
                                "Data installazione:", "Matricola:", "Fabbricante e modello:",
                                "Combustibile:", "Modalità evacuazione fumi:",
                                "Climatizzazione invernale:", "Produzione ACS:",
                                "Durezza totale dell'acqua:"} +
             kResponsibleLabels;
    if (marker == "tipo2")
      return head + QStringList{"Gruppo frigo GF:", "Comune ubicazione:", "Indirizzo:", "N° circuiti:",
                                "Matricola:", "Fabbricante e modello:", "Assorb. recupero calore:",
                                "Assorb. fiamma dir. comb.", "A ciclo di compressione:",
                                "Pot. frig. nom. raffresc.", "Pot. termica nom. riscald.",
                                "Prova eseguita in modalità:", "Durezza totale dell'acqua:"} +
             kResponsibleLabels;
    if (marker == "tipo3")
      return head + QStringList{"Scambiatore SC:", "Comune ubicazione:", "Indirizzo:", "Matricola:",
                                "Fabbricante e modello:", "Potenza termica nominale:",
                                "Durezza totale dell'acqua:", "Climatizzazione invernale:",
                                "Produzione ACS:", "Alimentazione:", "Fluido vettore term. in usc."} +
             kResponsibleLabels;
    return head + QStringList{"Cogeneratore CG:", "Comune ubicazione:", "Indirizzo:", "Matricola:",
                              "Fabbricante e modello:", "Tipologia:", "Durezza totale dell'acqua:",
                              "Alimentazione:", "Fluido vettore term. in usc."} +
           kResponsibleLabels;
  }
  // One row per family with the labels LabelsOf expects.
  static void addLabels() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QStringList>("labels");
    for (const char* m : {"tipo1", "tipo2", "tipo3", "tipo4"}) QTest::newRow(m) << QString(m) << LabelsOf(m);
  }

 private slots:
  // Every test gets new windows so that PlantWindow finds them and earlier Fill calls leave no
  // trace.
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  void eachCardHasItsLabels_data() { addLabels(); }
  // Only labels are compared, on an untouched card, so values play no part here.
  void eachCardHasItsLabels() {
    QFETCH(QString, marker);
    QFETCH(QStringList, labels);
    QStringList actual;
    for (const auto& [label, value] : CardRowTexts(PlantWindow(marker), RowsOf(marker))) actual << label;
    QCOMPARE(actual, labels);
  }

  // The shared setup fills the head and the party. Palazzina, scala and interno are filled, yet
  // the expected address is only "Via Roma 12". chkOccupante and chkTerzo are both ticked and the
  // title reads "Terzo Responsabile", the later box.
  void aFilledCardPrintsEveryRow_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("values");
    const QStringList head{"txtCatasto= CAT1 ", "txtPotenzaMax=35", "txtComuneImp=Milano", "txtProvImp=MI",
                           "txtIndirizzoImp=Via Roma", "txtNumImp=12", "txtPalImp=B", "txtScaImp=C", "txtIntImp=4",
                           "txtMatricola=M1", "txtFabbricante=Riello", "txtModello=RS 35", "txtDurezza=15",
                           "txtCognomeResp=Rossi", "txtNomeResp=Mario", "txtRagioneResp=Termo Srl",
                           "txtCodFiscResp=RSSMRA80A01F205X", "txtIvaResp=01234567890", "txtIndirizzoResp=Via Po",
                           "txtNumResp=3", "txtComuneResp=Torino", "txtProvResp=TO", "chkOccupante", "chkTerzo"};
    // The expected party values are: surname and then name, then ragione sociale, fiscal code, VAT
    // number, then street, number and town with province joined by the card's separators, then the
    // title.
    const QStringList party{"Rossi Mario", "Termo Srl", "RSSMRA80A01F205X", "01234567890", "Via Po,  3 - Torino TO",
                            "Terzo Responsabile"};
    // Gas and gas oil are ticked and Gasolio wins. Pellet is typed but chkAltro is not ticked, so
    // it is ignored. chkAcs alone gives No for winter heating and Sì for ACS. chkSingolo has no
    // row, so it changes no value.
    QTest::newRow("tipo1") << "tipo1"
                           << head + QStringList{"txtGruppo=GT1", "txtDataInst=01/02/2010", "txtMax=40", "txtUtile=36",
                                                 "txtAltroComb=Pellet", "txtCanale=5", "chkGas", "chkGasolio",
                                                 "chkForzata", "chkAcs", "chkSingolo"}
                           << QStringList{"CAT1", "35 (kW)", "GT1", "Milano MI", "Via Roma 12", "01/02/2010", "M1",
                                          "Riello RS 35", "Gasolio", "Forzata", "No", "Sì", "15 (°fr)"} +
                                  party;
    // The flame row joins the flag and the typed fuel as "Sì. Metano". The unticked recovery and
    // compression rows say No. Only chkRaffrescamento gives the test mode.
    QTest::newRow("tipo2") << "tipo2"
                           << head + QStringList{"txtGruppo=GF2", "txtCircuiti=2", "txtFiammaComb=Metano",
                                                 "txtPotFrigorifera=80", "txtPotTermica=90", "chkFiamma",
                                                 "chkRaffrescamento"}
                           << QStringList{"CAT1", "35 (kW)", "GF2", "Milano MI", "Via Roma 12", "2", "M1",
                                          "Riello RS 35", "No", "Sì. Metano", "No", "80 (kW)", "90 (kW)",
                                          "Raffrescamento", "15 (°fr)"} +
                                  party;
    // Olio is typed as the other fluid, but chkAltroFlu is not ticked, so the fluid row shows the
    // ticked hot water like the supply row.
    QTest::newRow("tipo3") << "tipo3"
                           << head + QStringList{"txtScambiatore=SC3", "txtPotTermicaNom=120", "chkInvernale",
                                                 "chkCaldaAli", "chkCaldaFlu", "txtAltroFluido=Olio"}
                           << QStringList{"CAT1", "35 (kW)", "SC3", "Milano MI", "Via Roma 12", "M1", "Riello RS 35",
                                          "120 (kW)", "15 (°fr)", "Sì", "No", "Acqua calda", "Acqua calda"} +
                                  party;
    // Biogas is typed without chkAltroAli, so the supply row shows the ticked gas.
    QTest::newRow("tipo4") << "tipo4"
                           << head + QStringList{"txtCogeneratore=CG4", "txtTipologia=Motore", "chkGas",
                                                 "txtAltroAlimentazione=Biogas", "chkVaporeFlu"}
                           << QStringList{"CAT1", "35 (kW)", "CG4", "Milano MI", "Via Roma 12", "M1", "Riello RS 35",
                                          "Motore", "15 (°fr)", "Gas naturale", "Vapore"} +
                                  party;
  }
  // The values are taken in row order and compared as a whole list, so a missing or extra row
  // fails too.
  void aFilledCardPrintsEveryRow() {
    QFETCH(QString, marker);
    QFETCH(QStringList, setup);
    QFETCH(QStringList, values);
    QWidget* w = PlantWindow(marker);
    Fill(w, setup);
    QStringList actual;
    for (const auto& [label, value] : CardRowTexts(w, RowsOf(marker))) actual << value;
    QCOMPARE(actual, values);
  }

  // The row is 1-based and counts card rows, so for tipo1 row 9 is the fuel, 13 the hardness, 18
  // the party's address and 19 the title.
  void theKindsOfValue_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<int>("row");  // from 1
    QTest::addColumn<QString>("value");
    // An empty figure still shows its unit, with the leading space that joined it to the number.
    QTest::newRow("empty card: unit alone") << "tipo1" << QStringList{} << 2 << " (kW)";
    QTest::newRow("empty card: hardness unit alone") << "tipo1" << QStringList{} << 13 << " (°fr)";
    QTest::newRow("empty card: a cleared box says No") << "tipo1" << QStringList{} << 11 << "No";
    QTest::newRow("empty card: no fuel") << "tipo1" << QStringList{} << 9 << "";
    QTest::newRow("empty card: no evacuation") << "tipo1" << QStringList{} << 10 << "";
    QTest::newRow("empty card: no title") << "tipo1" << QStringList{} << 19 << "";
    QTest::newRow("empty card: separators of the address") << "tipo1" << QStringList{} << 18 << ",   -  ";
    // The town fills its own slot between the address separators; the empty province leaves the
    // trailing space.
    QTest::newRow("only the town of the party") << "tipo1" << QStringList{"txtComuneResp=Milano"} << 18
                                                << ",   - Milano ";
    // Fuel boxes are read in card order and the last ticked one wins.
    QTest::newRow("gas and gas oil: the last wins") << "tipo1" << QStringList{"chkGas", "chkGasolio"} << 9
                                                    << "Gasolio";
    // A ticked other fuel replaces GPL with its typed text, trimmed of spaces.
    QTest::newRow("other fuel: its text alone")
        << "tipo1" << QStringList{"chkGPL", "chkAltro", "txtAltroComb=  Pellet "} << 9 << "Pellet";
    // A ticked other fuel with no text gives an empty value, not an earlier ticked fuel.
    QTest::newRow("other fuel ticked, no text") << "tipo1" << QStringList{"chkAltro"} << 9 << "";
    // Typed text without chkAltro is ignored.
    QTest::newRow("other fuel typed, not ticked") << "tipo1" << QStringList{"chkGPL", "txtAltroComb=Pellet"} << 9
                                                  << "GPL";
    QTest::newRow("both evacuations") << "tipo1" << QStringList{"chkNaturale", "chkForzata"} << 10 << "Forzata";
    QTest::newRow("two titles: the later one") << "tipo1" << QStringList{"chkProprietario", "chkAmministratore"} << 19
                                               << "Amministratore di Condominio";
    // The flame row always joins the flag, ". " and the fuel text, so clearing the box still shows
    // the fuel.
    QTest::newRow("chiller fuel, box cleared") << "tipo2" << QStringList{"txtFiammaComb=Metano"} << 10
                                               << "No. Metano";
    QTest::newRow("chiller fuel ticked, none typed") << "tipo2" << QStringList{"chkFiamma"} << 10 << "Sì. ";
    // Each chiller kind has its own row, so all three say Sì at once.
    QTest::newRow("chiller, all kinds: recovery") << "tipo2"
                                                  << QStringList{"chkRecupero", "chkFiamma", "chkCompressione"} << 9
                                                  << "Sì";
    QTest::newRow("chiller, all kinds: compression")
        << "tipo2" << QStringList{"chkRecupero", "chkFiamma", "chkCompressione"} << 11 << "Sì";
    // With both test modes ticked, the later one on the card wins; with none, the row is empty.
    QTest::newRow("chiller, both test modes") << "tipo2" << QStringList{"chkRaffrescamento", "chkRiscaldamento"} << 14
                                              << "Riscaldamento";
    QTest::newRow("chiller, no test mode") << "tipo2" << QStringList{} << 14 << "";
    QTest::newRow("chiller, empty cooling capacity") << "tipo2" << QStringList{} << 12 << " (kW)";
    QTest::newRow("exchanger, steam alone") << "tipo3" << QStringList{"chkVaporeAli"} << 12 << "Vapore";
    // The boxes are taken in their order on the card, not in the order of their flags on disk.
    QTest::newRow("exchanger, superheated and steam") << "tipo3" << QStringList{"chkSurriscaldaAli", "chkVaporeAli"}
                                                      << 12 << "Vapore";
    // Superheated comes after hot water on the card, so it wins.
    QTest::newRow("exchanger, hot and superheated")
        << "tipo3" << QStringList{"chkCaldaAli", "chkSurriscaldaAli"} << 12 << "Acqua surriscaldata";
    // A ticked other supply with text beats every box before it.
    QTest::newRow("exchanger, every supply")
        << "tipo3"
        << QStringList{"chkCaldaAli", "chkSurriscaldaAli", "chkVaporeAli", "chkAltroAli", "txtAltroAlimentazione=Olio"}
        << 12 << "Olio";
    QTest::newRow("exchanger, other supply empty") << "tipo3" << QStringList{"chkAltroAli"} << 12 << "";
    // As with fuel, a typed other fluid without its tick is ignored.
    QTest::newRow("exchanger, other fluid typed, not ticked")
        << "tipo3" << QStringList{"chkVaporeFlu", "txtAltroFluido=Olio"} << 13 << "Vapore";
    QTest::newRow("exchanger, no supply") << "tipo3" << QStringList{} << 12 << "";
    // From these two rows the card order is gas, gas oil, GPL, unlike their flags' disk order (gas
    // 727, GPL 730, gas oil 733).
    QTest::newRow("cogenerator, gas oil and LPG") << "tipo4" << QStringList{"chkGasolio", "chkGPL"} << 10 << "GPL";
    QTest::newRow("cogenerator, gas and gas oil") << "tipo4" << QStringList{"chkGas", "chkGasolio"} << 10 << "Gasolio";
    // A ticked other supply with no text empties the row even though gas is ticked.
    QTest::newRow("cogenerator, other supply empty") << "tipo4" << QStringList{"chkGas", "chkAltroAli"} << 10 << "";
    QTest::newRow("cogenerator, other fluid") << "tipo4" << QStringList{"chkAcquaFlu", "chkAltroFlu",
                                                                      "txtAltroFluido=Vapore surriscaldato"}
                                              << 11 << "Vapore surriscaldato";
    QTest::newRow("cogenerator, no fluid") << "tipo4" << QStringList{} << 11 << "";
  }
  void theKindsOfValue() {
    QFETCH(QString, marker);
    QFETCH(QStringList, setup);
    QFETCH(int, row);
    QFETCH(QString, value);
    QWidget* w = PlantWindow(marker);
    Fill(w, setup);
    // row - 1 turns the 1-based row into the list index.
    QCOMPARE(CardRowTexts(w, RowsOf(marker)).at(row - 1).second, value);
  }

  // The page: the title, then row k at (2k + 1)·hY and the footer at (2R + 3)·hY, hY being the
  // line height of the title's font.
  void thePrintedPage_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("footer");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("line");
    // The empty potency prints as label plus " (kW)", its spaces collapsed by PdfLines.
    QTest::newRow("tipo1") << "tipo1" << LabelsOf("tipo1") << 41 << QStringList{"txtGruppo=GT1"} << 2 << "Potenza term. nom. tot. max: (kW)";
    QTest::newRow("tipo2") << "tipo2" << LabelsOf("tipo2") << 45 << QStringList{"txtFiammaComb=Metano"} << 10 << "Assorb. fiamma dir. comb. No. Metano";
    QTest::newRow("tipo3") << "tipo3" << LabelsOf("tipo3") << 41 << QStringList{"chkVaporeAli"} << 12 << "Alimentazione: Vapore";
    QTest::newRow("tipo4") << "tipo4" << LabelsOf("tipo4") << 37 << QStringList{"txtDurezza=12"} << 9 << "Durezza totale dell'acqua: 12 (°fr)";
  }
  // The window is shown before filling and printing. The input answer "1" goes to the print
  // prompt, and the first message must be the confirmation question. The PDF must hold exactly the
  // title, one line per row and the footer.
  void thePrintedPage() {
    QFETCH(QString, marker);
    QFETCH(QStringList, labels);
    QFETCH(int, footer);
    QFETCH(QStringList, setup);
    QFETCH(int, row);
    QFETCH(QString, line);
    QWidget* w = PlantWindow(marker);
    ShowActive(w);
    Fill(w, setup);
    env->ui.inputAnswers = {QString("1")};
    ClickCommand(w, "cmdStampa");
    QCOMPARE(env->ui.messages.first().text, QString("Si vuole stampare la presente scheda?"));
    const QList<PdfLine> lines = PdfLines(env->ui.printFolder + "/job-1.pdf");
    const qsizetype rows = labels.size();
    QCOMPARE(lines.size(), rows + 2);
    QCOMPARE(lines.first().text, QString("SCHEDA TECNICA IMPIANTO"));
    for (qsizetype k = 0; k < rows; ++k)
      QVERIFY2(lines[k + 1].text.startsWith(labels[k]), qPrintable(lines[k + 1].text));
    QCOMPARE(lines[row].text, line);
    QCOMPARE(lines.last().text, QString("Stampa eseguita in data 12/12/2026 alle ore 10:30:00"));
    QVERIFY(!env->exists(PlantFormat(marker).file));  // the card on screen only, never the file

    // hY from the rows' spacing, checked against the line height of Courier New 14 at 1/96 inch.
    const double hY = (lines[2].y - lines[1].y) / 2;
    // Liberation Mono's line is 1.133 em; 14 units of 1/96 inch are 10.5 points.
    QVERIFY2(qAbs(hY - 10.5 * 1.133) < 0.5, qPrintable(QString::number(hY)));
    // The title counts as unit 1, so a line hY below it is unit 2. Row k sits at 2k + 1, which
    // puts rows two units apart, hence the halving above.
    auto unitsFromTitle = [&](qsizetype i) { return qRound((lines[i].y - lines[0].y) / hY) + 1; };
    for (qsizetype k = 1; k <= rows; ++k) QCOMPARE(unitsFromTitle(k), int(2 * k + 1));
    // For tipo4 with 17 rows, the footer must be at 2·17 + 3 = 37.
    QCOMPARE(unitsFromTitle(rows + 1), footer);
  }
};

VELONTRA_TEST(PlantCards)
#include "tst_PlantCards.moc"
