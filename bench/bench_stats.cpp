// Times the income chart's yearly scan on a synthetic archive of 100,000 documents (484 MB)
// against the plain sequential read of the same file, and checks its twelve sums against the
// generator's exact sums. Run: bench_stats [--documents N] [benchmark options].
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/BenchSupport.h"
#include "bench/DocumentArchiveGenerator.h"
#include "common/DataFolder.h"
#include "common/NumberText.h"
#include "documents/DocumentRecord.h"
#include "stats/MonthlyIncome.h"

namespace {
int gDocuments = 100000;
GeneratedDocuments gGenerated;
MonthlyIncome gIncome;
const char* const kArchive = "2014.fat";

void PlainRead(benchmark::State& state) {
  TimePlainRead(state, QString::fromLatin1(kArchive), RecordLayout::of(kDocumentRecord).size());
}

void YearlyScan(benchmark::State& state) {
  for (auto _ : state) gIncome = ScanMonthlyIncome(DataFolder::file(QString::fromLatin1(kArchive)), gGenerated.year);
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i)
    if (QByteArray(argv[i]) == "--documents" && i + 1 < argc)
      gDocuments = QByteArray(argv[++i]).toInt();
    else
      args.push_back(argv[i]);
  QTemporaryDir dir;  // under /tmp: the archive never lands in the source tree
  DataFolder::setPath(dir.path());
  std::printf("Generating %d documents...\n", gDocuments);
  gGenerated = GenerateDocumentArchive(DataFolder::file(QString::fromLatin1(kArchive)), gDocuments);

  // The plain read first, so both run on a warm cache.
  benchmark::RegisterBenchmark("PlainRead", PlainRead)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("YearlyScan", YearlyScan)->Unit(benchmark::kMillisecond);
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const double read = reporter.seconds["PlainRead"];
  std::printf("\n%d documents (%.0f MB), plain read %.1f ms\n", gDocuments,
              QFileInfo(DataFolder::file(QString::fromLatin1(kArchive))).size() / 1e6, read * 1000);
  PrintAgainstRead(reporter, "YearlyScan", read, 3);
  bool equal = gIncome.leftOut == 0;
  for (int m = 0; m < kMonths; ++m) {
    const bool same = gIncome.sums[m] == gGenerated.sums[m];
    equal = equal && same;
    std::printf("  month %2d of %s: %s, generator %s: %s\n", m + 1, qPrintable(gGenerated.year),
                qPrintable(NumberToText(gIncome.sums[m])), qPrintable(NumberToText(gGenerated.sums[m])),
                same ? "equal" : "DIFFERENT");
  }
  return equal ? 0 : 1;
}
