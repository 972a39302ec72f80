/*
 * Checks how markers name a row of the quote, receipt or invoice editor, and what a fill writes
 * into that row. markers gives ArticleRowOf every marker of the three families along with
 * malformed ones, and expects a target only for two-digit rows 01 to 30. The fill test marks every
 * cell of all thirty rows, fills one row from an article record through ArticleRowCellsOf and
 * ArticleRowFill, and then checks that only the code, description and price of that row changed.
 */
#include <QLineEdit>
#include <QTest>

#include "common/RecordLayout.h"
#include "common/WindowSet.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestMain.h"
#include "tests/warehouse/ArticleFixtures.h"
#include "warehouse/ArticleRecord.h"
#include "warehouse/ArticleRowFill.h"

// Registers the optional target with the meta-type system, which a data column and QFETCH need
// before they can carry it.
Q_DECLARE_METATYPE(std::optional<ArticleRowTarget>)

namespace {
// Pads the row number to two digits, so 5 gives "05" and 30 stays "30", the same suffix as in
// markers and control names.
QString Nn(int row) { return QStringLiteral("%1").arg(row, 2, 10, QChar(u'0')); }
const QStringList kRowStems{"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto"};
}  // namespace

// Which row of which document a marker names, and what a fill writes there.
class ArticleRowTargets : public QObject {
  Q_OBJECT

 private slots:
  void markers_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<std::optional<ArticleRowTarget>>("target");
    const QPair<const char*, const char*> kinds[] = {
        {"pre_art_", "frmPreventivi"}, {"ric_art_", "frmRicevute"}, {"fat_art_", "frmFatture"}};
    for (const auto& [stem, window] : kinds)
      for (int row = 1; row <= 30; ++row)
        QTest::addRow("%s%02d", stem, row) << stem + Nn(row)
                                           << std::optional(ArticleRowTarget{QString::fromLatin1(window), row});
    // None of these maps to a row: row 00 or 31, a single digit, capitals, three digits, an inner
    // blank, a missing family or an empty marker.
    for (const char* none : {"pre_art_00", "pre_art_31", "pre_art_1", "PRE_ART_01", "ric_art_7", "pre_art_011",
                             "pre_art_ 1", "art_01", ""})
      QTest::addRow("'%s'", none) << none << std::optional<ArticleRowTarget>();
    // Blanks and tabs around an otherwise valid marker are ignored.
    QTest::newRow("trimmed") << " pre_art_05 \t" << std::optional(ArticleRowTarget{"frmPreventivi", 5});
  }
  void markers() {
    QFETCH(QString, marker);
    QFETCH(std::optional<ArticleRowTarget>, target);
    QCOMPARE(ArticleRowOf(marker), target);
  }

  // Each marker of an editor with rows fills its own row's code, description and price, whole
  // and trimmed, and nothing else of the editor.
  void eachMarkerFillsItsOwnRow_data() {
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("window");
    QTest::newRow("quotes") << "pre_art_" << "frmPreventivi";
    QTest::newRow("receipts") << "ric_art_" << "frmRicevute";
    QTest::newRow("invoices") << "fat_art_" << "frmFatture";
  }
  void eachMarkerFillsItsOwnRow() {
    QFETCH(QString, stem);
    QFETCH(QString, window);
    TestEnv env;
    env.createWindows();
    QWidget* editor = WindowSet::find(window);
    // The stored code starts with a blank and the description ends with two, so the expected cells
    // also show that the fill trims.
    const Record article(RecordLayout::of(kArticleRecord),
                         ArticleBytes(Article(QByteArray(" ") + QByteArray(29, 'K'),
                                              {{"Descrizione", QByteArray(80, 'd') + "  "}, {"Prezzo", "100,12345"}})));
    for (int row = 1; row <= 30; ++row) {
      // Every cell is reset before each row, so a value left by the fill of the previous row
      // cannot pass as untouched.
      for (int r = 1; r <= 30; ++r)
        for (const QString& stem : kRowStems) SetTextOf(Control(editor, stem + Nn(r)), "x");
      const std::optional<ArticleRowCells> cells = ArticleRowCellsOf(stem + Nn(row));
      QVERIFY(cells);
      ArticleRowFill(*cells, article);
      for (int r = 1; r <= 30; ++r)
        for (const QString& stem : kRowStems) {
          QString expected = "x";
          if (r == row && stem == "txtCodice") expected = QString(29, 'K');
          if (r == row && stem == "txtDesc") expected = QString(80, 'd');
          if (r == row && stem == "txtPrezzo") expected = "100,12345";
          QCOMPARE(TextOf(Control(editor, stem + Nn(r))), expected);
        }
    }
  }

  // A marker past the thirty rows names no cells; every editor of the family has its rows.
  void aWindowWithoutTheRowHasNoCells() {
    TestEnv env;
    env.createWindows();
    QVERIFY(!ArticleRowCellsOf("pre_art_31"));
    QVERIFY(!ArticleRowCellsOf("fat_art_31"));
    for (const char* marker : {"pre_art_30", "ric_art_30", "fat_art_30"}) QVERIFY(ArticleRowCellsOf(marker));
  }
};

VELONTRA_TEST(ArticleRowTargets)
#include "tst_ArticleRowTargets.moc"
