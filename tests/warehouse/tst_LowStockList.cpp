/*
 * Tests the low-stock window, which lists the articles whose stock is at most their threshold.
 * Each case writes Magazzino.pro, opens TfrmSottoscorta over the article editor and reads the
 * listed codes, the line layout or the messages. Cards whose stock or threshold is no number are
 * skipped and counted in one warning. An unreadable archive gives only the access failure notice,
 * and a pick in the window opened by cmdSottoscorta loads the article into the editor.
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
#include "warehouse/TfrmSottoscorta.h"

namespace {
ArticleValues Stocked(const QByteArray& code, const QByteArray& stock, const QByteArray& threshold) {
  return Article(code, {{"Giacenza", stock}, {"Sottoscorta", threshold}});
}
// Takes the text before the first blank of each line, which is the code, since no code in these
// cases contains a blank.
QStringList Codes(const ListWindow* w) {
  QStringList out;
  for (const QString& line : w->lines()) out << line.section(u' ', 0, 0);
  return out;
}
}  // namespace

// The low-stock list: the articles whose stock is at most their threshold, compared as numbers.
class LowStockList : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  std::unique_ptr<TfrmSottoscorta> open() {
    auto w = std::make_unique<TfrmSottoscorta>(frmMagazzino);
    w->show();
    return w;
  }

 private slots:
  void init() { env = OpenArticleEditor(); }
  void cleanup() { env.reset(); }

  void stockAtMostTheThresholdIsListed() {
    // Compared as numbers, S10 (10 against 9) stays out, though as text "10" sorts before "9". D6
    // (6,5 ≤ 7) and N1 (−1 ≤ 0) are listed and S6 (6 > 5) is not, and the lines come ordered by
    // code.
    env->writeFile("Magazzino.pro",
                   ArticleArchive({Stocked("S3", "3", "5"), Stocked("S5", "5", "5"), Stocked("S6", "6", "5"),
                                   Stocked("S10", "10", "9"), Stocked("N1", "-1", "0"), Stocked("D6", "6,5", "7")}) +
                       BlankArticleBytes());
    auto w = open();
    QCOMPARE(Codes(w.get()), QStringList({"D6", "N1", "S3", "S5", "SCHEDA"}));
    QCOMPARE(env->ui.messages.size(), 0);
    QCOMPARE(w->windowTitle(), QString(" Materiali in Esaurimento"));
  }

  void lineIsBuiltByteForByte() {
    env->writeFile("Magazzino.pro", ArticleBytes(Article("CLD-01", {{"Marca", "Acme"}, {"Modello", "X200"},
                                                                    {"Costo", "4,00"}, {"Giacenza", "-3"}})));
    auto w = open();
    // The code is padded to 30, brand and model to 40 and the cost to 15, and the stock comes
    // last, unpadded.
    QCOMPARE(w->lines(), QStringList{QString("CLD-01").leftJustified(30) + "  " + QString("Acme X200").leftJustified(40) +
                                     "  Costo: " + QString("4,00").leftJustified(15) + "  Giacenza: -3"});
  }

  // A stock or threshold that is no number leaves its record out; the scan goes on, and the
  // user learns how many records were not considered.
  void recordsWithoutNumbersAreLeftOutAndCounted() {
    // X, E and T (threshold "1,2,3") are skipped, which gives the count of 3; A (1 ≤ 2) and B (0 ≤
    // 0) are listed.
    env->writeFile("Magazzino.pro", ArticleArchive({Stocked("A", "1", "2"), Stocked("X", "x", "5"),
                                                    Stocked("E", "", "5"), Stocked("T", "1", "1,2,3"),
                                                    Stocked("B", "0", "0")}));
    auto w = open();
    QCOMPARE(Codes(w.get()), QStringList({"A", "B"}));
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("Attenzione: 3 schede non sono state considerate perché "
                                                   "contengono valori non numerici."));
  }

  void anArchiveThatCannotBeReadListsNothing() {
    QDir(env->dir.path()).mkdir("Magazzino.pro");
    auto w = open();
    QCOMPARE(w->count(), 0);
    // Exactly one message, the failure notice, with no warning about skipped cards.
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Plain);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
  }

  void theEditorOpensItAndAPickLoadsTheArticle() {
    env->writeFile("Magazzino.pro", ArticleArchive({Stocked("HIGH", "9", "1"), Stocked("LOW", "1", "4")}));
    QStringList lines;
    // The handler runs while the modal list is open: it keeps the lines and picks the first one,
    // which must close the window.
    env->ui.modalHandlers << [&](QDialog* d) {
      auto* list = static_cast<ListWindow*>(d);
      lines = list->lines();
      DoubleClickRow(list, 0);
      QVERIFY(!d->isVisible());
    };
    QTest::mouseClick(frmMagazzino->control<QPushButton>("cmdSottoscorta"), Qt::LeftButton);
    QCOMPARE(env->ui.modalsShown, QStringList{"frmSottoscorta"});
    QCOMPARE(lines.size(), 1);
    QCOMPARE(ArticleBox("txtCodice")->text(), QString("LOW"));
    QCOMPARE(ArticleBox("txtSottoscorta")->text(), QString("4"));
    // LOW is the only listed line, yet the position shows 2, its place in the archive rather than
    // in the list.
    QCOMPARE(frmMagazzino->control<QLabel>("lblPosizione")->text(), QString("2"));
  }
};

VELONTRA_TEST(LowStockList)
#include "tst_LowStockList.moc"
