/*
 * Drives the article search window against archives written into the test environment. Each case
 * writes Magazzino.pro, opens a search over the article editor with a caller marker, runs it
 * through SearchDriving and then inspects the lines, the counter labels or the editor after a
 * double-click. The cases cover the fixed-width line, matching on each criterion box, loading the
 * exact record behind a picked line, picks made for another marker, opening from cmdTrova and an
 * archive that cannot be read.
 */
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "common/Errors.h"
#include "tests/support/SearchDriving.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"
#include "tests/warehouse/ArticleFixtures.h"
#include "warehouse/TfrmTrovaMagazzino.h"

namespace {
QString Pad(const QString& s, int width) { return s.leftJustified(width, u' ', true); }

// A line of the search, from the format: code, brand and model, price with VAT, stock.
QString SearchLine(const QString& code, const QString& brandModel, const QString& price, const QString& stock) {
  // Two blanks separate the columns: the code is 30 wide, brand and model 40, the price 15, and
  // the stock ends the line unpadded.
  return Pad(code, 30) + "  " + Pad(brandModel, 40) + "  Prezzo: " + Pad(price, 15) + "  Giacenza: " + stock;
}

}  // namespace

// The article search: its lines, its criteria and the pick into the article editor.
class ArticleSearch : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // The marker set before show decides where a pick goes; the later cases show that "magazzino"
  // loads into the article editor and another marker loads nothing.
  std::unique_ptr<TfrmTrovaMagazzino> open(const QString& marker = "magazzino") {
    auto w = std::make_unique<TfrmTrovaMagazzino>(frmMagazzino);
    w->setCallerMarker(marker);
    w->show();
    return w;
  }

 private slots:
  void init() { env = OpenArticleEditor(); }
  void cleanup() { env.reset(); }

  void linesAreBuiltByteForByte_data() {
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("line");
    QTest::newRow("full") << ArticleBytes(Article("CLD-01", {{"Marca", "Acme"}, {"Modello", "X200"},
                                                             {"Prezzo_con_Iva", "122,00"}, {"Giacenza", "-3"}}))
                          << SearchLine("CLD-01", "Acme X200", "122,00", "-3");
    // Brand and model are joined by one blank, so a card with neither still shows a lone blank
    // padded to 40.
    QTest::newRow("no brand nor model") << ArticleBytes(Article("B")) << SearchLine("B", " ", "0,00", "0");
    // The brand takes 30 of the 40 columns and the joining blank one more, which leaves the model
    // cut to "Modello l".
    QTest::newRow("code, brand and model cut to their widths")
        << ArticleBytes(Article(QByteArray(30, 'c'), {{"Marca", QByteArray(30, 'm')}, {"Modello", "Modello lungo"},
                                                      {"Prezzo_con_Iva", "123456789012345"}}))
        << QString(30, 'c') + "  " + QString(30, 'm') + " Modello l  Prezzo: 123456789012345  Giacenza: 0";
  }
  void linesAreBuiltByteForByte() {
    QFETCH(QByteArray, card);
    QFETCH(QString, line);
    env->writeFile("Magazzino.pro", card);
    auto w = open();
    RunSearch(w.get());
    QCOMPARE(w->lines(), QStringList{line});
    QCOMPARE(w->control<QLabel>("lblTrovate")->text(), QString("Il presente elenco contiene 1 schede."));
  }

  void criteria_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");
    // The cards are written as C3, B2, A1 and a blank card, yet the lines come back ordered by
    // code, with the blank card listed as SCHEDA.
    QTest::newRow("none: everything, blank cards too") << "txtNote" << "" << QStringList{"A1", "B2", "C3", "SCHEDA"};
    QTest::newRow("type, any case of A to Z") << "txtTipologia" << "CALDAIE" << QStringList{"A1", "B2"};
    // Case is folded only for A to Z: "CALDAIE" finds both "Caldaie" cards, but "È" does not find
    // the "è" in the description of C3.
    QTest::newRow("accented capital is not the small letter") << "txtDescrizione" << QString::fromUtf16(u"È") << QStringList{};
    QTest::newRow("accented letter as written") << "txtDescrizione" << QString::fromUtf16(u"è") << QStringList{"C3"};
    QTest::newRow("supplier") << "txtFornitore" << "idro" << QStringList{"B2"};
    QTest::newRow("document") << "txtDocumento" << "DDT 12" << QStringList{"C3"};
    QTest::newRow("location") << "txtCollocazione" << "scaffale" << QStringList{"A1"};
    QTest::newRow("note of the blank card") << "txtNote" << "disponibile" << QStringList{"SCHEDA"};
    // The criterion keeps its trailing blank, so it finds "Caldaie murali" but not the plain
    // "Caldaie" of B2, where nothing follows the word.
    QTest::newRow("a trailing blank must follow the word") << "txtTipologia" << "caldaie " << QStringList{"A1"};
  }
  void criteria() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QStringList, codes);
    env->writeFile("Magazzino.pro",
                   ArticleArchive({Article("C3", {{"Descrizione", "Valvola \xE8 nuova"}, {"Documento", "DDT 12/2026"}}),
                                   Article("B2", {{"Tipologia", "Caldaie"}, {"Fornitore", "Idrotermica"}}),
                                   Article("A1", {{"Tipologia", "Caldaie murali"}, {"Collocazione", "Scaffale 3"}})}) +
                       BlankArticleBytes());
    auto w = open();
    RunSearch(w.get(), {{box, text}});
    QStringList found;
    for (const QString& line : w->lines()) found << line.section(u' ', 0, 0);
    QCOMPARE(found, codes);
    // lblConta counts the criteria given: 0 when the box is empty or blank, otherwise 1.
    QCOMPARE(w->control<QLabel>("lblConta")->text(), text.trimmed().isEmpty() ? QString("0") : QString("1"));
  }

  // Lines that read the same still load the record each was built from, folder fields included.
  void thePickLoadsTheChosenRecord() {
    // Both cards have the same code and listed fields and differ only in note and folder, so only
    // the row index can tell them apart; lblPosizione then shows 2, the 1-based place of the
    // second card in the archive.
    env->writeFile("Magazzino.pro", ArticleArchive({Article("X", {{"Note", "primo"}}),
                                                    Article("X", {{"Note", "secondo"}, {"Cartella", "/d"}})}));
    auto w = open();
    RunSearch(w.get());
    QCOMPARE(w->lines()[0], w->lines()[1]);
    DoubleClickRow(w.get(), 1);
    QVERIFY(!w->isVisible());
    QCOMPARE(ArticleBox("txtNote")->text(), QString("secondo"));
    QCOMPARE(frmMagazzino->control<QLabel>("lblCartella")->text(), QString("/d"));
    QCOMPARE(frmMagazzino->control<QLabel>("lblPosizione")->text(), QString("2"));
  }

  void anotherMarkerLoadsNothing() {
    env->writeFile("Magazzino.pro", ArticleBytes(Article("X")));
    auto w = open("preventivi");
    RunSearch(w.get());
    DoubleClickRow(w.get(), 0);
    QVERIFY(!w->isVisible());
    QCOMPARE(ArticleBox("txtCodice")->text(), QString());
  }

  void theEditorOpensItWithItsMarker() {
    env->writeFile("Magazzino.pro", ArticleBytes(Article("X")));
    QString caption, marker;
    // The handler runs when the editor opens the search modally; it records the caption and the
    // marker label and checks that the editor is the parent.
    env->ui.modalHandlers << [&](QDialog* d) {
      caption = d->windowTitle();
      marker = d->findChild<QLabel*>("lblMemory")->text();
      QCOMPARE(d->parentWidget(), frmMagazzino);
    };
    QTest::mouseClick(frmMagazzino->control<QPushButton>("cmdTrova"), Qt::LeftButton);
    QCOMPARE(env->ui.modalsShown, QStringList{"frmTrovaMagazzino"});
    QCOMPARE(caption, QString(" Trova articoli in magazzino"));
    QCOMPARE(marker, QString("magazzino"));
  }

  void anArchiveThatCannotBeReadListsNothing() {
    // A directory in place of the archive makes the read fail: the plain access failure notice
    // appears, the start panel stays visible and nothing is listed.
    QDir(env->dir.path()).mkdir("Magazzino.pro");
    auto w = open();
    RunSearch(w.get());
    QCOMPARE(env->ui.lastKind(), MessageKind::Plain);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
    QVERIFY(w->control("panAvvio")->isVisible());
    QCOMPARE(w->count(), 0);
  }
};

VELONTRA_TEST(ArticleSearch)
#include "tst_ArticleSearch.moc"
