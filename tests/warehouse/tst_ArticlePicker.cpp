/*
 * Tests the warehouse article picker end to end against a test copy of Magazzino.pro and the quote
 * window's thirty rows. Each test writes one or more article records, opens a picker tied to a row
 * marker, runs the search, clicks a line, then presses one of the import buttons. The results are
 * read back from three places: the archive bytes, the quote row cells and the messages recorded by
 * the test environment. A fresh environment and window set is built before every test function and
 * every data row, and cleared afterwards. This keeps files, injected faults and the picker's
 * shared find memory from leaking between cases.
 */
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "common/Errors.h"
#include "common/FileFaults.h"
#include "common/WindowSet.h"
#include "tests/support/CardDriving.h"
#include "tests/support/PdfText.h"
#include "tests/support/SearchDriving.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"
#include "tests/warehouse/ArticleFixtures.h"
#include "warehouse/TfrmImportaMagazzino.h"

namespace {
// The warning texts are compared whole, so the "\n\r\n\r" separators and the accented letters must
// match the picker's text character for character.
const QString kInvalidQuantity = QString::fromUtf8("Attenzione: la quantità da scaricare non è valida.");
const QString kStockNotNumber = QString::fromUtf8(
    "Attenzione: la giacenza dell'articolo non è un valore numerico.\n\r\n\r"
    "Utilizzare il pulsante per importare l'articolo senza aggiornare la giacenza.");
const QString kAboveStock = QString::fromUtf8(
    "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\r"
    "Indicare una quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare "
    "la giacenza.");
const QString kChangedSinceSearch = QString::fromUtf8(
    "Attenzione: l'articolo selezionato è stato modificato dopo la ricerca.\n\r\n\rRipetere la ricerca.");
const QString kSelectFirst = QString::fromUtf8(
    "Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");

// The boiler of the worked example: stock 10 at a cost of 4,00.
ArticleValues Boiler(ArticleValues more = {}) {
  // The figures are consistent with each other: value 40,00 is cost 4,00 times stock 10, and
  // 122,00 is price 100,00 plus 22 percent.
  ArticleValues v{{"Marca", "Acme"},     {"Modello", "X200"},          {"Descrizione", "Caldaia murale"},
                  {"Costo", "4,00"},     {"Valore", "40,00"},          {"Prezzo", "100,00"},
                  {"PercIva", "22"},     {"Prezzo_con_Iva", "122,00"}, {"Giacenza", "10"}};
  // Extra pairs go after the defaults. The tests rely on a later key, such as an empty Giacenza,
  // taking effect over the default one.
  for (const auto& m : more) v.append(m);
  return Article("CLD-01", v);
}

// Builds the two-digit suffix of a row's control names, for example 5 gives "05" and 12 stays
// "12".
QString Row(int row) { return QStringLiteral("%1").arg(row, 2, 10, QChar(u'0')); }
}  // namespace

// The article picker of the document rows: its search, the article it shows, its quantity and
// the two imports into the row that opened it.
class ArticlePicker : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  // The quote window found by init. It is the parent of every picker opened here, and the source
  // of every cell read.
  QWidget* quotes = nullptr;

  // The marker names the row the import fills. A null quantity leaves the box as the picker sets
  // it, while an empty but non-null string would overwrite it. The caller owns the picker, and it
  // is destroyed when the test ends.
  std::unique_ptr<TfrmImportaMagazzino> open(const QString& marker = "pre_art_01", const QString& quantity = QString()) {
    auto w = std::make_unique<TfrmImportaMagazzino>(quotes);
    w->setCallerMarker(marker);
    if (!quantity.isNull()) w->control<QLineEdit>("txtQuant")->setText(quantity);
    w->show();
    return w;
  }
  void clickRow(TfrmImportaMagazzino* w, int row) {
    auto* view = w->control<QListView>("lstRecords");
    // Clicks the centre of the row's rectangle in the viewport, so the selection goes through the
    // view's own mouse handling as a user's click would.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
  }
  void press(TfrmImportaMagazzino* w, const char* button) { w->control<QPushButton>(button)->click(); }
  QString cell(const QString& name) { return TextOf(Control(quotes, name)); }
  QString label(TfrmImportaMagazzino* w, const char* name) { return w->control<QLabel>(name)->text(); }
  QByteArray archive() { return env->readFile("Magazzino.pro"); }
  // The quote rows as they stand, all thirty.
  QStringList rows() {
    // Thirty rows with six cells each give 180 texts. A test compares this snapshot before and
    // after to prove that no row was touched.
    QStringList out;
    for (int r = 1; r <= 30; ++r)
      for (const char* stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"})
        out << cell(stem + Row(r));
    return out;
  }

 private slots:
  void init() {
    // Rebuilt for every test function and every data row, so each case starts with its own files
    // and windows.
    env = std::make_unique<TestEnv>();
    env->createWindows();
    quotes = WindowSet::find("frmPreventivi");
  }
  void cleanup() {
    // Cleared first so an injected write failure cannot reach the next case.
    FileFaults::clear();
    env.reset();
  }

  // The worked example, through the row's button: the line, the stock lowered in the file, the
  // row filled with the price without VAT; the row's own figures stay.
  void theImportLowersTheStockAndFillsTheRow() {
    const QByteArray before = ArticleBytes(Boiler());
    env->writeFile("Magazzino.pro", before);
    SetTextOf(Control(quotes, "txtQuant01"), "2,5");
    SetTextOf(Control(quotes, "txtImporto01"), "9,00");
    SetTextOf(Control(quotes, "txtTotFattura"), "11,00");
    QStringList lines;
    // The row's button opens the picker modally. This handler runs inside that modal loop and is
    // the only place the test can reach that picker, so the lines are captured here.
    env->ui.modalHandlers << [&](QDialog* d) {
      // Assumes the only dialog opened is the picker.
      auto* w = static_cast<TfrmImportaMagazzino*>(d);
      RunSearch(w);
      lines = w->lines();
      clickRow(w, 0);
      press(w, "btnAggiorna");
    };
    Control<QPushButton>(quotes, "impMag01")->click();
    // The widths add up as follows: the code padded to 32 (6+26), brand and model to 40 (9+31),
    // the price part to 25 (16+9), and then the stock part of 14. That gives 111.
    const QString line = "CLD-01" + QString(26, ' ') + "Acme X200" + QString(31, ' ') + "  Prezzo: 122,00" +
                         QString(9, ' ') + "  Giacenza: 10";
    QCOMPARE(line.size(), 111);
    QCOMPARE(lines, QStringList{line});
    QCOMPARE(cell("txtCodice01"), QString("CLD-01"));
    QCOMPARE(cell("txtDesc01"), QString("Caldaia murale"));
    QCOMPARE(cell("txtPrezzo01"), QString("100,00"));
    QCOMPARE(cell("txtQuant01"), QString("2,5"));
    QCOMPARE(cell("txtImporto01"), QString("9,00"));
    // The price is the one without VAT (100,00, not 122,00). The row's quantity, amount and total
    // keep their figures, so the import does not recompute them.
    QCOMPARE(cell("txtTotFattura"), QString("11,00"));
    QByteArray expected = before;
    // The row's quantity of 2,5 is taken from stock 10, leaving 7,5. The value becomes 7,5 times
    // 4,00, which is 30,00. Each new text is preceded by a byte equal to its length: 3 for "7,5"
    // and 5 for "30,00".
    expected.replace(2659, 4, QByteArray("\x03" "7,5"));
    expected.replace(1855, 6, QByteArray("\x05" "30,00"));
    QCOMPARE(archive(), expected);
    QVERIFY(env->ui.messages.isEmpty());

    // More than is left: refused, nothing changes, the picker stays open.
    auto w = open("pre_art_02", "8");
    RunSearch(w.get());
    clickRow(w.get(), 0);
    press(w.get(), "btnAggiorna");
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), kAboveStock);
    QVERIFY(w->isVisible());
    QCOMPARE(archive(), expected);
    // Row 02 stays empty because the refused import filled nothing.
    QCOMPARE(cell("txtCodice02"), QString());
  }

  void theImportWithoutUpdateWritesNothing() {
    const QByteArray before = ArticleBytes(Boiler({{"Giacenza", ""}}));
    env->writeFile("Magazzino.pro", before);
    // Both the blank stock and the quantity "abc" would be refused by the update path. Success
    // here shows that neither is read.
    auto w = open("pre_art_03", "abc");  // not read: no quantity is taken from stock
    RunSearch(w.get());
    clickRow(w.get(), 0);
    press(w.get(), "btnNonAggiornare");
    // A successful import closes the picker.
    QVERIFY(!w->isVisible());
    QCOMPARE(cell("txtCodice03"), QString("CLD-01"));
    QCOMPARE(cell("txtPrezzo03"), QString("100,00"));
    QCOMPARE(archive(), before);
    QVERIFY(env->ui.messages.isEmpty());
  }

  // The stored figures after an import with update.
  void theNewFigures_data() {
    QTest::addColumn<QByteArray>("stock");
    QTest::addColumn<QByteArray>("cost");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QByteArray>("newStock");
    QTest::addColumn<QByteArray>("value");
    // With the whole stock taken, the new stock is written as "0" and the value as "0,00".
    QTest::newRow("all of it") << QByteArray("10") << QByteArray("4,00") << "10" << QByteArray("0") << QByteArray("0,00");
    // A quantity of 0 still rewrites the record. "12,50" comes back as "12,5", and the value is
    // 12,5 times 4,00, which is 50,00.
    QTest::newRow("none: rewritten shortest") << QByteArray("12,50") << QByteArray("4,00") << "0" << QByteArray("12,5")
                                              << QByteArray("50,00");
    // A cost that is no number still lets the stock fall to 7. The value becomes 0,00, and the
    // cost text stays as it was.
    QTest::newRow("a cost that is no number") << QByteArray("10") << QByteArray("abc") << "3" << QByteArray("7")
                                              << QByteArray("0,00");
    // 9,5 times 1,333 is 12,6635, which is stored to the cent as 12,66.
    QTest::newRow("value to the cent") << QByteArray("10") << QByteArray("1,333") << "0,5" << QByteArray("9,5")
                                       << QByteArray("12,66");
    // The figures must come out exactly: 0,3 minus 0,1 is stored as 0,2, and 0,2 times 3 as 0,60,
    // with no binary rounding residue.
    QTest::newRow("exact, never binary") << QByteArray("0,3") << QByteArray("3") << "0,1" << QByteArray("0,2")
                                         << QByteArray("0,60");
  }
  void theNewFigures() {
    QFETCH(QByteArray, stock);
    QFETCH(QByteArray, cost);
    QFETCH(QString, quantity);
    QFETCH(QByteArray, newStock);
    QFETCH(QByteArray, value);
    env->writeFile("Magazzino.pro", ArticleBytes(Boiler({{"Giacenza", stock}, {"Costo", cost}})));
    auto w = open("pre_art_01", quantity);
    RunSearch(w.get());
    clickRow(w.get(), 0);
    press(w.get(), "btnAggiorna");
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(StoredArticleText(archive(), 1, "Giacenza"), newStock);
    QCOMPARE(StoredArticleText(archive(), 1, "Valore"), value);
    // The cost is never rewritten, even when it is no number.
    QCOMPARE(StoredArticleText(archive(), 1, "Costo"), cost);
    QCOMPARE(cell("txtCodice01"), QString("CLD-01"));
  }

  // What refuses the import with update: a warning, the file and the rows as they were, the
  // picker open for another try.
  void refusals_data() {
    QTest::addColumn<QByteArray>("stock");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("warning");
    // A quantity of blanks only counts as invalid.
    QTest::newRow("blank quantity") << QByteArray("10") << "  " << kInvalidQuantity;
    QTest::newRow("quantity no number") << QByteArray("10") << "1,2,3" << kInvalidQuantity;
    QTest::newRow("negative quantity") << QByteArray("10") << "-1" << kInvalidQuantity;
    QTest::newRow("empty stock") << QByteArray("") << "1" << kStockNotNumber;
    // An unreadable stock is refused even when the quantity is zero.
    QTest::newRow("stock no number") << QByteArray("dieci") << "0" << kStockNotNumber;
    QTest::newRow("above the stock") << QByteArray("7,5") << "8" << kAboveStock;
    // The new stock of 999999999999998,5 is longer than the record takes, so the import is refused
    // before anything is written.
    QTest::newRow("a new stock the record would cut")
        << QByteArray("999999999999999") << "0,5"
        << QString::fromUtf8(
               "Attenzione: la nuova giacenza o il nuovo valore dell'articolo sono troppo lunghi per essere "
               "archiviati.\n\r\n\rUtilizzare il pulsante per importare l'articolo senza aggiornare la giacenza.");
  }
  void refusals() {
    QFETCH(QByteArray, stock);
    QFETCH(QString, quantity);
    QFETCH(QString, warning);
    const QByteArray before = ArticleBytes(Boiler({{"Giacenza", stock}}));
    env->writeFile("Magazzino.pro", before);
    const QStringList rowsBefore = rows();
    auto w = open("pre_art_01", quantity);
    RunSearch(w.get());
    clickRow(w.get(), 0);
    press(w.get(), "btnAggiorna");
    // Exactly one message, so no second dialog follows the warning.
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), warning);
    QVERIFY(w->isVisible());
    QCOMPARE(archive(), before);
    QCOMPARE(rows(), rowsBefore);
  }

  void noSelectionNoImport() {
    env->writeFile("Magazzino.pro", ArticleBytes(Boiler()));
    auto w = open();
    RunSearch(w.get());
    for (const char* button : {"btnAggiorna", "btnNonAggiornare"}) {
      // Both the selection and the current index are cleared, so neither one can count as a chosen
      // line.
      w->control<QListView>("lstRecords")->clearSelection();
      w->control<QListView>("lstRecords")->setCurrentIndex({});
      press(w.get(), button);
      // Both buttons refuse with the same text when no line is chosen.
      QCOMPARE(env->ui.lastText(), kSelectFirst);
      QVERIFY(w->isVisible());
    }
    QCOMPARE(cell("txtCodice01"), QString());
  }

  // A write that fails: the access text, nothing filled, the picker open.
  void aFileFailureFillsNothing() {
    env->writeFile("Magazzino.pro", ArticleBytes(Boiler()));
    auto w = open("pre_art_01", "1");
    RunSearch(w.get());
    clickRow(w.get(), 0);
    // Set after the click, so the search and the reading still work and only the write fails.
    FileFaults::fail("Magazzino.pro", FileOp::Write);
    press(w.get(), "btnAggiorna");
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
    QVERIFY(w->isVisible());
    QCOMPARE(cell("txtCodice01"), QString());
    // The failed write leaves the stored stock at 10.
    QCOMPARE(StoredArticleText(archive(), 1, "Giacenza"), QByteArray("10"));
  }

  // A marker that names no row of a window that has rows: nothing is taken from stock.
  void aMarkerWithoutARowWritesNothing_data() {
    QTest::addColumn<QString>("marker");
    // The rows run from 01 to 30, so 31 names none of them.
    QTest::newRow("outside the markers") << "pre_art_31";
    // An invoice marker names no row of the quote window that owns the picker.
    QTest::newRow("outside the invoice's markers") << "fat_art_31";
  }
  void aMarkerWithoutARowWritesNothing() {
    QFETCH(QString, marker);
    const QByteArray before = ArticleBytes(Boiler());
    env->writeFile("Magazzino.pro", before);
    const QStringList rowsBefore = rows();
    auto w = open(marker, "1");
    RunSearch(w.get());
    clickRow(w.get(), 0);
    press(w.get(), "btnAggiorna");
    QCOMPARE(archive(), before);
    QCOMPARE(rows(), rowsBefore);
  }

  // Two articles with one line: each line imports and lowers its own article.
  void equalLinesKeepTheirOwnArticle_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("first line") << 0;
    QTest::newRow("second line") << 1;
  }
  void equalLinesKeepTheirOwnArticle() {
    QFETCH(int, row);
    // Both records share code, brand, model, price and stock, so their list lines are equal. Only
    // the description, the cost and the note set them apart.
    const QByteArray first = ArticleBytes(Boiler({{"Descrizione", "prima"}, {"Note", "uno"}}));
    const QByteArray second = ArticleBytes(Boiler({{"Descrizione", "seconda"}, {"Costo", "2,00"}}));
    env->writeFile("Magazzino.pro", first + second);
    auto w = open("pre_art_01", "1");
    RunSearch(w.get());
    QCOMPARE(w->lines()[0], w->lines()[1]);
    clickRow(w.get(), row);
    // The position label counts from 1, so it tells which record the line stands for.
    QCOMPARE(label(w.get(), "lblPosizione"), QString::number(row + 1));
    press(w.get(), "btnAggiorna");
    QCOMPARE(cell("txtDesc01"), row == 0 ? QString("prima") : QString("seconda"));
    const QByteArray after = archive();
    // The record that was not chosen stays byte for byte as written.
    QCOMPARE(after.mid(row == 0 ? kArticleSize : 0, kArticleSize), row == 0 ? second : first);
    QCOMPARE(StoredArticleText(after, row + 1, "Giacenza"), QByteArray("9"));
    // Stock 10 minus 1 leaves 9. Times cost 4,00 that gives 36,00; times 2,00 it gives 18,00.
    QCOMPARE(StoredArticleText(after, row + 1, "Valore"), row == 0 ? QByteArray("36,00") : QByteArray("18,00"));
    // The note of the chosen record survives the rewrite.
    QCOMPARE(StoredArticleText(after, row + 1, "Note"), row == 0 ? QByteArray("uno") : QByteArray());
  }

  // Find-next changes the line and with it the article shown and imported.
  void findNextThenImportTakesTheFoundArticle() {
    env->writeFile("Magazzino.pro",
                   ArticleArchive({Article("AAA", {{"Descrizione", "primo"}, {"Giacenza", "5"}}),
                                   Article("BBB", {{"Descrizione", "secondo"}, {"Giacenza", "5"}})}));
    auto w = open("pre_art_01", "2");
    RunSearch(w.get());
    clickRow(w.get(), 0);
    QCOMPARE(label(w.get(), "lblCodice"), QString("AAA"));
    // Lowercase "bbb" finds "BBB", so find-next ignores case here.
    w->control<QLineEdit>("txtTrova")->setText("bbb");
    press(w.get(), "btnTrova");
    QCOMPARE(w->selectedRow(), 1);
    QCOMPARE(label(w.get(), "lblCodice"), QString("BBB"));
    QCOMPARE(label(w.get(), "lblDescrizione"), QString("secondo"));
    QCOMPARE(label(w.get(), "lblGiacenza"), QString("5"));
    press(w.get(), "btnAggiorna");
    QCOMPARE(cell("txtCodice01"), QString("BBB"));
    QCOMPARE(StoredArticleText(archive(), 1, "Giacenza"), QByteArray("5"));
    // Only BBB loses the quantity of 2, going from 5 to 3. AAA keeps its 5.
    QCOMPARE(StoredArticleText(archive(), 2, "Giacenza"), QByteArray("3"));
  }

  // An article changed after the search is not imported on the strength of an old line.
  void anArticleChangedAfterTheSearch_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("with update") << "btnAggiorna";
    QTest::newRow("without update") << "btnNonAggiornare";
  }
  void anArticleChangedAfterTheSearch() {
    QFETCH(QString, button);
    env->writeFile("Magazzino.pro", ArticleBytes(Boiler()));
    auto w = open("pre_art_01", "1");
    RunSearch(w.get());
    clickRow(w.get(), 0);
    // The record is replaced after the click. The button compares it with what the search read,
    // and refuses.
    env->writeFile("Magazzino.pro", BlankArticleBytes());
    press(w.get(), qPrintable(button));
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), kChangedSinceSearch);
    QVERIFY(w->isVisible());
    QCOMPARE(archive(), BlankArticleBytes());
    QCOMPARE(cell("txtCodice01"), QString());
  }

  void searchCriteria_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("inside words, any case of A to Z") << "txtMarca" << "ter" << QStringList{"B", "C"};
    // A's description is found by the small accented letter but not by its capital. Case folding
    // therefore reaches only A to Z.
    QTest::newRow("an accented capital is not the small letter") << "txtDescrizione" << QString::fromUtf8("È")
                                                                 << QStringList{};
    // The expected codes come as B then C, although the file holds C before B. The list is not in
    // file order.
    QTest::newRow("the small accented letter") << "txtDescrizione" << QString::fromUtf8("è") << QStringList{"A"};
    QTest::newRow("blanks only: no criterion") << "txtNote" << "   " << QStringList{"A", "B", "C"};
    QTest::newRow("no hit") << "txtCodice" << "zzz" << QStringList{};
  }
  void searchCriteria() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QStringList, codes);
    env->writeFile("Magazzino.pro", ArticleArchive({Article("C", {{"Marca", "Interno"}}),
                                                    Article("A", {{"Marca", "Acme"}, {"Descrizione", "Valvola \xE8"}}),
                                                    Article("B", {{"Marca", "TERRA"}})}));
    auto w = open();
    RunSearch(w.get(), {{box, text}});
    QStringList found;
    // Each line starts with the code padded with blanks, so the text before the first blank is the
    // code.
    for (const QString& line : w->lines()) found << line.section(u' ', 0, 0);
    QCOMPARE(found, codes);
    QCOMPARE(label(w.get(), "lblTrovate"), QString("Il presente elenco contiene %1 schede.").arg(codes.size()));
    QVERIFY(w->control("panContainer")->isVisible());
  }

  void aMissingFileIsCreatedEmpty() {
    auto w = open();
    RunSearch(w.get());
    QCOMPARE(w->count(), 0);
    // The search creates the missing file with no bytes in it.
    QVERIFY(env->exists("Magazzino.pro"));
    QCOMPARE(archive().size(), 0);
    QCOMPARE(label(w.get(), "lblTrovate"), QString("Il presente elenco contiene 0 schede."));
  }

  // One find-next memory for every picker, emptied when one is shown; it wraps to the top.
  void findNextWrapsAndIsForgottenOnShow() {
    env->writeFile("Magazzino.pro", ArticleArchive({Article("X1"), Article("Y"), Article("X2")}));
    auto w = open();
    RunSearch(w.get());
    w->control<QLineEdit>("txtTrova")->setText("x");
    QList<int> rows;
    for (int i = 0; i < 3; ++i) {
      press(w.get(), "btnTrova");
      rows << w->selectedRow();
    }
    // Both matches sit at list rows 0 and 1. The third press, finding no more matches below,
    // starts over from the top.
    QCOMPARE(rows, (QList<int>{0, 1, 0}));
    QCOMPARE(w->lastFindText(), QString("x"));
    auto next = open();
    // A second picker being shown empties the find memory that all pickers share.
    QCOMPARE(next->lastFindText(), QString());
  }

  void theListIsPrinted() {
    env->writeFile("Magazzino.pro", ArticleBytes(Boiler()));
    auto w = open();
    RunSearch(w.get());
    // Answers the one input prompt that printing raises.
    env->ui.inputAnswers = {QString("1")};
    press(w.get(), "btnStampa");
    QCOMPARE(env->ui.printFiles.size(), 1);
    const QString printed = PdfLayoutText(env->ui.printFiles.first());
    QVERIFY2(printed.contains("Articoli in magazzino"), qPrintable(printed));
    QVERIFY(printed.contains("CLD-01"));
  }

  // The quantity: what leaving makes of it, and its keys.
  void theQuantityOnLeaving_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("kept") << "1,2345" << "1,2345";
    QTest::newRow("shortest") << "3,50" << "3,5";
    // The leading comma gets a zero, and the figure is rounded to four decimals: 0,12345 becomes
    // 0,1235.
    QTest::newRow("rounded") << ",12345" << "0,1235";
    QTest::newRow("no number") << "1,2,3" << "0";
    // The text is cut to six characters before it is read, so 1234567 becomes 123456.
    QTest::newRow("cut first") << "1234567" << "123456";
    // A blank quantity is left as typed, not turned into 0.
    QTest::newRow("blank stays") << "  " << "  ";
  }
  void theQuantityOnLeaving() {
    QFETCH(QString, typed);
    QFETCH(QString, left);
    env->writeFile("Magazzino.pro", ArticleBytes(Boiler()));
    auto w = open();
    // Focus changes need an active window for the box's leave handling to run.
    ShowActive(w.get());
    RunSearch(w.get());
    auto* quantity = w->control<QLineEdit>("txtQuant");
    quantity->setText(typed);
    quantity->setFocus();
    // Moving focus away is the leaving that rewrites the quantity.
    w->control<QLineEdit>("txtTrova")->setFocus();
    QCOMPARE(quantity->text(), left);
  }

  // A pasted quantity whose number is longer than the box keeps its number on leaving, so the
  // import weighs it against the stock and refuses it instead of taking nothing away.
  void aQuantityLongerThanTheBoxIsRefused() {
    const QByteArray before = ArticleBytes(Boiler());
    env->writeFile("Magazzino.pro", before);
    auto w = open();
    ShowActive(w.get());
    RunSearch(w.get());
    clickRow(w.get(), 0);
    auto* quantity = w->control<QLineEdit>("txtQuant");
    quantity->setFocus();
    quantity->setText("1,5e10");
    w->control<QLineEdit>("txtTrova")->setFocus();
    // The exponent is read, and the number is written out in full even though it is longer than
    // the box allows. The import then weighs 15000000000 against stock 10.
    QCOMPARE(quantity->text(), QString("15000000000"));
    press(w.get(), "btnAggiorna");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), kAboveStock);
    QVERIFY(w->isVisible());
    QCOMPARE(archive(), before);
    QCOMPARE(cell("txtCodice01"), QString());
  }

  void theQuantityKeys() {
    env->writeFile("Magazzino.pro", ArticleBytes(Boiler()));
    auto w = open();
    ShowActive(w.get());
    RunSearch(w.get());
    auto* quantity = w->control<QLineEdit>("txtQuant");
    quantity->setText("");
    quantity->setFocus();
    QTest::keyClicks(quantity, "1a.2-3456789");
    // Letters, the dot and the minus are refused, and only six digits fit, so "1a.2-3456789"
    // becomes "123456".
    QCOMPARE(quantity->text(), QString("123456"));
    QTest::keyClick(quantity, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w->control("btnAggiorna"));
    // Return moves focus to the update button, and the stock stays at 10.
    QCOMPARE(StoredArticleText(archive(), 1, "Giacenza"), QByteArray("10"));  // Enter moves, it does not import
  }

  // The quantity takes one comma, and a text pasted or dropped that reads as no number is
  // refused: the import takes from the stock the figure typed, never nothing.
  void theQuantityTakesOneComma() {
    env->writeFile("Magazzino.pro", ArticleBytes(Boiler()));
    auto w = open("pre_art_01", "1");
    ShowActive(w.get());
    RunSearch(w.get());
    clickRow(w.get(), 0);
    auto* quantity = w->control<QLineEdit>("txtQuant");
    ClickAndType(quantity, "2,,5");
    QCOMPARE(quantity->text(), QString("2,5"));
    // A paste that would give a second comma is refused, and the text stays "2,5".
    QVERIFY(PasteFromContextMenu(quantity, "1,2,3"));
    QCOMPARE(quantity->text(), QString("2,5"));
    // A dropped ",5" would also give a second comma, so it is refused too.
    DropText(quantity, ",5");
    QCOMPARE(quantity->text(), QString("2,5"));
    QVERIFY(PasteFromContextMenu(quantity, "x", false));  // and the import in the same turn
    // The import in the same turn as the refused paste still takes 2,5, leaving stock 7,5.
    QTest::mouseClick(w->control<QPushButton>("btnAggiorna"), Qt::LeftButton);
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(StoredArticleText(archive(), 1, "Giacenza"), QByteArray("7,5"));
    QCOMPARE(cell("txtCodice01"), QString("CLD-01"));
  }

  // A click into the quantity selects the row's quantity shown there: the figure typed is the one
  // taken from the stock.
  void aClickIntoTheQuantityReplacesIt() {
    env->writeFile("Magazzino.pro", ArticleBytes(Boiler()));
    auto w = open("pre_art_01", "1");
    ShowActive(w.get());
    RunSearch(w.get());
    clickRow(w.get(), 0);
    // The click selects the "1", and typing "3" replaces it. Stock 10 minus 3 leaves 7. A "13"
    // would have been refused as above the stock.
    ClickAndType(w->control("txtQuant"), "3");
    QTest::mouseClick(w->control<QPushButton>("btnAggiorna"), Qt::LeftButton);
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(StoredArticleText(archive(), 1, "Giacenza"), QByteArray("7"));
  }

  // A paste refused over the quantity a click selected leaves it selected: the figure typed
  // next replaces it, and is the one taken from the stock.
  void aRefusedPasteLeavesTheQuantitySelected() {
    env->writeFile("Magazzino.pro", ArticleBytes(Boiler({{"Giacenza", "100"}})));
    auto w = open("pre_art_01", "1");
    ShowActive(w.get());
    RunSearch(w.get());
    clickRow(w.get(), 0);
    auto* quantity = w->control<QLineEdit>("txtQuant");
    ClickInto(quantity);
    QVERIFY(PasteAndStay(quantity, "x"));
    // The refused paste leaves the "1" still selected, so the next key replaces it.
    QCOMPARE(quantity->text(), QString("1"));
    PressKeys(quantity, "3");
    QCOMPARE(quantity->text(), QString("3"));
    QTest::mouseClick(w->control<QPushButton>("btnAggiorna"), Qt::LeftButton);
    QVERIFY(env->ui.messages.isEmpty());
    // Stock 100 minus 3 leaves 97. Without the selection the text would have read "13", leaving
    // 87.
    QCOMPARE(StoredArticleText(archive(), 1, "Giacenza"), QByteArray("97"));
  }

  // A click shows the article; before it the labels are empty and the hidden ones "0".
  void aClickShowsTheArticle() {
    env->writeFile("Magazzino.pro", ArticleArchive({Article("A"), Boiler()}));
    auto w = open();
    QCOMPARE(label(w.get(), "lblCodice"), QString());
    // Before any click the hidden position label holds "0".
    QCOMPARE(label(w.get(), "lblPosizione"), QString("0"));
    RunSearch(w.get());
    clickRow(w.get(), 1);
    QCOMPARE(label(w.get(), "lblCodice"), QString("CLD-01"));
    QCOMPARE(label(w.get(), "lblDescrizione"), QString("Caldaia murale"));
    QCOMPARE(label(w.get(), "lblGiacenza"), QString("10"));
    QCOMPARE(label(w.get(), "lblCosto"), QString("4,00"));
    QCOMPARE(label(w.get(), "lblValore"), QString("40,00"));
    QCOMPARE(label(w.get(), "lblPosizione"), QString("2"));
    // Showing an article sets the quantity box to "0" when the picker was opened with no quantity.
    QCOMPARE(w->control<QLineEdit>("txtQuant")->text(), QString("0"));
  }

  // The hidden value recomputation: cost times stock to the cent; what is no number gives zeros.
  void theValueRecomputation_data() {
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QStringList>("after");  // cost, stock, value
    // 1,005 times 3 is 3,015, which is rounded to the cent as 3,02. The cost and stock labels keep
    // their text.
    QTest::newRow("to the cent") << "1,005" << "3" << QStringList{"1,005", "3", "3,02"};
    // Blank cost and stock are rewritten as zeros in the same formats the labels use.
    QTest::newRow("blanks") << "" << "" << QStringList{"0,00", "0", "0,00"};
    QTest::newRow("no number") << "abc" << "2" << QStringList{"0,00", "0", "0,00"};
  }
  void theValueRecomputation() {
    QFETCH(QString, cost);
    QFETCH(QString, stock);
    QFETCH(QStringList, after);
    auto w = open();
    w->control<QLabel>("lblCosto")->setText(cost);
    w->control<QLabel>("lblGiacenza")->setText(stock);
    w->btnValoreClick();
    QCOMPARE((QStringList{label(w.get(), "lblCosto"), label(w.get(), "lblGiacenza"), label(w.get(), "lblValore")}),
             after);
  }

  // The list panel with an article shown, for the eye.
  void screenshot() {
    // Skipped unless the variable names a folder for the picture.
    if (qEnvironmentVariableIsEmpty("VELONTRA_SHOTS")) QSKIP("set VELONTRA_SHOTS to a folder to save the picture");
    env->writeFile("Magazzino.pro", ArticleArchive({Article("A-1", {{"Marca", "Beta"}}), Boiler()}));
    auto w = open("pre_art_01", "2,5");
    RunSearch(w.get());
    clickRow(w.get(), 1);
    w->grab().save(qEnvironmentVariable("VELONTRA_SHOTS") + "/picker.png");
  }
};

VELONTRA_TEST(ArticlePicker)
#include "tst_ArticlePicker.moc"
