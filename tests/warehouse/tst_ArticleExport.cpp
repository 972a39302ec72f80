/*
 * Tests the archive export window. It checks the grid built from the archive file, the accessories
 * column as the only editable one, the exported file, and the handling of an archive that cannot
 * be read. Archive contents are written before `open()`, and the row count is checked right after
 * it, so the window loads the archive when it is created. The grid starts with an "N." column that
 * the file lacks: 20 grid columns map to the 19 file columns of `kFileColumns`. `ExpectedFile`
 * turns expected rows into the bytes the export must write, and these are compared whole.
 */
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "common/Errors.h"
#include "common/ImageControls.h"
#include "tests/support/ExpectedSpreadsheet.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"
#include "tests/warehouse/ArticleFixtures.h"
#include "warehouse/TfrmExpMagazzino.h"

namespace {
// The file's headers and widths, in column order.
const QList<QPair<QString, int>> kFileColumns = {
    {"Codice articolo", 250}, {"Tipologia", 250}, {"Marca", 250}, {"Modello", 250}, {"Descrizione", 400},
    {"Accessori", 400}, {"Fornitore", 250}, {"Recapiti", 250}, {"Data acquisto", 200},
    {"Estremi documento acquisto", 350}, {QString::fromUtf8("Modalità ordine merce"), 350}, {"Giacenza", 200},
    {"Costo", 200}, {"Valore", 200}, {"Prezzo senza IVA", 200}, {"Perc. IVA", 150}, {"Prezzo con IVA", 200},
    {"Collocazione in magazzino", 350}, {"Note", 400}};

// Builds the expected file bytes from the sheet name, the fixed headers and widths, and one string
// list per row.
QByteArray ExpectedFile(const QList<QStringList>& rows) {
  return ExpectedSpreadsheet("Magazzino prodotti", kFileColumns, rows);
}

// An article with every exported field, and an attached file that is not exported.
QByteArray FullArticle() {
  // The note starts with byte 0x80, and FullRow expects it as the euro sign, so the archive text
  // is read in a single-byte code page rather than UTF-8. File01 is absent from the expected row.
  return ArticleBytes({{"Codice", "CLD-01"},          {"Tipologia", "Caldaie"},     {"Marca", "Acme & Co"},
                       {"Modello", "X<200>"},         {"Accessori", "Staffa"},      {"Descrizione", "Caldaia murale"},
                       {"Fornitore", "Idro"},         {"Recapiti", "0543 1"},       {"Data", "01/02/2026"},
                       {"Costo", "4,00"},             {"Valore", "40,00"},          {"Documento", "DDT 7"},
                       {"Ordine", "Telefono"},        {"Prezzo", "100,00"},         {"PercIva", "22"},
                       {"Prezzo_con_Iva", "122,00"},  {"Collocazione", "Scaffale"}, {"Giacenza", "10"},
                       {"Sottoscorta", "3"},          {"Note", "\x80 nota"},        {"File01", "/a.pdf"}});
}
// Follows the file's column order, in which stock comes before cost. Ampersand and angle brackets
// appear as character entities.
QStringList FullRow() {
  return {"CLD-01", "Caldaie", "Acme &amp; Co", "X&lt;200&gt;", "Caldaia murale", "Staffa", "Idro", "0543 1",
          "01/02/2026", "DDT 7", "Telefono", "10", "4,00", "40,00", "100,00", "22", "122,00", "Scaffale",
          QString::fromUtf8("€ nota")};
}
}  // namespace

// The article export: the grid, the file byte for byte, the editable accessories.
class ArticleExport : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Parented to the editor and shown without a modal loop, so the test can drive the window
  // directly. The window is destroyed when the returned pointer goes out of scope.
  std::unique_ptr<TfrmExpMagazzino> open() {
    auto w = std::make_unique<TfrmExpMagazzino>(frmMagazzino);
    w->show();
    return w;
  }
  // Emits the label's clicked signal directly instead of sending mouse events.
  void exportGrid(TfrmExpMagazzino* w) { emit w->control<ClickLabel>("cmdEsporta")->clicked(); }

 private slots:
  void init() { env = OpenArticleEditor(); }
  void cleanup() { env.reset(); }

  void gridColumns() {
    auto w = open();
    QCOMPARE(w->windowTitle(), QString(" Esporta archivio magazzino in Microsoft Excel"));
    auto* grid = w->control<QTableView>("grdRecords");
    // 20 columns: "N." plus the 19 exported fields.
    QCOMPARE(w->grid()->columnCount(), 20);
    QStringList heads;
    QList<int> widths;
    for (int c = 0; c < 20; ++c) {
      heads << w->grid()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
      widths << grid->columnWidth(c);
    }
    QCOMPARE(heads, QStringList({"N.", "Codice articolo", "Tipologia", "Marca", "Modello", "Descrizione", "Accessori",
                                 "Fornitore", "Recapiti", "Data acquisto", "Estremi documento di acquisto",
                                 QString::fromUtf8("Modalità ordine merce"), "Giacenza", "Costo", "Valore",
                                 "Prezzo senza IVA", "Perc. IVA", "Prezzo con IVA", "Collocazione in magazzino",
                                 "Note"}));
    QCOMPARE(widths, QList<int>({60, 150, 150, 150, 150, 350, 350, 200, 250, 100, 350, 250, 100, 100, 100, 100, 50, 100,
                                 300, 350}));
    // Checked on row 0: only column 6, the accessories, is editable.
    for (int c = 0; c < 20; ++c)
      QCOMPARE(bool(w->grid()->flags(w->grid()->index(0, c)) & Qt::ItemIsEditable), c == 6);
  }

  void oneArticleExportsByteForByte() {
    env->writeFile("Magazzino.pro", FullArticle());
    auto w = open();
    QCOMPARE(w->grid()->rowCount(), 1);
    exportGrid(w.get());
    QCOMPARE(env->readFile("Magazzino.xls"), ExpectedFile({FullRow()}));
    QCOMPARE(env->ui.messages.last().text,
             QString("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?"));
    // After success, the spreadsheet is handed to the shell as its path in double quotes.
    QCOMPARE(env->ui.shellCommands, QStringList{'"' + env->path("Magazzino.xls") + '"'});
  }

  void anEmptyArchiveExportsTenEmptyRows() {
    auto w = open();
    // An empty archive still shows ten rows, and exporting them writes ten rows of 19 empty cells.
    QCOMPARE(w->grid()->rowCount(), 10);
    exportGrid(w.get());
    QCOMPARE(env->readFile("Magazzino.xls"), ExpectedFile(QList<QStringList>(10, QStringList(19, QString()))));
  }

  void anEditedAccessoryIsExportedAndTheArchiveKept() {
    env->writeFile("Magazzino.pro", FullArticle() + BlankArticleBytes());
    auto w = open();
    // Row 1 is the blank article. An edit to its accessories is accepted, and the same edit one
    // column to the left is refused.
    QVERIFY(w->grid()->setData(w->grid()->index(1, 6), "Kit scarico", Qt::EditRole));
    QVERIFY(!w->grid()->setData(w->grid()->index(1, 5), "x", Qt::EditRole));  // only the accessories
    // Answers are consumed in order: Yes to the first question, No to the second. With these, the
    // archive stays byte for byte as written and nothing goes to the shell.
    env->ui.answers = {MessageAnswer::Yes, MessageAnswer::No};
    exportGrid(w.get());
    // The exported row of a blank article carries the numeric defaults and the edited accessory.
    QStringList blank{"SCHEDA VUOTA", "", "", "", "", "Kit scarico", "", "", "", "", "", "0", "0,00", "0,00", "0,00",
                      "0", "0,00", "", "Scheda disponibile per registrare nuovi dati."};
    QCOMPARE(env->readFile("Magazzino.xls"), ExpectedFile({FullRow(), blank}));
    QCOMPARE(env->readFile("Magazzino.pro"), FullArticle() + BlankArticleBytes());
    QVERIFY(env->ui.shellCommands.isEmpty());
  }

  // An archive that cannot be read: the access text, and no export that would pass the empty
  // grid for the archive.
  void anArchiveThatCannotBeReadIsNotExported() {
    // A directory in place of the archive file makes reading it fail.
    QDir(env->dir.path()).mkdir("Magazzino.pro");
    auto w = open();
    QCOMPARE(env->ui.lastKind(), MessageKind::Plain);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
    exportGrid(w.get());
    // The export attempt adds a second, identical access message and writes no file.
    QCOMPARE(env->ui.messages.size(), 2);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
    QVERIFY(!env->exists("Magazzino.xls"));
  }

  void theEditorOpensItAndItsHelp() {
    QString title;
    int paragraphs = 0;
    // The first handler drives the export dialog and checks its parent. Before clicking the help
    // button, it queues the second handler, which reads the help dialog that opens from inside the
    // first.
    env->ui.modalHandlers << [&](QDialog* d) {
      QCOMPARE(d->parentWidget(), frmMagazzino);
      env->ui.modalHandlers << [&](QDialog* help) {
        title = Control<QLabel>(help, "lblTitolo")->text();
        paragraphs = int(Control<QPlainTextEdit>(help, "txtGuida")->toPlainText().split("\n\n").size());
      };
      emit Control<ClickLabel>(d, "cmdGuida")->clicked();
    };
    QTest::mouseClick(frmMagazzino->control<QPushButton>("cmdEsporta"), Qt::LeftButton);
    // Both dialogs were shown modally, the export window first and then its help.
    QCOMPARE(env->ui.modalsShown, QStringList({"frmExpMagazzino", "frmGuida"}));
    QCOMPARE(title, QString("Esportazione archivio magazzino in Microsoft Excel."));
    QCOMPARE(paragraphs, 3);
  }
};

VELONTRA_TEST(ArticleExport)
#include "tst_ArticleExport.moc"
