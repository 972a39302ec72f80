// Times the inventory (all articles and one type), the low-stock list and the export on a
// synthetic archive of 100,000 articles (495 MB) against the plain sequential read of the same
// file, checks the inventory's total against the generator's exact sum, and measures the
// export's peak memory in a process of its own. Run: bench_warehouse [--articles N] [benchmark
// options].
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <cstdio>

#include "app/TfrmMenuRiepilogo.h"
#include "bench/ArticleArchiveGenerator.h"
#include "bench/BenchSupport.h"
#include "common/DataFolder.h"
#include "common/NumberText.h"
#include "warehouse/ArticleRecord.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmRiepilogo.h"
#include "warehouse/TfrmSottoscorta.h"

namespace {
int gArticles = 100000;
GeneratedArticles gGenerated;
QString gTotals[2];  // the inventory's total label: all articles, one type

void PlainRead(benchmark::State& state) {
  TimePlainRead(state, QString::fromLatin1(kArticleFile), RecordLayout::of(kArticleRecord).size());
}

void RunInventory(benchmark::State& state, const QString& type, QString& total) {
  frmMenuRiepilogo->control<QLineEdit>(QStringLiteral("txtTipologia"))->setText(type);
  int lines = 0;
  for (auto _ : state) {
    TfrmRiepilogo window(frmMenuRiepilogo);
    window.show();  // lists and totals
    lines = window.count();
    total = window.control<QLabel>(QStringLiteral("lblTotale"))->text();
    window.close();
  }
  state.counters["lines"] = lines;
}
void InventoryAll(benchmark::State& state) { RunInventory(state, QString(), gTotals[0]); }
void InventoryOneType(benchmark::State& state) { RunInventory(state, gGenerated.type, gTotals[1]); }

void LowStock(benchmark::State& state) {
  int lines = 0;
  for (auto _ : state) {
    TfrmSottoscorta window(nullptr);
    window.show();
    lines = window.count();
    window.close();
  }
  state.counters["lines"] = lines;
}

void ExportOnce() {
  TfrmExpMagazzino window(nullptr);
  window.show();  // fills the grid
  window.cmdEsportaClick();
  window.close();
}
void Export(benchmark::State& state) {
  for (auto _ : state) ExportOnce();
  state.counters["bytes"] = double(QFileInfo(DataFolder::file(QStringLiteral("Magazzino.xls"))).size());
}

}  // namespace

int main(int argc, char** argv) {
  BenchApplication app(argc, argv);
  // --peak FOLDER: one export in this process alone, then its peak resident memory in kB.
  if (argc == 3 && QByteArray(argv[1]) == "--peak") {
    DataFolder::setPath(QString::fromLocal8Bit(argv[2]));
    ExportOnce();
    std::printf("%ld\n", PeakKilobytes());
    return 0;
  }
  const std::vector<char*> args = BenchArguments(argc, argv, "--articles", gArticles);
  frmMenuRiepilogo = new TfrmMenuRiepilogo;
  std::printf("Generating %d articles...\n", gArticles);
  gGenerated = GenerateArticleArchive(DataFolder::file(QString::fromLatin1(kArticleFile)), gArticles);

  SummaryReporter reporter;
  RunBenchmarks({{"PlainRead", PlainRead}, {"InventoryAll", InventoryAll}, {"InventoryOneType", InventoryOneType},
                 {"LowStock", LowStock}, {"Export", Export}},
                args, reporter);

  const long kilobytes = PeakOfOwnProcess(app.folder());
  const double read = PrintPlainRead(reporter, gArticles, "articles", QString::fromLatin1(kArticleFile));
  PrintAgainstRead(reporter, "InventoryAll", read, 4);
  PrintAgainstRead(reporter, "InventoryOneType", read, 4);
  PrintAgainstRead(reporter, "LowStock", read, 4);
  PrintAgainstRead(reporter, "Export", read, 10);
  std::printf("%-20s %8.1f MB  (target: under 400 MB)  %s\n", "Export peak memory", kilobytes / 1024.0,
              kilobytes > 0 && kilobytes < 400 * 1024 ? "ok" : "OVER");
  const bool all = PrintAgainstGenerator(QStringLiteral("Total, all"), gTotals[0], EuroTotalText(gGenerated.total));
  const bool one = PrintAgainstGenerator(
      QStringLiteral("Total, one type (%1 articles of %2)").arg(gGenerated.typeCount).arg(gGenerated.type), gTotals[1],
      EuroTotalText(gGenerated.typeTotal));
  delete frmMenuRiepilogo;
  return all && one ? 0 : 1;
}
