/*
 * Checks the client export window: the grid it fills from the archive file, the spreadsheet file
 * it writes, the questions it asks and how it handles failures. Tests write a Clienti.pro archive,
 * open a TfrmExpClienti, and trigger the export through its label's clicked signal. They then
 * compare Clienti.xls byte for byte with a file built from the expected column list and rows. The
 * test environment supplies scripted message answers, collects the messages and opened URLs, and
 * cleans the working folder between tests. Fault injection and a real full disk check that a
 * failed export leaves any earlier file intact and nothing beside it.
 */
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "clients/TfrmAnagrafica.h"
#include "clients/TfrmExpClienti.h"
#include "common/FileFaults.h"
#include "common/ImageControls.h"
#include "common/ListWindow.h"
#include "tests/clients/ClientFixtures.h"
#include "tests/support/ExpectedSpreadsheet.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// The file's headers and widths, in column order.
const QList<QPair<QString, int>> kFileColumns = {
    {"Cognome Cliente", 200}, {"Nome", 200}, {"Ragione Sociale", 250}, {"Recapito preferenziale", 200},
    {"Indirizzo e numero civico", 250}, {"Comune", 250}, {"CAP", 80}, {QString::fromUtf16(u"Titolo di responsabilità"), 250},
    {"Tel. casa", 200}, {"Tel. ufficio", 200}, {"Tel. cellulare", 200}, {"Fax", 200}, {"E-mail", 250},
    {"Codice fiscale", 250}, {"Carta di credito n.", 250}, {"Data scadenza", 250}, {"Partita IVA", 250},
    {"IBAN", 300}, {"Tipologia impianto", 250}, {"Codice catasto", 250}, {"Matricola", 200},
    {"Fabbricante e modello", 250}, {"Potenza termica nominale totale max", 280}, {"Questioni in sospeso", 350},
    {"Note", 350}};

// The whole file, built piece by piece from its format.
QByteArray ExpectedFile(const QList<QStringList>& rows) {
  // Title, headers with widths, and rows together give the exact bytes the export must produce, so
  // any formatting change shows up as a mismatch.
  return ExpectedSpreadsheet("Anagrafica Clienti", kFileColumns, rows);
}

// Twenty-five empty cells, one for each entry in kFileColumns.
QStringList EmptyRow() { return QStringList(25, QString()); }

// Compared after UTF-8 decoding; the same text is expected for every kind of write failure.
const char* const kExportFailure =
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già aperto.";
}  // namespace

// The client export: the grid, the file byte for byte, the questions and the failures.
class ClientExport : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // The window has no parent, so the returned pointer is its only owner and it closes when the
  // test ends.
  std::unique_ptr<TfrmExpClienti> open() {
    auto w = std::make_unique<TfrmExpClienti>(nullptr);
    w->show();
    return w;
  }
  // The export control is a ClickLabel, so its signal is emitted directly rather than simulating a
  // mouse click.
  void exportGrid(TfrmExpClienti* w) { emit w->control<ClickLabel>("cmdEsporta")->clicked(); }

 private slots:
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() { env.reset(); }

  void anEmptyArchiveExportsTenEmptyRows() {
    auto w = open();
    // An empty archive still gives ten blank rows. There are 26 columns: the row number plus the
    // 25 exported fields.
    QCOMPARE(w->grid()->rowCount(), 10);
    QCOMPARE(w->grid()->columnCount(), 26);
    QCOMPARE(w->grid()->data(w->grid()->index(0, 0), Qt::DisplayRole), QVariant());
    exportGrid(w.get());
    // The ten blank grid rows are exported as ten empty rows, not as an empty table.
    QCOMPARE(env->readFile("Clienti.xls"), ExpectedFile(QList<QStringList>(10, EmptyRow())));
  }

  void oneClientExportsByteForByte() {
    // The values include markup characters and non-ASCII letters to check escaping and encoding.
    // File01 has no export column, so it must not appear.
    Record r = ClientCard({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Ragione", "Rossi & Figli <srl>"},
                           {"Recapito", "ufficio"}, {"Indirizzo", "Via Po"}, {"Comune", QString::fromUtf16(u"Forlì")},
                           {"Cap", "47121"}, {"TelCasa", "0543 1"}, {"TelUff", "0543 2"}, {"TelCel", "333"},
                           {"Fax", "0543 3"}, {"Email", "m@r.it"}, {"CodFisc", "RSSMRA80A01F205X"}, {"Carta", "4111"},
                           {"ScadeCarta", "12/27"}, {"PartitaIva", "01234567890"}, {"Iban", "IT60X"},
                           {"Impianto", "Bruciatori"}, {"Catasto", "C1"}, {"Matricola", "M7"}, {"Fabbricante", "Riello"},
                           {"PotenzaMax", "34,8"}, {"Questioni", "a > b"}, {"Note", QString::fromUtf16(u"€ 100")},
                           {"File01", "/x.pdf"}});
    // Of the three flags, the row below expects only the third-party role text in the
    // responsibility column.
    r.setFlag("Occupante", true);
    r.setFlag("Terzo", true);
    r.setFlag("Ricontatta", true);
    env->writeFile("Clienti.pro", r.bytes());
    auto w = open();
    QCOMPARE(w->grid()->rowCount(), 1);
    // Column 0 holds the 1-based row number, which is not exported.
    QCOMPARE(w->grid()->data(w->grid()->index(0, 0), Qt::DisplayRole).toString(), QString("1"));
    // The grid keeps the joined texts as built; the file has them trimmed.
    QCOMPARE(w->grid()->data(w->grid()->index(0, 5), Qt::DisplayRole).toString(), QString("Via Po "));
    exportGrid(w.get());
    const QByteArray file = env->readFile("Clienti.xls");
    // The file escapes "&", "<" and ">" as entities, and the street column loses the blank that
    // joining added.
    QCOMPARE(file, ExpectedFile({{"Rossi", "Mario", "Rossi &amp; Figli &lt;srl&gt;", "ufficio", "Via Po",
                                  QString::fromUtf16(u"Forlì"), "47121", "Terzo Responsabile", "0543 1", "0543 2", "333",
                                  "0543 3", "m@r.it", "RSSMRA80A01F205X", "4111", "12/27", "01234567890", "IT60X",
                                  "Bruciatori", "C1", "M7", "Riello", "34,8", "a &gt; b", QString::fromUtf16(u"€ 100")}}));
    // The non-ASCII letters are checked as raw single bytes in the file.
    QVERIFY(file.contains("Forl\xEC"));
    QVERIFY(file.contains("\x80 100"));
    // The whole table is written without any carriage return or line feed.
    QVERIFY(!file.contains('\r') && !file.contains('\n'));
  }

  void theRoleIsTheLastTickedFlag_data() {
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("role");
    // With more than one flag, the rows expect the role of the second one listed; with none, the
    // cell is empty.
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("owner") << QStringList{"Proprietario"} << "Proprietario";
    QTest::newRow("owner and administrator") << QStringList{"Proprietario", "Amministratore"}
                                             << "Amministratore Condominio";
    QTest::newRow("occupant and third party") << QStringList{"Occupante", "Terzo"} << "Terzo Responsabile";
  }
  void theRoleIsTheLastTickedFlag() {
    QFETCH(QStringList, ticked);
    QFETCH(QString, role);
    Record r = ClientCard({{"Cognome", "X"}});
    for (const QString& f : ticked) r.setFlag(f, true);
    env->writeFile("Clienti.pro", r.bytes());
    auto w = open();
    // Grid column 8 is "Titolo di responsabilità".
    QCOMPARE(w->grid()->data(w->grid()->index(0, 8), Qt::DisplayRole).toString(), role);
  }

  void aBlankCardExportsItsNote() {
    // A blank card exports as the "SCHEDA VUOTA" surname with its note in the last column, index
    // 24.
    env->writeFile("Clienti.pro", BlankClientCard());
    auto w = open();
    exportGrid(w.get());
    QStringList row = EmptyRow();
    row[0] = "SCHEDA VUOTA";
    row[4] = "";  // street and number both empty: the joining blank is trimmed away
    row[24] = "Scheda disponibile per registrare nuovi dati.";
    QCOMPARE(env->readFile("Clienti.xls"), ExpectedFile({row}));
  }

  // A partial record after the third is no record.
  void threeClientsGiveThreeNumberedRows() {
    env->writeFile("Clienti.pro",
                   ClientArchive({{{"Cognome", "A"}}, {{"Cognome", "B"}}, {{"Cognome", "C"}}}) + QByteArray(2934, 'D'));
    auto w = open();
    QCOMPARE(w->grid()->rowCount(), 3);
    for (int i = 0; i < 3; ++i)
      QCOMPARE(w->grid()->data(w->grid()->index(i, 0), Qt::DisplayRole).toString(), QString::number(i + 1));
    exportGrid(w.get());
    QCOMPARE(env->readFile("Clienti.xls").count("<tr>"), 4);
  }

  void theGridHasItsOwnHeaders() {
    // The grid uses its own labels and widths, which differ from the file's; for example, the
    // address column is "Indirizzo" here but "Indirizzo e numero civico" in the file.
    const QList<QPair<QString, int>> grid = {
        {"N.", 60}, {"Cognome Cliente", 200}, {"Nome", 200}, {"Ragione Sociale", 250},
        {"Recapito preferenziale", 180}, {"Indirizzo", 250}, {QString::fromUtf16(u"Città"), 250}, {"CAP", 80},
        {QString::fromUtf16(u"Titolo di responsabilità"), 250}, {"Tel. casa", 150}, {"Tel. ufficio", 150},
        {"Tel. cellulare", 150}, {"Fax", 150}, {"E-mail", 250}, {"Codice fiscale", 200},
        {"Carta di credito n.", 250}, {"Data scadenza", 150}, {"Partita IVA", 150}, {"IBAN", 250},
        {"Tipologia impianto", 250}, {"Codice catasto", 250}, {"Matricola", 180}, {"Fabbricante e modello", 250},
        {"Potenza termica nominale totale max", 250}, {"Questioni in sospeso", 350}, {"Note", 350}};
    auto w = open();
    auto* view = w->control<QTableView>("grdRecords");
    QCOMPARE(w->grid()->columnCount(), int(grid.size()));
    for (int c = 0; c < grid.size(); ++c) {
      QCOMPARE(w->grid()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), grid[c].first);
      QCOMPARE(view->columnWidth(c), grid[c].second);
    }
    QCOMPARE(view->verticalHeader()->defaultSectionSize(), 21);
  }

  void onlyMakerAndPowerCanBeChangedAndTheChangeIsExported() {
    env->writeFile("Clienti.pro", ClientArchive({{{"Cognome", "Rossi"}, {"Fabbricante", "Riello"}}}));
    const QByteArray archive = env->readFile("Clienti.pro");
    auto w = open();
    // Only grid columns 22 ("Fabbricante e modello") and 23 ("Potenza termica nominale totale
    // max") may be edited. setData on any other column must fail.
    for (int c = 1; c <= 25; ++c)
      QCOMPARE(bool(w->grid()->flags(w->grid()->index(0, c)) & Qt::ItemIsEditable), c == 22 || c == 23);
    QVERIFY(!w->grid()->setData(w->grid()->index(0, 1), "Verdi", Qt::EditRole));
    QVERIFY(w->grid()->setData(w->grid()->index(0, 22), "Vaillant <x>", Qt::EditRole));
    QVERIFY(w->grid()->setData(w->grid()->index(0, 23), "24", Qt::EditRole));
    exportGrid(w.get());
    const QByteArray file = env->readFile("Clienti.xls");
    // The edited maker and power appear escaped in adjacent cells, while the archive file stays
    // byte-identical.
    QVERIFY(file.contains("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">Vaillant &lt;x&gt;</td>"
                          "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">24</td>"));
    QVERIFY(file.contains(">Rossi<"));
    QCOMPARE(env->readFile("Clienti.pro"), archive);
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
    auto w = open();
    // Answers are used in order: the first for the export question, the second for the open
    // question. If the export is refused, the second answer is never used.
    env->ui.answers = {exportIt ? MessageAnswer::Yes : MessageAnswer::No, openIt ? MessageAnswer::Yes : MessageAnswer::No};
    exportGrid(w.get());
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Question);
    QCOMPARE(env->ui.messages[0].text,
             QString::fromUtf8("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
                               "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"));
    QCOMPARE(env->exists("Clienti.xls"), exportIt);
    // A refused export shows only the question and creates no file; an accepted one adds the
    // success question.
    QCOMPARE(env->ui.messages.size(), exportIt ? 2 : 1);
    if (exportIt)
      QCOMPARE(env->ui.messages[1].text, QString("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                                                 "Si vuole aprire il file di Excel?"));
    QCOMPARE(env->ui.opened.size(), openIt ? 1 : 0);
    if (openIt) QCOMPARE(env->ui.opened.first().toLocalFile(), env->path("Clienti.xls"));
  }

  void aFileThatCannotBeWrittenIsNeverReportedAsExported_data() {
    QTest::addColumn<int>("fault");
    // -1 puts a folder where the file should go. Every other row makes one file operation fail
    // through FileFaults.
    QTest::newRow("a folder in its place") << -1;
    QTest::newRow("open") << int(FileOp::Open);
    QTest::newRow("write") << int(FileOp::Write);
    QTest::newRow("close") << int(FileOp::Close);
    QTest::newRow("flush") << int(FileOp::Flush);
    QTest::newRow("rename") << int(FileOp::Rename);
  }
  void aFileThatCannotBeWrittenIsNeverReportedAsExported() {
    QFETCH(int, fault);
    env->writeFile("Clienti.pro", ClientArchive({{{"Cognome", "Rossi"}}}));
    const QByteArray previous = "the previous export";
    if (fault < 0) {
      QDir(env->dir.path()).mkdir("Clienti.xls");
    } else {
      env->writeFile("Clienti.xls", previous);
      FileFaults::fail("Clienti.xls", FileOp(fault));
    }
    auto w = open();
    exportGrid(w.get());
    QCOMPARE(env->ui.messages.size(), 2);
    QCOMPARE(env->ui.messages[1].kind, MessageKind::Plain);
    QCOMPARE(env->ui.messages[1].text, QString::fromUtf8(kExportFailure));
    QVERIFY(env->ui.opened.isEmpty());
    // The previous file stays as it was, and nothing is left beside it.
    if (fault >= 0) QCOMPARE(env->readFile("Clienti.xls"), previous);
    QCOMPARE(QDir(env->dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({"Clienti.pro", "Clienti.xls", "prints"}));
  }

  // A real full disk: the previous export is untouched and no partial file is left.
  void aFullDiskKeepsThePreviousExport() {
    FullDisk disk;
    // The test is skipped with the reason given when no fillable disk can be set up.
    if (!disk.available()) QSKIP(qPrintable(disk.why()));
    env->moveTo(disk.path());
    env->writeFile("Clienti.pro", ClientArchive({{{"Cognome", "Rossi"}}, {{"Cognome", "Bianchi"}}}));
    const QByteArray previous = "the previous export";
    env->writeFile("Clienti.xls", previous);
    // The disk is filled only after the archive and the earlier export are written, so only the
    // export itself runs out of space.
    disk.fill();
    auto w = open();
    exportGrid(w.get());
    QCOMPARE(env->ui.messages.size(), 2);
    QCOMPARE(env->ui.messages[1].text, QString::fromUtf8(kExportFailure));
    QCOMPARE(env->readFile("Clienti.xls"), previous);
    // Only the disk's filler entry and the two files may remain afterwards.
    QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({".filler", "Clienti.pro", "Clienti.xls"}));
  }

  // LibreOffice Calc opens the export with every text cell as written: leading zeros, long digit
  // strings and thousands points stay text.
  void libreOfficeReadsTheTextsAsWritten() {
    QString office = QStandardPaths::findExecutable("libreoffice");
    if (office.isEmpty()) office = QStandardPaths::findExecutable("soffice");
    if (office.isEmpty()) QSKIP("LibreOffice is not installed");
    env->writeFile("Clienti.pro", ClientArchive({{{"PartitaIva", "01234567890"},
                                                  {"Cap", "00100"},
                                                  {"PotenzaMax", "1.200"},
                                                  {"Catasto", "12345678901234567890123456789012345678901234567890"}}}));
    auto w = open();
    exportGrid(w.get());
    QCOMPARE(env->ui.messages.size(), 2);
    QProcess convert;
    convert.setWorkingDirectory(env->dir.path());
    // The export is converted to CSV in a throwaway LibreOffice profile inside the test folder, so
    // no user profile is touched.
    convert.start(office, {"--headless", "-env:UserInstallation=file://" + env->path("lo-profile"), "--convert-to",
                           "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", env->path("csv"),
                           env->path("Clienti.xls")});
    // Waits up to three minutes, because a first headless start can be slow.
    QVERIFY(convert.waitForFinished(180000));
    const QByteArray csv = env->readFile("csv/Clienti.csv");
    QVERIFY2(!csv.isEmpty(), convert.readAllStandardError().constData());
    // lines[1] is the first client row after the header. cells.value returns an empty array for a
    // missing index, so a short row fails the comparison instead of crashing.
    const QList<QByteArray> lines = csv.split('\n');
    QVERIFY(lines.size() >= 2);
    const QList<QByteArray> cells = lines[1].trimmed().split(',');
    // File columns 16, 6, 19 and 22 are the VAT number, postcode, cadastral code and power. Each
    // must come back as the exact text, not converted to a number.
    QCOMPARE(cells.value(16), QByteArray("01234567890"));
    QCOMPARE(cells.value(6), QByteArray("00100"));
    QCOMPARE(cells.value(19), QByteArray("12345678901234567890123456789012345678901234567890"));
    QCOMPARE(cells.value(22), QByteArray("1.200"));
  }

  void aGridThatCouldNotBeFilledSaysSoAndIsNotExported() {
    // A folder named like the archive makes it unreadable. The window reports the access failure
    // when it opens, reports it again instead of the export question, and writes nothing.
    QDir(env->dir.path()).mkdir("Clienti.pro");
    auto w = open();
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Plain);
    QCOMPARE(env->ui.messages[0].text, QString::fromUtf8(kAccessFailureText));
    exportGrid(w.get());
    QCOMPARE(env->ui.messages.size(), 2);
    QCOMPARE(env->ui.messages[1].text, QString::fromUtf8(kAccessFailureText));
    QVERIFY(!env->exists("Clienti.xls"));
  }

  void theEditorOpensTheExport() {
    env->createWindows();
    int rows = 0;
    // The row count is read while the modal window is up: an empty archive gives ten rows.
    // Afterwards no export window is left as a child of the editor.
    env->ui.modalHandlers = {[&](QDialog* d) { rows = static_cast<TfrmExpClienti*>(d)->grid()->rowCount(); }};
    QTest::mouseClick(frmAnagrafica->control<QPushButton>("cmdEsporta"), Qt::LeftButton);
    QCOMPARE(env->ui.modalsShown, QStringList{"frmExpClienti"});
    QCOMPARE(rows, 10);
    QVERIFY(frmAnagrafica->findChildren<TfrmExpClienti*>().isEmpty());
  }

  void helpAndHints() {
    auto w = open();
    QCOMPARE(w->windowTitle(), QString(" Esporta archivio Clienti in Microsoft Excel"));
    auto* info = w->control<QLabel>("panInfo");
    QCOMPARE(info->text(), QString("Esportazione archivio in Microsoft Excel."));
    // Entering the exit control sets its hint in the info panel. Moving over the grid clears the
    // panel.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w->control("cmdEsci"), &enter);
    QCOMPARE(info->text(), QString("Esci da questo ambiente di lavoro."));
    QMouseEvent overGrid(QEvent::MouseMove, QPointF(400, 300), QPointF(400, 300), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(w->control<QTableView>("grdRecords")->viewport(), &overGrid);
    QCOMPARE(info->text(), QString());
    QString title, text;
    env->ui.modalHandlers = {[&](QDialog* d) {
      title = Control<QLabel>(d, "lblTitolo")->text();
      text = Control<QPlainTextEdit>(d, "txtGuida")->toPlainText();
    }};
    emit w->control<ClickLabel>("cmdGuida")->clicked();
    QCOMPARE(title, QString("Esportazione archivio Clienti in Microsoft Excel."));
    // The export help has three blank-line-separated paragraphs.
    QCOMPARE(text.split(QRegularExpression("\\n\\s*\\n"), Qt::SkipEmptyParts).size(), 3);
  }
};

VELONTRA_TEST(ClientExport)
#include "tst_ClientExport.moc"
