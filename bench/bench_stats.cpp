// Times the income chart's yearly scan on a synthetic archive of 100,000 documents (484 MB)
// against the plain sequential read of the same file, and checks its twelve sums against the
// generator's exact sums. Run: bench_stats [--documents N] [benchmark options].
#include <cstdio>

#include "bench/BenchSupport.h"
#include "bench/DocumentArchiveGenerator.h"
#include "common/DataFolder.h"
#include "common/NumberText.h"
#include "documents/DocumentRecord.h"
#include "stats/MonthlyIncome.h"

namespace {
GeneratedDocuments gGenerated;
MonthlyIncome gIncome;
const QString kArchive = QStringLiteral("2014.fat");

void PlainRead(benchmark::State& state) { TimePlainRead(state, kArchive, RecordLayout::of(kDocumentRecord).size()); }

void YearlyScan(benchmark::State& state) {
  for (auto _ : state) gIncome = ScanMonthlyIncome(DataFolder::file(kArchive), gGenerated.year);
}
}  // namespace

int main(int argc, char** argv) {
  BenchApplication app(argc, argv);
  const DocumentBench bench = PrepareDocumentBench(argc, argv, "--documents", "documents", kArchive);
  gGenerated = bench.generated;

  // The plain read first, so both run on a warm cache.
  SummaryReporter reporter;
  RunBenchmarks({{"PlainRead", PlainRead}, {"YearlyScan", YearlyScan}}, bench.args, reporter);

  const double read = PrintPlainRead(reporter, bench.count, "documents", kArchive);
  PrintAgainstRead(reporter, "YearlyScan", read, 3);
  bool equal = gIncome.leftOut == 0;
  for (int m = 0; m < kMonths; ++m)
    equal = PrintAgainstGenerator(QStringLiteral("month %1 of %2").arg(m + 1).arg(gGenerated.year),
                                  NumberToText(gIncome.sums[m]), NumberToText(gGenerated.monthly[m])) &&
            equal;
  return equal ? 0 : 1;
}
