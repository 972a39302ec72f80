/*
 * Writes spreadsheet exports through SpreadsheetExport::write into a TestEnv folder and checks the
 * bytes. write takes the path, a sheet name, column formats, a row count and a callback returning
 * each cell's text by row and column, so the grid never has to exist as a whole. The tests check
 * the HTML table it produces, that a large grid arrives complete, and that a failed write throws
 * AccessError and leaves the earlier file as it was.
 */
#include <QDir>
#include <QTest>

#include "common/Errors.h"
#include "common/FileFaults.h"
#include "common/SpreadsheetExport.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

// The spreadsheet file as every export writes it: alignment per column, conversion, entities.
class SpreadsheetFile : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Returns the text between "<table x:str>", which is 13 characters long, and "</table>": the
  // header row followed by the data rows.
  QByteArray body(const QByteArray& file) {
    const qsizetype start = file.indexOf("<table x:str>");
    return file.mid(start + 13, file.indexOf("</table>") - start - 13);
  }

 private slots:
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() { env.reset(); }

  void cellsAreAlignedConvertedAndEscaped() {
    const QList<ExportColumnFormat> columns{
        {"Descrizione & note", 300}, {QString::fromUtf16(u"Importo €"), 120, true}, {"Numero", 60, true, true}};
    // Leading and trailing blanks are trimmed, the emoji, which the single-byte output cannot
    // hold, becomes "?", and markup characters become entities.
    const QList<QStringList> cells{{"  Caldaia <A>  ", "1.200,50 ", "3"}, {QString::fromUtf16(u"Tubo 😀 più"), "", ""}};
    SpreadsheetExport::write(env->path("Prova.xls"), "Foglio", columns, 2,
                             [&](int r, int c) { return QStringView(cells[r][c]); });
    const QByteArray file = env->readFile("Prova.xls");
    QVERIFY(file.contains("<x:Name>Foglio</x:Name>"));
    // Text cells carry the text format; a column of numbers does not.
    QCOMPARE(body(file),
             QByteArray("<tr><td style=\"text-align: left; font-weight: bold;\" width=300>Descrizione &amp; note</td>"
                        "<td style=\"text-align: left; font-weight: bold;\" width=120>Importo \x80</td>"
                        "<td style=\"text-align: left; font-weight: bold;\" width=60>Numero</td></tr>"
                        "<tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\">Caldaia &lt;A&gt;</td>"
                        "<td style=\"text-align: right;\" sdnum=\"1040;0;@\">1.200,50</td>"
                        "<td style=\"text-align: right;\">3</td></tr>"
                        "<tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\">Tubo ? pi\xF9</td>"
                        "<td style=\"text-align: right;\" sdnum=\"1040;0;@\"></td>"
                        "<td style=\"text-align: right;\"></td></tr>"));
    QVERIFY(file.endsWith("</table></body></html>"));
  }

  void aLargeGridGoesThroughTheBufferWhole() {
    const QString cell(100, 'x');
    // 5000 rows of one 100-character cell; finding all 5000 runs shows no cell was split or lost
    // on the way to the file.
    SpreadsheetExport::write(env->path("Grande.xls"), "S", {{"A", 1}}, 5000, [&](int, int) { return QStringView(cell); });
    QCOMPARE(env->readFile("Grande.xls").count(QByteArray(100, 'x')), 5000);
  }

  void everyFailureIsReported_data() {
    QTest::addColumn<int>("fault");
    QTest::newRow("folder in its place") << -1;
    QTest::newRow("open") << int(FileOp::Open);
    QTest::newRow("write") << int(FileOp::Write);
    QTest::newRow("close") << int(FileOp::Close);
    QTest::newRow("flush") << int(FileOp::Flush);
    QTest::newRow("rename") << int(FileOp::Rename);
  }
  // A failure anywhere leaves the previous file byte for byte and nothing beside it.
  void everyFailureIsReported() {
    QFETCH(int, fault);
    const QByteArray previous = "previous\r\nexport";
    // A negative fault puts a folder where the file goes instead of making an operation fail, so
    // there is no previous content to compare.
    if (fault < 0) {
      QDir(env->dir.path()).mkdir("Prova.xls");
    } else {
      env->writeFile("Prova.xls", previous);
      FileFaults::fail("Prova.xls", FileOp(fault));
    }
    // Many rows, so the writes go through the buffer more than once before the fault.
    QVERIFY_THROWS_EXCEPTION(AccessError, SpreadsheetExport::write(env->path("Prova.xls"), "S", {{"A", 1}}, 20000,
                                                                  [](int, int) { return QStringView(u"xxxxxxxx"); }));
    if (fault >= 0) QCOMPARE(env->readFile("Prova.xls"), previous);
    // Only the export's name and the prints entry may be listed, hidden entries included, so no
    // temporary or partial file may stay beside it.
    QCOMPARE(QDir(env->dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({"Prova.xls", "prints"}));
  }
};

VELONTRA_TEST(SpreadsheetFile)
#include "tst_SpreadsheetFile.moc"
