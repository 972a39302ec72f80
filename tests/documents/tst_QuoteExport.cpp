#include <QAbstractItemModel>
#include <QTest>

#include "common/ExportWindow.h"
#include "common/ImageControls.h"
#include "tests/documents/ToolFixtures.h"
#include "tests/support/ExpectedSpreadsheet.h"
#include "tests/support/TestMain.h"

// The export of a kind's year: the grid of every document and the spreadsheet file written from
// it, checked byte for byte against the file as its format gives it.
class QuoteExport : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // The file's 25 headers with their widths, for quotes.
  static QList<QPair<QString, int>> quoteHeaders() { return headers("Preventivo n.", "TOTALE PREVENTIVO", 180, "In sospeso"); }
  // The headers of a kind: the number, total and flag columns name the kind.
  static QList<QPair<QString, int>> headers(const QString& number, const QString& total, int totalWidth,
                                            const QString& flag) {
    return {{number, 160},       {"Data emissione", 120},       {"Ditta emittente", 250},
            {QString::fromUtf8("Città"), 250}, {"Partita IVA", 150},     {"Codice fiscale", 150},
            {"Cognome e nome Cliente", 250}, {"Via e numero civico", 250}, {"CAP", 70},
            {QString::fromUtf8("Città"), 250}, {"Prov.", 50},            {"Partita IVA Cliente", 150},
            {"Codice fiscale Cliente", 150}, {"Riferimenti", 250},       {"Pagamento", 250},
            {"Banca d'appoggio", 250},    {"IBAN", 250},                 {"Totale imponibile", 150},
            {"% IVA", 100},               {"Totale imposta", 150},       {"Totale IVA inclusa", 150},
            {"Totale esente", 150},       {total, totalWidth},           {"Note", 350},
            {flag, 100}};
  }

  // The expected file: the head and header row as every export has them, then the rows with the
  // amount columns (18 to 23 of the file) right-aligned.
  static QByteArray expected(const QList<QStringList>& rows, const QString& sheet = "Riepilogo annuale preventivi",
                             const QList<QPair<QString, int>>& columns = quoteHeaders()) {
    const QByteArray end = "</table></body></html>";
    QByteArray f = ExpectedSpreadsheet(sheet, columns, {});
    f.chop(end.size());
    for (const QStringList& row : rows) {
      f += "<tr>";
      for (int c = 0; c < row.size(); ++c)
        f += QByteArray("<td style=\"text-align: ") + (c >= 17 && c <= 22 ? "right" : "left") +
             ";\" sdnum=\"1040;0;@\">" + Win1252(row[c]) + "</td>";
      f += "</tr>";
    }
    return f + end;
  }

  // Exports from the editor's command, answering Sì then No; `edit` runs on the grid first.
  void exportFromEditor(QWidget* editor, const std::function<void(ExportWindow*)>& edit = {}) {
    env->ui.answers = {MessageAnswer::Yes, MessageAnswer::No};
    RunTool(*env, editor, "cmdEsporta", [&](QDialog* d) {
      auto* w = qobject_cast<ExportWindow*>(d);
      QVERIFY(w);
      if (edit) edit(w);
      QTest::mouseClick(w->control<ClickLabel>("cmdEsporta"), Qt::LeftButton);
    });
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  // Card C saved with markup in its notes: one row, the markup escaped, the flag as stored; each
  // kind's file with its own name, sheet and headers.
  void cardCIsExportedByteForByte_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("named");  // number, total and flag headers
    QTest::addColumn<int>("totalWidth");
    QTest::newRow("preventivi") << "frmPreventivi" << "Preventivi.xls" << "Riepilogo annuale preventivi"
                                << QStringList{"Preventivo n.", "TOTALE PREVENTIVO", "In sospeso"} << 180;
    QTest::newRow("ricevute") << "frmRicevute" << "Ricevute.xls" << "Riepilogo annuale ricevute"
                              << QStringList{"Ricevuta n.", "TOTALE RICEVUTA", "Saldata"} << 150;
    QTest::newRow("fatture") << "frmFatture" << "Fatture.xls" << "Riepilogo annuale fatture"
                             << QStringList{"Fattura n.", "TOTALE FATTURA", "Saldata"} << 150;
  }
  void cardCIsExportedByteForByte() {
    QFETCH(QString, editor);
    QFETCH(QString, file);
    QFETCH(QString, sheet);
    QFETCH(QStringList, named);
    QFETCH(int, totalWidth);
    QWidget* w = OpenDocumentEditor(WindowSet::find(editor), "2014");
    FillCardC(w);
    SetTextOf(Control(w, "txtNote"), "Rossi & <Figli>");
    Control<QCheckBox>(w, "chkSaldata")->setChecked(true);
    ClickCommand(w, "cmdSalva");
    exportFromEditor(w);
    const QStringList row{"1", "15/03/2024", "Termo Srl", "", "01234567890", "01234567890", "Rossi Mario",
                          "Via Roma 1", "20100", "Milano", "MI", "09876543210", "", "Sostituzione caldaia", "", "",
                          "", "49,48", "22", "10,89", "60,37", "50,00", "110,37", "Rossi &amp; &lt;Figli&gt;",
                          QString::fromUtf8("Sì")};
    QCOMPARE(env->readFile(file), expected({row}, sheet, headers(named[0], named[1], totalWidth, named[2])));
  }

  // An empty archive exports its ten empty rows.
  void anEmptyArchiveExportsTenEmptyRows() {
    exportFromEditor(OpenQuotes());
    QCOMPARE(env->readFile("Preventivi.xls"), expected(QList<QStringList>(10, QStringList(25))));
  }

  // A cell edited in an editable column is exported as edited.
  void aGridEditIsExported() {
    env->writeFile("2014.pre", DocumentBytes({{"txtNumFatt", "1"}, {"txtNote", "prima"}}));
    exportFromEditor(OpenQuotes(), [](ExportWindow* w) {
      auto* grid = w->grid();
      QVERIFY(grid->flags(grid->index(0, 24)) & Qt::ItemIsEditable);
      QVERIFY(!(grid->flags(grid->index(0, 19)) & Qt::ItemIsEditable));
      grid->setData(grid->index(0, 24), "dopo", Qt::EditRole);
    });
    QVERIFY(env->readFile("Preventivi.xls").contains(">dopo</td>"));
  }
};

VELONTRA_TEST(QuoteExport)
#include "tst_QuoteExport.moc"
