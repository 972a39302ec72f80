// Times the quote import's search on a synthetic quote archive of 100,000 quotes (484 MB) against
// the plain sequential read of the same file. Run: bench_quote_import [--quotes N] [benchmark
// options].
#include <QLineEdit>

#include "bench/BenchSupport.h"
#include "bench/DocumentArchiveGenerator.h"
#include "common/DataFolder.h"
#include "documents/DocumentRecord.h"
#include "documents/TfrmImportaPreventivi.h"

namespace {
GeneratedDocuments gGenerated;
const QString kArchive = QStringLiteral("2014.pre");  // the generator's year

// The import as the user drives it: the year, then the criteria, then Cerca.
class Import : public TfrmImportaPreventivi {
 public:
  Import() : TfrmImportaPreventivi(nullptr) {
    control<QLineEdit>(QStringLiteral("txtAnno"))->setText(gGenerated.year);
    btnApriClick();
  }
  void run(const QString& client) {
    control<QLineEdit>(QStringLiteral("txtCliente"))->setText(client);
    btnCercaClick();
  }
};

void PlainRead(benchmark::State& state) { TimePlainRead(state, kArchive, RecordLayout::of(kDocumentRecord).size()); }

void RunSearch(benchmark::State& state, const QString& client) {
  Import window;
  for (auto _ : state) window.run(client);
  state.counters["lines"] = window.count();
}
void SearchOneCriterion(benchmark::State& state) { RunSearch(state, QStringLiteral("rossi")); }
void SearchNoCriterion(benchmark::State& state) { RunSearch(state, QString()); }
}  // namespace

int main(int argc, char** argv) {
  BenchApplication app(argc, argv);
  const DocumentBench bench = PrepareDocumentBench(argc, argv, "--quotes", "quotes", kArchive);
  gGenerated = bench.generated;

  SummaryReporter reporter;
  RunBenchmarks({{"PlainRead", PlainRead}, {"SearchOneCriterion", SearchOneCriterion},
                 {"SearchNoCriterion", SearchNoCriterion}},
                bench.args, reporter);

  const double read = PrintPlainRead(reporter, bench.count, "quotes", kArchive);
  PrintAgainstRead(reporter, "SearchOneCriterion", read, 5);
  PrintAgainstRead(reporter, "SearchNoCriterion", read, 5);
  return 0;
}
