/*
 * Checks that each of the four plant export windows turns an archive of plant records into a
 * spreadsheet file whose bytes match ExpectedSpreadsheet. Families gives, per family, the file's
 * columns (header, width, base value) and the exported columns that may be edited. Cards builds
 * records from kBaseTexts plus ticked boxes and overriding texts, and lists the cells where each
 * expected row differs from the base row. Each test writes the archive through a fresh TestEnv,
 * opens the window, emits the cmdEsporta click and compares the written file. CompareFile compares
 * row by row first, so a failure points at the differing row.
 */
#include <QDir>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include "common/FileFaults.h"
#include "common/ImageControls.h"
#include "common/ListWindow.h"
#include "plants/PlantExport.h"
#include "tests/plants/PlantFixtures.h"
#include "tests/support/ExpectedSpreadsheet.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// A column of the file: its header, its width, and what the base card below writes into it.
struct FileColumn {
  QString header;
  // Width expected in the file's header; the grid uses its own widths, checked in
  // theGridHasItsOwnHeadersAndWidths.
  int width;
  // Composed values show how fields join: "Forlì FC" is txtComuneImp and txtProvImp separated by a
  // blank.
  QString base;
};

// The base card of every family: every text filled, every flag "No".
const QList<QPair<QString, QString>> kBaseTexts{
    {"txtCatasto", "CAT-1"},      {"txtPotenzaMax", "34,8"},        {"txtGruppo", "U-1"},
    {"txtScambiatore", "U-1"},    {"txtCogeneratore", "U-1"},       {"txtComuneImp", QString::fromUtf16(u"Forlì")},
    {"txtProvImp", "FC"},         {"txtIndirizzoImp", "Via Roma"},  {"txtNumImp", "12"},
    {"txtPalImp", "B"},           {"txtScaImp", "C"},               {"txtIntImp", "4"},
    {"txtFabbricante", "Riello & Figli <srl>"},                     {"txtModello", "RS 35"},
    {"txtMatricola", "M77"},      {"txtDurezza", "15"},             {"txtCognomeResp", "Rossi"},
    {"txtNomeResp", "Mario"},     {"txtCodFiscResp", "RSSMRA80A01F205X"},
    {"txtRagioneResp", "Termo Srl"},                                {"txtIvaResp", "01234567890"},
    {"txtIndirizzoResp", "Via Po"}, {"txtNumResp", "3"},            {"txtComuneResp", "Torino"},
    {"txtProvResp", "TO"},        {"lblFile01", "/doc/libretto.pdf"}, {"lblDesc01", "Libretto"},
    {"txtDataInst", "01/02/2003"}, {"txtMax", "30"},                {"txtUtile", "28"},
    {"txtCanale", "12"},          {"txtCircuiti", "2"},             {"txtFiammaComb", "Metano"},
    {"txtPotFrigorifera", "50"},  {"txtPotTermica", "55"},          {"txtPotTermicaNom", "120"},
    {"txtTipologia", "Motore"},
};

// kBaseTexts sets txtGruppo, txtScambiatore and txtCogeneratore all to "U-1", so the unit cell is
// "U-1" whichever field a family reads; only the unit header differs.
QList<FileColumn> Head(const QString& unitHeader) {
  return {{"Codice catasto", 250, "CAT-1"}, {"Potenza term. nominale tot. max", 250, "34,8"}, {unitHeader, 250, "U-1"}};
}
// "Via Roma 12" joins txtIndirizzoImp and txtNumImp, while txtPalImp, txtScaImp and txtIntImp
// reach none of these cells; the manufacturer is expected with &, < and > written as entities.
QList<FileColumn> Plant() {
  return {{"Comune ubicazione impianto", 250, QString::fromUtf16(u"Forlì FC")},
          {"Indirizzo impianto", 250, "Via Roma 12"},
          {"Fabbricante", 250, "Riello &amp; Figli &lt;srl&gt;"},
          {"Modello", 250, "RS 35"},
          {"Matricola", 250, "M77"}};
}
// The party is surname then name; "Via Po" carries no txtNumResp; the title cell is empty because
// the base card ticks no title box.
QList<FileColumn> Responsible() {
  return {{"Responsabile impianto", 250, "Rossi Mario"}, {"Ragione Sociale", 250, "Termo Srl"},
          {"Codice fiscale", 200, "RSSMRA80A01F205X"},  {"Partita IVA", 200, "01234567890"},
          {"Indirizzo", 250, "Via Po"},                 {"Comune", 250, "Torino"},
          {QString::fromUtf16(u"Titolo di responsabilità"), 250, ""}};
}

// marker selects the fixtures and PlantFormat; objectName and caption are what the window must
// report; file is the spreadsheet written next to the archive; sheet goes to ExpectedSpreadsheet.
struct Family {
  const char* marker;
  const char* objectName;
  const char* caption;
  const char* file;
  const char* sheet;
  // Columns in file order; the grid has one more, the leading row number column.
  QList<FileColumn> columns;
  QList<int> editable;  // exported columns, from 1
};

// Built once on first call; the list order is the order of the data rows from AddFamilyRows.
// Captions start with a blank and are compared exactly.
const QList<Family>& Families() {
  static const QList<Family> families{
      {"tipo1", "frmExpTipo1", " Esporta archivio Gruppi Termici", "Gruppi_Termici.xls", "Gruppi Termici",
       Head("Gruppo Termico GT") + QList<FileColumn>{{"Tipologia", 250, ""}} + Plant() +
           QList<FileColumn>{{"Data installazione", 200, "01/02/2003"},
                             {"Climatizzazione invernale", 200, "No"},
                             {"Produzione ACS", 200, "No"},
                             {"Combustibile", 250, ""},
                             {"Potenza term. nom. max al focolare", 250, "30 (kW)"},
                             {"Potenza term. nom. utile", 250, "28 (kW)"},
                             {QString::fromUtf16(u"Modalità evacuazione fumi"), 200, ""},
                             {"Depressione nel canale da fumo", 250, "12"},
                             {"Durezza totale acqua", 200, "15"}} +
           Responsible(),
       {4, 12, 13, 14, 23, 24}},
      {"tipo2", "frmExpTipo2", " Esporta archivio Gruppi Frigo", "Gruppi_Frigo.xls", "Gruppi Frigo",
       Head("Gruppo Frigo GF") + Plant() +
           QList<FileColumn>{{QString::fromUtf16(u"N° circuiti"), 200, "2"},
                             {"Ad assorbimento per recupero del calore", 250, "No"},
                             {"Ad assorbimento a fiamma diretta con combustibile", 300, "No"},
                             {"Tipo combustibile", 250, "Metano"},
                             {"A ciclo di compressione con motore elettrico o endotermico", 330, "No"},
                             {"Potenza frigorifera nominale in raffrescamento", 250, "50 (kW)"},
                             {"Potenza termica nominale in riscaldamento", 250, "55 (kW)"},
                             {"Prova eseguita in raffrescamento", 250, "No"},
                             {"Prova eseguita in riscaldamento", 250, "No"},
                             {"Durezza totale acqua", 200, "15"}} +
           Responsible(),
       {10, 12, 13, 17, 23, 24}},
      {"tipo3", "frmExpTipo3", " Esporta archivio Scambiatori", "Scambiatori.xls", "Scambiatori",
       Head("Scambiatore SC") + Plant() +
           QList<FileColumn>{{"Potenza termica nominale", 250, "120 (kW)"},
                             {"Durezza totale acqua", 250, "15"},
                             {"Climatizzazione invernale", 250, "No"},
                             {"Produzione ACS", 250, "No"},
                             {"Alimentazione", 250, ""},
                             {"Fluido vettore termico in uscita", 280, ""}} +
           Responsible(),
       {12, 13, 14, 19, 20}},
      {"tipo4", "frmExpTipo4", " Esporta archivio Cogeneratori", "Cogeneratori.xls", "Cogeneratori",
       Head("Cogeneratore CG") + Plant() +
           QList<FileColumn>{{"Tipologia", 250, "Motore"},
                             {"Durezza totale acqua", 250, "15"},
                             {"Alimentazione", 250, ""},
                             {"Fluido vettore termico in uscita", 280, ""}} +
           Responsible(),
       {11, 12, 17, 18}},
  };
  // A reference to the static list, so FamilyOf can hand out references that stay valid for the
  // whole run.
  return families;
}

// Linear search on the marker; an unknown marker ends the run through qFatal, so no reference to a
// missing entry is ever returned.
const Family& FamilyOf(const QString& marker) {
  for (const Family& f : Families())
    if (marker == QLatin1String(f.marker)) return f;
  qFatal("no family %s", qPrintable(marker));
}

// A card of the archive: the base card with these boxes ticked and these texts changed, and the
// cells (by exported column, from 1) where its row differs from the base row.
struct Card {
  // Object names of the check boxes set in the record.
  QStringList ticked;
  // Appended after kBaseTexts in CardBytes, so they override base texts of the same name.
  QList<QPair<QString, QString>> texts;
  // Keyed by exported column from 1; BaseRow's cell at key - 1 is replaced.
  QMap<int, QString> cells;
};

// Every option group of each family, the last ticked option winning in the order the export
// tests them; flags written as their text; an empty power keeping its unit.
QList<Card> Cards(const QString& marker) {
  // Expected text of a ticked flag; tipo3 and tipo4 also start their "other" supply and fluid
  // cells with it.
  const QString si = Si();
  // In the second card, chkSingolo then chkCalda give column 4 "Generatore d'aria calda", chkGas
  // then chkAltro with txtAltroComb "Pellet" give column 13 "Pellet", and chkNaturale then
  // chkForzata give column 16 "Forzata". In the third, emptied txtMax and txtUtile leave only
  // "(kW)" in columns 14 and 15. In the fourth, chkInvernale given the text "xx" puts "xx" in
  // column 11.
  if (marker == "tipo1")
    return {
        {},
        {{"chkSingolo", "chkCalda", "chkGas", "chkAltro", "chkNaturale", "chkForzata", "chkInvernale",
          "chkProprietario", "chkAmministratore"},
         {{"txtAltroComb", "Pellet"}},
         {{4, "Generatore d'aria calda"}, {11, si}, {13, "Pellet"}, {16, "Forzata"}, {25, "Amministratore Condominio"}}},
        {{"chkModulare", "chkTubo", "chkGPL", "chkGasolio", "chkAcs", "chkNaturale", "chkTerzo"},
         {{"txtMax", ""}, {"txtUtile", ""}},
         {{4, "Tubo o nastro radiante"},
          {12, si},
          {13, "Gasolio"},
          {14, "(kW)"},
          {15, "(kW)"},
          {16, "Naturale"},
          {25, "Terzo Responsabile"}}},
        // The other fuel ticked last with no text: the cell stays empty.
        {{"chkModulare", "chkGPL", "chkAltro", "chkOccupante"},
         {{"chkInvernale", "xx"}},
         {{4, "Gruppo termico modulare"}, {11, "xx"}, {25, "Occupante"}}},
        {{"chkSingolo", "chkGas", "chkProprietario"},
         {},
         {{4, "Gruppo termico singolo"}, {13, "Gas naturale"}, {25, "Proprietario"}}},
        {{"chkGPL"}, {}, {{13, "GPL"}}},
    };
  // The second card sets every flag, so columns 10, 11, 13, 16 and 17 all become si; the third
  // gives chkFiamma the text "xx" for column 11, shows "a<b" escaped in column 12 and leaves
  // "(kW)" in column 14 for the emptied cooling capacity.
  if (marker == "tipo2")
    return {
        {},
        {{"chkRecupero", "chkFiamma", "chkCompressione", "chkRaffrescamento", "chkRiscaldamento", "chkOccupante",
          "chkTerzo"},
         {},
         {{10, si}, {11, si}, {13, si}, {16, si}, {17, si}, {25, "Terzo Responsabile"}}},
        {{},
         {{"chkFiamma", "xx"}, {"txtPotFrigorifera", ""}, {"txtFiammaComb", "a<b"}},
         {{11, "xx"}, {12, "a&lt;b"}, {14, "(kW)"}}},
    };
  // An "other" option writes si, a period, a blank and its text: txtAltroFluido "Olio diatermico"
  // gives column 14 si + ". Olio diatermico", and an empty txtAltroAlimentazione gives column 13
  // just si + ".".
  if (marker == "tipo3")
    return {
        {},
        // Steam is tested after superheated water, though it lies before it in the record.
        {{"chkVaporeAli", "chkSurriscaldaAli", "chkCaldaFlu", "chkVaporeFlu", "chkInvernale", "chkProprietario"},
         {},
         {{11, si}, {13, "Vapore"}, {14, "Vapore"}, {21, "Proprietario"}}},
        // The prefix of an empty other option loses its blank in the file.
        {{"chkAltroAli", "chkAltroFlu", "chkAcs"},
         {{"txtAltroFluido", "Olio diatermico"}},
         {{12, si}, {13, si + "."}, {14, si + ". Olio diatermico"}}},
        {{"chkCaldaAli", "chkAltroAli", "chkCaldaFlu"},
         {{"txtAltroAlimentazione", "Fumi"}},
         {{13, si + ". Fumi"}, {14, "Acqua calda"}}},
        {{"chkCaldaAli", "chkSurriscaldaAli"}, {{"txtPotTermicaNom", ""}}, {{9, "(kW)"}, {13, "Acqua surriscaldata"}}},
        {{"chkCaldaAli"}, {}, {{13, "Acqua calda"}}},
    };
  // Reached by tipo4 and by any other marker. Column 11 is the supply, column 12 the output fluid,
  // column 19 the responsibility title.
  return {
      {},
      // LPG is tested after gas oil, though it lies before it in the record.
      {{"chkGPL", "chkGasolio", "chkAcquaFlu", "chkVaporeFlu", "chkAmministratore"},
       {},
       {{11, "GPL"}, {12, "Vapore"}, {19, "Amministratore Condominio"}}},
      {{"chkGas", "chkAltroAli", "chkAltroFlu"},
       {{"txtAltroAlimentazione", "Biogas"}},
       {{11, si + ". Biogas"}, {12, si + "."}}},
      {{"chkGas", "chkAcquaFlu"}, {}, {{11, "Gas naturale"}, {12, "Acqua"}}},
      {{"chkGasolio"}, {}, {{11, "Gasolio"}}},
  };
}

// Builds one record in the family's archive format; concatenating the bytes of several cards gives
// a multi-record archive, as everyOptionGroupExportsByteForByte does.
QByteArray CardBytes(const QString& marker, const Card& card) {
  QList<QPair<QString, QString>> texts = kBaseTexts;
  texts += card.texts;  // later texts win
  return PlantRecordBytes(PlantFormat(marker), texts, card.ticked);
}

// Expected file row for an unchanged base card, one cell per column in file order.
QStringList BaseRow(const Family& f) {
  QStringList row;
  for (const FileColumn& c : f.columns) row << c.base;
  return row;
}

// Header text and file width of each column, as ExpectedSpreadsheet takes them.
QList<QPair<QString, int>> FileHeaders(const Family& f) {
  QList<QPair<QString, int>> out;
  for (const FileColumn& c : f.columns) out.append({c.header, c.width});
  return out;
}

// Any marker other than tipo1, tipo2 or tipo3 gives a tipo4 window; with no parent, the returned
// unique_ptr owns it.
std::unique_ptr<PlantExport> Make(const QString& marker) {
  if (marker == "tipo1") return std::make_unique<TfrmExpTipo1>(nullptr);
  if (marker == "tipo2") return std::make_unique<TfrmExpTipo2>(nullptr);
  if (marker == "tipo3") return std::make_unique<TfrmExpTipo3>(nullptr);
  return std::make_unique<TfrmExpTipo4>(nullptr);
}

// The file compared row by row first, so that a failure names the row that differs.
void CompareFile(const QByteArray& actual, const QByteArray& expected) {
  // Cuts the file before each "<tr>" found from index 1 on. Searching from 1 skips the tag the
  // remaining piece already starts with; a search from 0 would find it at 0 and end the loop at
  // once. Example: "A<tr>B<tr>C" gives "A", "<tr>B", "<tr>C".
  const auto rows = [](QByteArray f) {
    QList<QByteArray> out;
    for (qsizetype at; (at = f.indexOf("<tr>", 1)) > 0; f = f.mid(at)) out << f.left(at);
    return out << f;
  };
  // QCOMPARE returns from the function on failure, so the whole-file comparison below runs only
  // when every row matches.
  QCOMPARE(rows(actual), rows(expected));
  QCOMPARE(actual, expected);
}

// One data row per family, named and filled with its marker, for the tests that run once per
// family.
void AddFamilyRows() {
  QTest::addColumn<QString>("marker");
  for (const Family& f : Families()) QTest::newRow(f.marker) << QString(f.marker);
}
}  // namespace

// The four plant exports: their grids and files byte for byte, the option groups, the editable
// columns, the openers, the help and the failures.
class PlantExports : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Shown before return, so the grid can be read as soon as the caller gets the window.
  std::unique_ptr<PlantExport> open(const QString& marker) {
    auto w = Make(marker);
    w->show();
    return w;
  }
  // Emits the clicked signal directly instead of sending a mouse click.
  void exportGrid(PlantExport* w) { emit w->control<ClickLabel>("cmdEsporta")->clicked(); }

 private slots:
  // A fresh environment per test, so files, faults and recorded UI calls never carry over; cleanup
  // drops it.
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() { env.reset(); }

  void anEmptyArchiveExportsTheHeaderAndTenEmptyRows_data() { AddFamilyRows(); }
  // No archive is written: the grid still has 10 rows and one column per file column plus the row
  // number column. The export writes 10 empty rows, creates the empty archive and opens exactly
  // one file, the spreadsheet.
  void anEmptyArchiveExportsTheHeaderAndTenEmptyRows() {
    QFETCH(QString, marker);
    const Family& f = FamilyOf(marker);
    auto w = open(marker);
    QCOMPARE(w->objectName(), QString(f.objectName));
    QCOMPARE(w->windowTitle(), QString(f.caption));
    QCOMPARE(w->grid()->rowCount(), 10);
    QCOMPARE(w->grid()->columnCount(), int(f.columns.size()) + 1);
    exportGrid(w.get());
    const QList<QStringList> empty(10, QStringList(f.columns.size(), QString()));
    CompareFile(env->readFile(f.file), ExpectedSpreadsheet(f.sheet, FileHeaders(f), empty));
    QVERIFY(env->exists(PlantFormat(marker).file));  // the archive is created, empty
    QCOMPARE(env->ui.opened.size(), 1);
    QCOMPARE(env->ui.opened.first().toLocalFile(), env->path(f.file));
  }

  void everyOptionGroupExportsByteForByte_data() { AddFamilyRows(); }
  // Every card of the family goes into one archive, and each expected row is the base row with the
  // card's cells replaced. The card lists hold 6, 3, 6 and 5 records, all under 10, and the grid
  // has exactly that many rows, numbered from 1 in column 0.
  void everyOptionGroupExportsByteForByte() {
    QFETCH(QString, marker);
    const Family& f = FamilyOf(marker);
    const QList<Card> cards = Cards(marker);
    QByteArray archive;
    QList<QStringList> rows;
    for (const Card& card : cards) {
      archive += CardBytes(marker, card);
      QStringList row = BaseRow(f);
      for (auto it = card.cells.begin(); it != card.cells.end(); ++it) row[it.key() - 1] = it.value();
      rows << row;
    }
    env->writeFile(PlantFormat(marker).file, archive);
    auto w = open(marker);
    QCOMPARE(w->grid()->rowCount(), int(cards.size()));
    for (int r = 0; r < cards.size(); ++r)
      QCOMPARE(w->grid()->data(w->grid()->index(r, 0), Qt::DisplayRole).toString(), QString::number(r + 1));
    exportGrid(w.get());
    CompareFile(env->readFile(f.file), ExpectedSpreadsheet(f.sheet, FileHeaders(f), rows));
  }

  // The grid keeps a composed value as built; the file has it trimmed.
  void theGridShowsTheUntrimmedValues() {
    Card card{{"chkAltroAli"}, {{"txtPotTermicaNom", ""}}, {}};
    env->writeFile("Scambiatori.pro", CardBytes("tipo3", card));
    auto w = open("tipo3");
    QCOMPARE(w->grid()->data(w->grid()->index(0, 9), Qt::DisplayRole).toString(), QString(" (kW)"));
    QCOMPARE(w->grid()->data(w->grid()->index(0, 13), Qt::DisplayRole).toString(), Si() + ". ");
  }

  void onlyTheEditableColumnsChangeAndTheChangeGoesOnlyIntoTheFile_data() { AddFamilyRows(); }
  // A single base record is written and its bytes kept. For every data column the editable flag
  // and the result of setData must both agree with the family's editable list; the export carries
  // the accepted edits while the archive keeps its bytes.
  void onlyTheEditableColumnsChangeAndTheChangeGoesOnlyIntoTheFile() {
    QFETCH(QString, marker);
    const Family& f = FamilyOf(marker);
    env->writeFile(PlantFormat(marker).file, CardBytes(marker, {}));
    const QByteArray archive = env->readFile(PlantFormat(marker).file);
    auto w = open(marker);
    QStringList row = BaseRow(f);
    // Starts at 1 so grid column c is file column c and matches the numbers in Family::editable;
    // column 0, the row number, is left out.
    for (int c = 1; c <= f.columns.size(); ++c) {
      const QModelIndex cell = w->grid()->index(0, c);
      QCOMPARE(bool(w->grid()->flags(cell) & Qt::ItemIsEditable), f.editable.contains(c));
      QCOMPARE(w->grid()->setData(cell, QString("Nuovo %1").arg(c), Qt::EditRole), f.editable.contains(c));
      if (f.editable.contains(c)) row[c - 1] = QString("Nuovo %1").arg(c);
    }
    exportGrid(w.get());
    CompareFile(env->readFile(f.file), ExpectedSpreadsheet(f.sheet, FileHeaders(f), {row}));
    QCOMPARE(env->readFile(PlantFormat(marker).file), archive);
  }

  // The grid's headers and widths differ from the file's: "Codice catasto" is 200 wide here and
  // 250 in the file, and the power header is written in full here but abbreviated in the file. 26
  // columns are the 25 file columns plus "N.".
  void theGridHasItsOwnHeadersAndWidths() {
    auto w = open("tipo1");
    auto* grid = w->control<QTableView>("grdRecords");
    const QList<QPair<QString, int>> expected{
        {"N.", 60},
        {"Codice catasto", 200},
        {"Potenza termica nominale totale max", 250},
        {"Gruppo Termico GT", 200},
        {"Tipologia", 250},
        {"Comune ubicazione impianto", 250},
        {"Indirizzo impianto", 250},
        {"Fabbricante", 250},
        {"Modello", 250},
        {"Matricola", 250},
        {"Data installazione", 150},
        {"Climatizzazione invernale", 150},
        {"Produzione ACS", 150},
        {"Combustibile", 250},
        {"Potenza termica nominale max al focolare", 250},
        {"Potenza termica nominale utile", 250},
        {QString::fromUtf16(u"Modalità evacuazione fumi"), 250},
        {"Depressione nel canale da fumo", 250},
        {"Durezza tot. acqua", 200},
        {"Responsabile impianto", 250},
        {"Ragione Sociale", 250},
        {"Codice fiscale", 150},
        {"Partita IVA", 150},
        {"Indirizzo", 250},
        {"Comune", 250},
        {QString::fromUtf16(u"Titolo responsabilità"), 200},
    };
    QCOMPARE(w->grid()->columnCount(), int(expected.size()));
    for (int c = 0; c < expected.size(); ++c) {
      QCOMPARE(w->grid()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), expected[c].first);
      QCOMPARE(grid->columnWidth(c), expected[c].second);
    }
  }

  void theEditorOpensItsExport_data() { AddFamilyRows(); }
  // The modal handler records the parent of the dialog shown. Clicking cmdEsporta in the editor
  // must show exactly the family's export window as a modal owned by the editor, leave no
  // PlantExport child behind once it is closed, and show no message.
  void theEditorOpensItsExport() {
    QFETCH(QString, marker);
    env->createWindows();
    QWidget* editor = PlantWindow(marker);
    QWidget* owner = nullptr;
    env->ui.modalHandlers = {[&](QDialog* d) { owner = d->parentWidget(); }};
    ClickCommand(editor, "cmdEsporta");
    QCOMPARE(env->ui.modalsShown, QStringList{FamilyOf(marker).objectName});
    QCOMPARE(owner, editor);
    QVERIFY(editor->findChildren<PlantExport*>().isEmpty());
    QVERIFY(env->ui.messages.isEmpty());
  }

  void theFourExportsShareOneHelpText_data() { AddFamilyRows(); }
  // The help dialog is read from inside the modal handler, while it is open. Paragraphs are split
  // on a newline, optional whitespace and a newline; three are expected, the first naming ".XLS".
  void theFourExportsShareOneHelpText() {
    QFETCH(QString, marker);
    auto w = open(marker);
    QString title, text;
    env->ui.modalHandlers = {[&](QDialog* d) {
      title = Control<QLabel>(d, "lblTitolo")->text();
      text = Control<QPlainTextEdit>(d, "txtGuida")->toPlainText();
    }};
    emit w->control<ClickLabel>("cmdGuida")->clicked();
    QCOMPARE(title, QString("Esportazione archivio impianti termici in Microsoft Excel."));
    const QStringList paragraphs = text.split(QRegularExpression("\\n\\s*\\n"), Qt::SkipEmptyParts);
    QCOMPARE(paragraphs.size(), 3);
    QVERIFY(paragraphs[0].contains(".XLS"));
  }

  void aGridThatCouldNotBeFilledSaysSoAndIsNotExported_data() { AddFamilyRows(); }
  // With two records in the archive, a grid filled from it would have two rows; ten rows with an
  // empty first cell show the empty grid used after the failed read. The export repeats the access
  // message and writes no spreadsheet.
  void aGridThatCouldNotBeFilledSaysSoAndIsNotExported() {
    QFETCH(QString, marker);
    env->writeFile(PlantFormat(marker).file, CardBytes(marker, {}) + CardBytes(marker, {}));
    FileFaults::fail(PlantFormat(marker).file, FileOp::Read);
    auto w = open(marker);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Plain);
    QCOMPARE(env->ui.messages[0].text, QString::fromUtf8(kAccessFailureText));
    QCOMPARE(w->grid()->rowCount(), 10);
    QCOMPARE(w->grid()->data(w->grid()->index(0, 0), Qt::DisplayRole), QVariant());
    exportGrid(w.get());
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
    QVERIFY(!env->exists(FamilyOf(marker).file));
  }

  // The spreadsheet fails on close. Only the second of the two messages is checked, and no file
  // may be opened afterwards.
  void aFileThatCannotBeWrittenIsNeverReportedAsExported() {
    env->writeFile("Cogeneratori.pro", CardBytes("tipo4", {}));
    FileFaults::fail("Cogeneratori.xls", FileOp::Close);
    auto w = open("tipo4");
    exportGrid(w.get());
    QCOMPARE(env->ui.messages.size(), 2);
    QCOMPARE(env->ui.messages[1].text, QString::fromUtf8("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                                         "Accertarsi che il file di Excel non sia già aperto."));
    QVERIFY(env->ui.opened.isEmpty());
  }
};

VELONTRA_TEST(PlantExports)
#include "tst_PlantExports.moc"
