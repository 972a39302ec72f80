/*
 * Tests each report type's export window against a scratch environment. A case writes archive
 * records in that type's byte layout, opens the type's export window on the report editor and
 * clicks the export label. It then compares the written file byte for byte with a spreadsheet
 * built from the expected rows. The global gType chooses the format, archive, file name and window
 * class for every helper, so use() must set it before those helpers run, and cleanup() puts it
 * back. Questions, answers, shell commands and modal dialogs are scripted and recorded through
 * env->ui.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include "common/ImageControls.h"
#include "reports/ii/TfrmExpAllegatiII.h"
#include "reports/ii/TfrmTrovaAllegatoII.h"
#include "reports/iii/TfrmExpAllegatiIII.h"
#include "reports/iii/TfrmTrovaAllegatoIII.h"
#include "reports/iv/TfrmExpAllegatiIV.h"
#include "reports/iv/TfrmTrovaAllegatoIV.h"
#include "reports/v/TfrmExpAllegatiV.h"
#include "reports/v/TfrmTrovaAllegatoV.h"
#include "tests/reports/ReportFixtures.h"
#include "tests/support/CardDriving.h"
#include "tests/support/ExpectedSpreadsheet.h"
#include "tests/support/SearchDriving.h"
#include "tests/support/TestMain.h"

namespace {
using Texts = QList<QPair<QString, QString>>;

// The type a case runs on: the heat generators' unless the case names another.
QString gType = QStringLiteral("AllegatoII");

// Reads gType on each call, so every helper below follows the type that use() set last. Data
// functions run outside init() and use(), so cellsAsTheFileNeedsThem_data sets gType itself while
// it builds each type's records.
const ReportFileFormat& Format() { return ReportFormat(gType); }
QString Archive() { return ArchiveName(Format()); }
// Built only from the format's numeral: a numeral of "II" gives "Allegati_II.xls", the name that
// other cases read directly.
QString ExportName() { return "Allegati_" + Format().numeral + ".xls"; }
// texts pairs a control name with its value, and ticked names the check boxes to set in the
// record; everything is laid out by the current type's format.
QByteArray Report(const Texts& texts, const QStringList& ticked = {}) {
  return ReportRecordBytes(Format(), texts, ticked);
}

// The file's columns, headers and widths, as the export of the reports gives them.
const QList<QPair<QString, int>> kFileColumns = {
    {"Data controllo", 150},
    {"Orario arrivo", 120},
    {"Orario partenza", 120},
    {"Tecnico manutentore", 250},
    {"Codice catasto", 200},
    {"Potenza term. nominale tot. max", 250},
    {"Durezza tot. acqua", 200},
    {"Comune sede impianto", 250},
    {"Indirizzo impianto", 250},
    {"Fabbricante", 250},
    {"Modello", 250},
    {"Matricola", 250},
    {"Impresa manutentrice", 250},
    {"Partita IVA impresa", 150},
    {"Responsabile impianto", 250},
    {QString::fromUtf8("Titolo responsabilità"), 200},
    {"Ragione Sociale", 250},
    {"Codice fiscale", 150},
    {"Partita IVA", 150},
    {"Indirizzo", 250},
    {"Comune", 250},
    {"Osservazioni", 350},
    {"Raccomandazioni", 350},
    {"Prescrizioni", 350},
    {"Impianto funzionante", 200},
};

// The sheet title joins "Riepilogo annuale Allegati " with the numeral, and each entry of rows
// becomes one line under the kFileColumns headers.
QByteArray ExpectedFile(const QList<QStringList>& rows) {
  return ExpectedSpreadsheet("Riepilogo annuale Allegati " + Format().numeral, kFileColumns, rows);
}
// Has 25 cells, one per kFileColumns entry. The grid shows one column more because its column 0
// holds the row number, so file column c is grid column c + 1.
QStringList EmptyRow() { return QStringList(25, QString()); }
// A row of empty cells but these (file column from 0, text).
QStringList RowWith(const QList<QPair<int, QString>>& cells) {
  // Indices are file columns, so {{14, "Rossi"}, {24, "No"}} fills the responsible party and the
  // working flag; a later pair for the same column overwrites an earlier one.
  QStringList row = EmptyRow();
  for (const auto& [column, text] : cells) row[column] = text;
  return row;
}

// Asked before anything is written. Messages are compared character for character, so the \r\n
// pairs here must match the window's text exactly.
const QString kExportQuestion = QString::fromUtf8(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// Shown only after a successful write; a Yes answer then produces the quoted-path shell command
// that several cases check.
const QString kDoneQuestion =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
// Its breaks run as \n\r, and the failure case compares them exactly as written.
const QString kExportFailure = QString::fromUtf8(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.");

// The guide dialog must show these three paragraphs joined by one blank line.
const QStringList kHelp{
    QString::fromUtf8(
        "Il pulsante Esporta archivio consente di esportare tutti i Rapporti di Controllo di Efficienza Energetica "
        "emessi in un anno solare in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi "
        "software in grado di gestire i file in formato .XLS (ad esempio, Open Office o Microsoft Office)."),
    QString::fromUtf8(
        "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. Questa "
        "operazione crea in tempo reale un file in formato .XLS contenente le schede in archivio, che potrà essere "
        "aperto immediatamente rispondendo affermativamente al messaggio di domanda che appare."),
    QString::fromUtf8(
        "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi."),
};
}  // namespace

// The export of the reports: the grid, the file byte for byte against the columns of the format,
// the edits, the questions, the failures, help and hints; the cases that take a type run for each.
class ReportExportWindow : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  // Set by use() to the editor opened for the current type; export and search windows are created
  // with it as their parent.
  QWidget* editor = nullptr;

  // The case runs on this type, whose editor is opened on 2014.
  void use(const QString& marker) {
    // Set before the editor opens so that Archive(), ExportName() and open() agree with the editor
    // the case drives.
    gType = marker;
    editor = OpenReport(*env, marker);
  }
  // Chooses the window class from gType, and any marker not listed falls back to the
  // TfrmExpAllegatiII window. Showing the window before returning it lets cases click its labels
  // and read its grid at once.
  std::unique_ptr<ExportWindow> open() {
    std::unique_ptr<ExportWindow> w;
    if (gType == "AllegatoIII")
      w = std::make_unique<TfrmExpAllegatiIII>(editor);
    else if (gType == "AllegatoIV")
      w = std::make_unique<TfrmExpAllegatiIV>(editor);
    else if (gType == "AllegatoV")
      w = std::make_unique<TfrmExpAllegatiV>(editor);
    else
      w = std::make_unique<TfrmExpAllegatiII>(editor);
    w->show();
    return w;
  }
  // Cases that script no answers still find the file written and opened, so the environment's
  // default answers let the export go ahead.
  static void exportGrid(ExportWindow* w) { QTest::mouseClick(w->control<ClickLabel>("cmdEsporta"), Qt::LeftButton); }
  // Reads the display text straight from the grid's model, so the column is a grid column: file
  // column + 1.
  static QString cell(ExportWindow* w, int row, int column) {
    return w->grid()->data(w->grid()->index(row, column), Qt::DisplayRole).toString();
  }

 private slots:
  void init() {
    // A fresh environment for each case, so archives, files, messages and scripted answers never
    // carry over between cases.
    env = std::make_unique<TestEnv>();
    env->createWindows();
    use("AllegatoII");
  }
  void cleanup() {
    env.reset();
    // Resetting here matters because the next data function runs before init():
    // failuresAreNeverReportedAsExported_data calls Archive() and must see the default type.
    gType = "AllegatoII";
  }

  // A missing archive is created empty; ten empty rows are shown and exported.
  void anEmptyArchiveExportsTenEmptyRows_data() { AddReportTypes(); }
  // The check that the archive exists comes after open(), so filling the grid is what creates it.
  void anEmptyArchiveExportsTenEmptyRows() {
    QFETCH(QString, marker);
    use(marker);
    // Another type's export beside it stays as it is.
    const QString other = marker == "AllegatoIV" ? "Allegati_V.xls" : "Allegati_IV.xls";
    env->writeFile(other, "another type's export");
    auto w = open();
    QCOMPARE(w->windowTitle(), " Esporta archivio Allegati " + Format().numeral + " in Microsoft Excel");
    QVERIFY(env->exists(Archive()));
    QCOMPARE(w->grid()->rowCount(), 10);
    // 26 = the row-number column + the 25 file columns.
    QCOMPARE(w->grid()->columnCount(), 26);
    QCOMPARE(cell(w.get(), 0, 0), QString());
    exportGrid(w.get());
    QCOMPARE(env->readFile(ExportName()), ExpectedFile(QList<QStringList>(10, EmptyRow())));
    // The created archive holds zero bytes even after the export, so neither reading nor exporting
    // adds records.
    QCOMPARE(env->readFile(Archive()).size(), 0);
    QCOMPARE(env->readFile(other), QByteArray("another type's export"));
  }

  // The archive is the year's that the editor has open; the file's name carries no year.
  void theArchiveIsTheEditorsYear() {
    // Archive() names the archive of the editor's year; the second record is dated 2015 so the
    // expected row shows which archive was read.
    env->writeFile(Archive(), Report({{"txtData", "01/01/2014"}}));
    env->writeFile("2015.al2", Report({{"txtData", "01/01/2015"}}));
    // Pointing the editor's label at the 2015 archive redirects the export, and the expected
    // 01/01/2015 row proves the label's path is what the export reads.
    Control<QLabel>(editor, "lblFile")->setText(env->path("2015.al2"));
    auto w = open();
    exportGrid(w.get());
    // A record with no working box ticked exports "No" in column 24, which is why most expected
    // rows carry it.
    QCOMPARE(env->readFile("Allegati_II.xls"), ExpectedFile({RowWith({{0, "01/01/2015"}, {24, "No"}})}));
  }

  // Every exported field with a value of its own; addresses are streets alone and the firm's VAT
  // number stands under "Partita IVA impresa".
  void oneReportByteForByte_data() { AddReportTypes(); }
  // Each field gets a distinct value, so a value read from the wrong offset or written to the
  // wrong column shows up as a mismatch.
  void oneReportByteForByte() {
    QFETCH(QString, marker);
    use(marker);
    env->writeFile(Archive(), Report({{"txtNumRapporto", "7"},
                                      {"txtData", "01/02/2014"},
                                      {"txtArrivo", "08:15"},
                                      {"txtPartenza", "09:40"},
                                      {"txtTecnico", "Ugo Neri"},
                                      {"txtCatasto", "CAT-77"},
                                      {"txtPotenzaMax", "34,8"},
                                      {"txtDurezza", "15"},
                                      {"txtComuneImp", QString::fromUtf8("Forlì")},
                                      {"txtIndirizzoImp", "Via Roma"},
                                      {"txtNumImp", "12"},
                                      {"txtFabbricante", "Riello"},
                                      {"txtModello", "RS 35"},
                                      {"txtMatricola", "MX-900"},
                                      {"txtRagioneMan", "Termo Srl"},
                                      {"txtIvaMan", "01234567890"},
                                      {"txtCognomeResp", "Rossi"},
                                      {"txtNomeResp", "Mario"},
                                      {"txtRagioneResp", "Rossi Spa"},
                                      {"txtCodFiscResp", "RSSMRA80A01F205X"},
                                      {"txtIvaResp", "09876543210"},
                                      {"txtIndirizzoResp", "Via Po"},
                                      {"txtNumResp", "3"},
                                      {"txtComuneResp", "Cesena"},
                                      {"txtOsservazioni", "oss"},
                                      {"txtRaccomandazioni", "racc"},
                                      {"txtPrescrizioni", "presc"}},
                                     {"chkProprietario", "chkFunzionaSi"}));
    auto w = open();
    QCOMPARE(w->grid()->rowCount(), 1);
    // Column 0 shows "1", the grid's row number, not the report number "7", which the file never
    // carries.
    QCOMPARE(cell(w.get(), 0, 0), QString("1"));
    // txtNumImp "12" and txtNumResp "3" appear nowhere here, which shows that addresses are
    // streets only. "Rossi Mario" is surname, a space, then name; chkProprietario becomes
    // "Proprietario" and chkFunzionaSi becomes "Sì".
    const QStringList row{"01/02/2014",
                          "08:15",
                          "09:40",
                          "Ugo Neri",
                          "CAT-77",
                          "34,8",
                          "15",
                          QString::fromUtf8("Forlì"),
                          "Via Roma",
                          "Riello",
                          "RS 35",
                          "MX-900",
                          "Termo Srl",
                          "01234567890",
                          "Rossi Mario",
                          "Proprietario",
                          "Rossi Spa",
                          "RSSMRA80A01F205X",
                          "09876543210",
                          "Via Po",
                          "Cesena",
                          "oss",
                          "racc",
                          "presc",
                          QString::fromUtf8("Sì")};
    // Shifts each file column by one to skip the grid's row-number column.
    for (int c = 0; c < 25; ++c) QCOMPARE(cell(w.get(), 0, c + 1), row[c]);
    exportGrid(w.get());
    QCOMPARE(env->readFile(ExportName()), ExpectedFile({row}));
  }

  // A card saved by the editor on a year without archive or configuration file: the search lists
  // its one line, the export writes its one row.
  void aSavedCardIsListedAndExported_data() { AddReportTypes(); }
  void aSavedCardIsListedAndExported() {
    QFETCH(QString, marker);
    use(marker);
    // The fixed clock makes cmdNuovo fill today's date as 15/03/2024 and, with no archive yet,
    // report number 1.
    env->ui.clock = QDateTime(QDate(2024, 3, 15), QTime(10, 0));
    ClickCommand(editor, "cmdNuovo");
    QCOMPARE(TextOf(Control(editor, "txtNumRapporto")), QString("1"));
    QCOMPARE(TextOf(Control(editor, "txtData")), QString("15/03/2024"));
    SetTextOf(Control(editor, "txtCognomeResp"), "Rossi");
    Control<QCheckBox>(editor, "chkTerzo")->setChecked(true);
    Control<QCheckBox>(editor, "chkFunzionaSi")->setChecked(true);
    ClickCommand(editor, "cmdSalva");
    // The saved archive must equal a fixture record with the same fields and ticks, which ties the
    // editor's save format to the fixture encoding used by every other case.
    QCOMPARE(env->readFile(Archive()), Report({{"txtNumRapporto", "1"}, {"txtData", "15/03/2024"},
                                               {"txtCognomeResp", "Rossi"}},
                                              {"chkTerzo", "chkFunzionaSi"}));
    env->ui.messages.clear();

    // The search window class is chosen from the marker in the same way open() chooses the export
    // class.
    std::unique_ptr<SearchWindow> search;
    if (marker == "AllegatoIII")
      search = std::make_unique<TfrmTrovaAllegatoIII>(editor);
    else if (marker == "AllegatoIV")
      search = std::make_unique<TfrmTrovaAllegatoIV>(editor);
    else if (marker == "AllegatoV")
      search = std::make_unique<TfrmTrovaAllegatoV>(editor);
    else
      search = std::make_unique<TfrmTrovaAllegatoII>(editor);
    search->show();
    RunSearch(search.get());
    // Empty fields are padded to fixed widths: 34 + 16 + 30 + 7 + 16 + 18 + 30 + 14 = 165. The 30
    // spaces follow the surname, the 16 stand for the empty fiscal code and the next 30 for the
    // empty serial.
    const QString line = "Rapp. n. 1 del 15/03/2024         " + QString("  Cliente: Rossi") + QString(30, ' ') +
                         "  C.F. " + QString(16, ' ') + "  Matr. impianto: " + QString(30, ' ') +
                         QString::fromUtf8("  Funziona: S\u00ec");
    // Checks the literal's own length, so a miscounted pad fails here instead of in the
    // harder-to-read list comparison below.
    QCOMPARE(line.size(), 165);
    QCOMPARE(search->lines(), QStringList{line});
    QCOMPARE(search->control<QLabel>("lblTrovate")->text(), QString("Il presente elenco contiene 1 schede."));

    auto w = open();
    exportGrid(w.get());
    // Only the surname was typed, so column 14 holds "Rossi" with no trailing space, and chkTerzo
    // gives "Terzo Responsabile".
    QCOMPARE(env->readFile(ExportName()), ExpectedFile({RowWith({{0, "15/03/2024"},
                                                                 {14, "Rossi"},
                                                                 {15, "Terzo Responsabile"},
                                                                 {24, QString::fromUtf8("S\u00ec")}})}));
  }

  // The chiller reports export from their own archive, read at their own offsets (maker, model
  // and serial number are the chiller's), into their own file beside the heat generators' one;
  // each export replaces its own file alone.
  void theChillerReportsExportBesideTheOthers() {
    // gType stays AllegatoII in this case, so Archive(), open() and ExpectedFile still mean the
    // heat generators; the chiller's layout is passed to the fixture explicitly.
    const ReportFileFormat& chiller = ReportFormat("AllegatoIII");
    env->writeFile(Archive(), Report({{"txtData", "01/01/2014"}, {"txtFabbricante", "Riello"}}));
    env->writeFile(ArchiveName(chiller),
                   ReportRecordBytes(chiller,
                                     {{"txtData", "02/02/2014"}, {"txtPotenzaMax", "120"}, {"txtDurezza", "12"},
                                      {"txtFabbricante", "Carrier"}, {"txtModello", "30RB"},
                                      {"txtMatricola", "CH-77"}, {"txtCognomeResp", "Bianchi"},
                                      {"txtNomeResp", "Ada"}, {"txtOsservazioni", "oss"}},
                                     {"chkTerzo", "chkFunzionaNo"}));
    auto generators = open();
    exportGrid(generators.get());
    // Kept so that, after the chiller export, the file can be checked again to show it was left
    // unchanged.
    const QByteArray generatorFile = ExpectedFile({RowWith({{0, "01/01/2014"}, {9, "Riello"}, {24, "No"}})});
    QCOMPARE(env->readFile("Allegati_II.xls"), generatorFile);

    // A second editor is opened directly instead of through use(), so the gType-based helpers are
    // avoided here and the III title is given to ExpectedSpreadsheet explicitly.
    QWidget* chillerEditor = OpenReport(*env, "AllegatoIII");
    auto w = std::make_unique<TfrmExpAllegatiIII>(chillerEditor);
    w->show();
    QCOMPARE(w->windowTitle(), QString(" Esporta archivio Allegati III in Microsoft Excel"));
    const QStringList row = RowWith({{0, "02/02/2014"},
                                     {5, "120"},
                                     {6, "12"},
                                     {9, "Carrier"},
                                     {10, "30RB"},
                                     {11, "CH-77"},
                                     {14, "Bianchi Ada"},
                                     {15, "Terzo Responsabile"},
                                     {21, "oss"},
                                     {24, "No"}});
    for (int c = 0; c < 25; ++c) QCOMPARE(cell(w.get(), 0, c + 1), row[c]);
    exportGrid(w.get());
    QCOMPARE(env->readFile("Allegati_III.xls"),
             ExpectedSpreadsheet("Riepilogo annuale Allegati III", kFileColumns, {row}));
    QCOMPARE(env->readFile("Allegati_II.xls"), generatorFile);
    // Unscripted answers open the new file, and the last shell command names it in quotes.
    QCOMPARE(env->ui.shellCommands.last(), '"' + env->path("Allegati_III.xls") + '"');
  }

  // Each row lists ticks in order, and the expected title is the last of them; with no ticks the
  // cell is empty.
  void theTitleIsTheLastTickedInOrder_data() {
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("title");
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("owner") << QStringList{"chkProprietario"} << "Proprietario";
    QTest::newRow("occupant") << QStringList{"chkOccupante"} << "Occupante";
    QTest::newRow("owner and administrator")
        << QStringList{"chkProprietario", "chkAmministratore"} << "Amministratore Condominio";
    QTest::newRow("occupant and third party") << QStringList{"chkOccupante", "chkTerzo"} << "Terzo Responsabile";
  }
  void theTitleIsTheLastTickedInOrder() {
    QFETCH(QStringList, ticked);
    QFETCH(QString, title);
    env->writeFile(Archive(), Report({{"txtCognomeResp", "Rossi"}}, ticked));
    auto w = open();
    // Grid column 16 is file column 15, the responsibility title.
    QCOMPARE(cell(w.get(), 0, 16), title);
    exportGrid(w.get());
    QCOMPARE(env->readFile("Allegati_II.xls"), ExpectedFile({RowWith({{14, "Rossi"}, {15, title}, {24, "No"}})}));
  }

  // The working flag as "Sì", "No" or nothing; a party without names is one blank in the grid,
  // nothing in the file; "&", "<" and ">" are written as entities.
  void cellsAsTheFileNeedsThem_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QByteArray>("record");
    // For example, column 24 is read in the grid at 25.
    QTest::addColumn<int>("column");  // in the file, from 0
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("file");
    for (const QString& m : ReportMarkers()) {
      // Report() and Format() follow gType, so setting it per marker builds each row's record in
      // that type's layout.
      gType = m;  // the rows' records are the type's
      const QByteArray plain = Report({});
      auto withFlag = [&](const QByteArray& bytes) {
        QByteArray r = plain;
        // Overwrites the three bytes at the flag's offset with the given bytes, padded with zero
        // bytes, so the record is plain except for its flag field.
        r.replace(Format().offset("chkFunzionaSi"), 3, bytes.leftJustified(3, '\0'));
        return r;
      };
      TypeRow(m, "working") << Report({}, {"chkFunzionaSi"}) << 24 << QString::fromUtf8("Sì")
                            << QString::fromUtf8("Sì");
      TypeRow(m, "not working") << plain << 24 << "No"
                                << "No";
      // Flag bytes that are neither the ticked form Report writes nor the plain one give an empty
      // cell in the grid and in the file, not "No".
      TypeRow(m, "working flag damaged") << withFlag("\x01S") << 24 << ""
                                         << "";
      TypeRow(m, "working flag empty") << withFlag(QByteArray()) << 24 << ""
                                       << "";
      // With no names the grid shows a single space where surname and name would be joined, but
      // the file cell stays empty.
      TypeRow(m, "no names") << plain << 14 << " "
                             << "";
      // The grid shows the text unchanged, and only the file escapes it.
      TypeRow(m, "escaped") << Report({{"txtOsservazioni", "a < b & c > d"}}) << 21 << "a < b & c > d"
                            << "a &lt; b &amp; c &gt; d";
    }
    gType = "AllegatoII";
  }
  void cellsAsTheFileNeedsThem() {
    QFETCH(QString, marker);
    QFETCH(QByteArray, record);
    QFETCH(int, column);
    QFETCH(QString, grid);
    QFETCH(QString, file);
    use(marker);
    env->writeFile(Archive(), record);
    auto w = open();
    QCOMPARE(cell(w.get(), 0, column + 1), grid);
    exportGrid(w.get());
    // Every record without a ticked flag exports "No" in column 24; when the case tests column 24
    // itself, the expected text is used there instead.
    QStringList row = RowWith({{24, column == 24 ? file : QString("No")}});
    row[column] = file;
    QCOMPARE(env->readFile(ExportName()), ExpectedFile({row}));
  }

  // Only the last six columns take edits; an edit is exported, a character Windows-1252 lacks as "?".
  void theEditsOfTheLastSixColumnsAreExported() {
    env->writeFile(Archive(), Report({{"txtCognomeResp", "Rossi"}, {"txtComuneResp", "Cesena"}}));
    const QByteArray archive = env->readFile(Archive());
    auto w = open();
    // Editable exactly from grid column 20 to 25, which is file columns 19 to 24, the six last
    // ones.
    for (int c = 0; c <= 25; ++c)
      QCOMPARE(bool(w->grid()->flags(w->grid()->index(0, c)) & Qt::ItemIsEditable), c >= 20);
    // Grid 15 is file 14, the responsible party, which is not editable, so setData must refuse it.
    QVERIFY(!w->grid()->setData(w->grid()->index(0, 15), "Verdi", Qt::EditRole));
    // Grid 21 is file 20; in the file, "Łódź" becomes "?ód?" because ó exists in the encoding
    // while Ł and ź do not.
    QVERIFY(w->grid()->setData(w->grid()->index(0, 21), QString::fromUtf8("Łódź"), Qt::EditRole));
    // Grid 25 is the working flag, and the typed "forse" replaces the computed "No" in the file.
    QVERIFY(w->grid()->setData(w->grid()->index(0, 25), "forse", Qt::EditRole));
    exportGrid(w.get());
    QCOMPARE(env->readFile("Allegati_II.xls"),
             ExpectedFile({RowWith({{14, "Rossi"}, {20, QString::fromUtf8("?ód?")}, {24, "forse"}})}));
    // The archive bytes are unchanged: edits reach the exported file only.
    QCOMPARE(env->readFile(Archive()), archive);
  }

  // The command takes no focus: what is typed into a cell still in edit is exported.
  void aCellStillInEditIsExported() {
    env->writeFile(Archive(), Report({{"txtCognomeResp", "Rossi"}}));
    auto w = open();
    // The window must be active before the view can open an editor that receives the typed keys.
    ShowActive(w.get());
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.get(); }));
    auto* view = w->control<QTableView>("grdRecords");
    const QModelIndex index = w->grid()->index(0, 22);
    view->setCurrentIndex(index);
    view->edit(index);
    auto* typing = qobject_cast<QLineEdit*>(view->indexWidget(index));
    QVERIFY(typing);
    QTest::keyClicks(typing, "caldaia nuova");
    exportGrid(w.get());
    // Two messages, the export question and the success question: the open editor produced no
    // other message.
    QCOMPARE(env->ui.messages.size(), 2);
    QCOMPARE(env->readFile("Allegati_II.xls"),
             ExpectedFile({RowWith({{14, "Rossi"}, {21, "caldaia nuova"}, {24, "No"}})}));
    // After the export, the grid itself holds the typed text, so the open edit was committed and
    // not discarded.
    QCOMPARE(cell(w.get(), 0, 22), QString("caldaia nuova"));
  }

  void theAnswersDecideWhatHappens_data() {
    QTest::addColumn<bool>("exportIt");
    QTest::addColumn<bool>("openIt");
    QTest::newRow("no export") << false << false;
    QTest::newRow("exported, not opened") << true << false;
    QTest::newRow("exported and opened") << true << true;
  }
  void theAnswersDecideWhatHappens() {
    QFETCH(bool, exportIt);
    QFETCH(bool, openIt);
    // Pre-existing content shows whether the export replaced the file.
    env->writeFile("Allegati_II.xls", "an earlier export");
    auto w = open();
    // Answers are used in order: the first for the export question and the second for the success
    // question. After a first No, the second is never asked.
    env->ui.answers = {exportIt ? MessageAnswer::Yes : MessageAnswer::No,
                       openIt ? MessageAnswer::Yes : MessageAnswer::No};
    exportGrid(w.get());
    QList<ShownMessage> expected{{MessageKind::Question, kExportQuestion}};
    if (exportIt) expected.append({MessageKind::Question, kDoneQuestion});
    QCOMPARE(env->ui.messages.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
      QCOMPARE(env->ui.messages[i].kind, expected[i].kind);
      QCOMPARE(env->ui.messages[i].text, expected[i].text);
    }
    QCOMPARE(env->readFile("Allegati_II.xls") == "an earlier export", !exportIt);
    // Only two Yes answers produce the shell command that opens the file.
    QCOMPARE(env->ui.shellCommands, openIt ? QStringList{'"' + env->path("Allegati_II.xls") + '"'} : QStringList{});
  }

  // Never the success question: a file that cannot be written, an archive that cannot be read
  // (said when the grid fills, said again by Export, which writes nothing).
  void failuresAreNeverReportedAsExported_data() {
    // A directory is created under this name, so the export cannot write there or the archive
    // cannot be read.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("the file cannot be written") << "Allegati_II.xls" << QStringList{kExportQuestion, kExportFailure};
    // Archive() is evaluated when the data function runs, before init(), so it relies on cleanup()
    // having reset gType.
    QTest::newRow("the archive cannot be read") << Archive() << QStringList{kAccess, kAccess};
  }
  void failuresAreNeverReportedAsExported() {
    QFETCH(QString, folder);
    QFETCH(QStringList, messages);
    QDir(env->dir.path()).mkdir(folder);
    auto w = open();
    exportGrid(w.get());
    QStringList shown;
    for (const ShownMessage& m : env->ui.messages) {
      shown << m.text;
      // Every message apart from the export question must be plain, not a question.
      if (m.text != kExportQuestion) QCOMPARE(m.kind, MessageKind::Plain);
    }
    QCOMPARE(shown, messages);
    // A directory named like the export file is still a directory afterwards; otherwise no
    // directory appears under that name.
    QVERIFY(QFileInfo(env->path("Allegati_II.xls")).isDir() == (folder == "Allegati_II.xls"));
    QVERIFY(env->ui.shellCommands.isEmpty());
  }

  // The editor's Esporta: a new export owned by the editor, freed after use; Escape is Esci and
  // exports nothing.
  void theEditorsEsportaOpensTheExportAndEscapeLeavesIt_data() { AddReportTypes(); }
  void theEditorsEsportaOpensTheExportAndEscapeLeavesIt() {
    QFETCH(QString, marker);
    use(marker);
    env->writeFile(Archive(), Report({{"txtCognomeResp", "Rossi"}}));
    QWidget* owner = nullptr;
    int rows = 0;
    // Runs when the editor opens the export modally. It records the parent and row count, waits
    // for activation, presses Escape on the focused widget and checks that the dialog is hidden.
    env->ui.modalHandlers = {[&](QDialog* d) {
      owner = d->parentWidget();
      rows = static_cast<ExportWindow*>(d)->grid()->rowCount();
      QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == d; }));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QVERIFY(!d->isVisible());
    }};
    ClickCommand(editor, "cmdEsporta");
    // Exactly one modal dialog is opened, and its name carries the type's numeral.
    QCOMPARE(env->ui.modalsShown, QStringList{"frmExpAllegati" + Format().numeral});
    QCOMPARE(owner, editor);
    QCOMPARE(rows, 1);
    QVERIFY(env->ui.messages.isEmpty());
    QVERIFY(!env->exists(ExportName()));
    // No export window stays under the editor once the dialog closes.
    QVERIFY(editor->findChildren<ExportWindow*>().isEmpty());
  }

  void helpAndHints_data() { AddReportTypes(); }
  void helpAndHints() {
    QFETCH(QString, marker);
    use(marker);
    auto w = open();
    auto* info = w->control<QLabel>("panInfo");
    QCOMPARE(info->text(), QString("Esportazione archivio in Microsoft Excel."));
    const QList<QPair<QString, QString>> hints{{"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
                                               {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
                                               {"cmdEsci", "Esci da questo ambiente di lavoro."}};
    for (const auto& [command, hint] : hints) {
      // The enter event is sent directly to each command, so the hint changes without moving the
      // real cursor.
      QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
      QApplication::sendEvent(w->control(command), &enter);
      QCOMPARE(info->text(), hint);
      // Moving onto a point of panContainer that no command covers must clear the hint before the
      // next command is tried.
      QVERIFY(MoveOverUncoveredPoint(w->control("panContainer")));
      QCOMPARE(info->text(), QString());
    }
    QString title, text;
    // Captures the guide dialog's title and text while it is shown modally.
    env->ui.modalHandlers = {[&](QDialog* d) {
      title = Control<QLabel>(d, "lblTitolo")->text();
      text = Control<QPlainTextEdit>(d, "txtGuida")->toPlainText();
    }};
    QTest::mouseClick(w->control<ClickLabel>("cmdGuida"), Qt::LeftButton);
    QCOMPARE(env->ui.modalsShown, QStringList{"frmGuida"});
    QCOMPARE(title, "Esportazione archivio Allegati " + Format().numeral + " in Microsoft Excel.");
    QCOMPARE(text, kHelp.join("\n\n"));
  }
};

VELONTRA_TEST(ReportExportWindow)
#include "tst_ReportExportWindow.moc"
