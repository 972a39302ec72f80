#include <QTest>

#include "common/ExportWindow.h"
#include "tests/support/TestMain.h"

namespace {
constexpr ExportColumn kColumns[] = {
    {"colNome", "Nome", 100, "Nome", 100, "{Nome}"},
    {"colChiave", "Chiave", 100, "Chiave", 100, nullptr, true},
};

// A grid of (name, key) rows, numbered 1, 2, 3... as read.
void Fill(ExportGridModel& grid, const QList<QPair<QString, QString>>& rows) {
  std::vector<QString> texts;
  std::vector<quint32> bounds;
  for (const auto& [name, key] : rows) {
    bounds.push_back(0);
    bounds.push_back(quint32(name.size()));
    bounds.push_back(quint32(name.size() + key.size()));
    texts.push_back(name + key);
  }
  grid.setRows(std::move(texts), std::move(bounds));
}

QStringList Column(const ExportGridModel& grid, int column) {
  QStringList out;
  for (int r = 0; r < grid.rowCount(); ++r) out << grid.data(grid.index(r, column), Qt::DisplayRole).toString();
  return out;
}
}  // namespace

// Ordering an export grid by a key column: whole rows move, running numbers included.
class ExportGridSort : public QObject {
  Q_OBJECT

 private slots:
  // Only a to z fold; rows of keys that read the same keep the order they were read in.
  void rowsFollowTheirKeys() {
    ExportGridModel grid(kColumns, nullptr);
    Fill(grid, {{"uno", "b"}, {"due", "A"}, {"tre", QString::fromUtf8("à")}, {"quattro", "a"}, {"cinque", "B"},
                {"sei", ""}, {"sette", "ab"}});
    SortGridByColumn(grid, 1);
    QCOMPARE(Column(grid, 1), (QStringList{"sei", "due", "quattro", "sette", "uno", "cinque", "tre"}));
    QCOMPARE(Column(grid, 0), (QStringList{"6", "2", "4", "7", "1", "5", "3"}));
    QCOMPARE(Column(grid, 2), (QStringList{"", "A", "a", "ab", "b", "B", QString::fromUtf8("à")}));
  }

  void anEditedCellMovesWithItsRow() {
    ExportGridModel grid(kColumns, nullptr);
    Fill(grid, {{"uno", "2"}, {"due", "1"}});
    QVERIFY(grid.setData(grid.index(0, 2), "0", Qt::EditRole));
    SortGridByColumn(grid, 1);
    QCOMPARE(Column(grid, 1), (QStringList{"uno", "due"}));
    QCOMPARE(grid.cell(0, 1).toString(), QString("0"));
  }
};

VELONTRA_TEST(ExportGridSort)
#include "tst_ExportGridSort.moc"
