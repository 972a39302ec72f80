// Times the annual summary of a synthetic receipt archive of 100,000 documents (484 MB) against
// the plain sequential read of the same file, and checks its four totals against the generator's
// exact sums. Run: bench_summaries [--documents N] [benchmark options].
#include <QLabel>
#include <QLineEdit>

#include "bench/BenchSupport.h"
#include "bench/DocumentArchiveGenerator.h"
#include "common/Controls.h"
#include "common/DataFolder.h"
#include "documents/DocumentRecord.h"
#include "documents/receipts/TfrmRiepAnnualeRic.h"

namespace {
const QString kArchive = QStringLiteral("2014.ric");
GeneratedDocuments gGenerated;
QStringList gShown;

void PlainRead(benchmark::State& state) { TimePlainRead(state, kArchive, RecordLayout::of(kDocumentRecord).size()); }

// The receipt editor the summary reads its archive and year from.
QWidget* gEditor = nullptr;

void AnnualSummary(benchmark::State& state) {
  int lines = 0;
  for (auto _ : state) {
    TfrmRiepAnnualeRic window(gEditor);
    window.show();  // lists and sums the year
    lines = window.count();
    gShown.clear();
    for (const char* name : {"lblTotImponibile", "lblTotImposta", "lblTotEsente", "lblTotale"})
      gShown << window.control<QLabel>(QString::fromLatin1(name))->text();
    window.close();
  }
  state.counters["lines"] = lines;
}

}  // namespace

int main(int argc, char** argv) {
  BenchApplication app(argc, argv);
  const DocumentBench bench = PrepareDocumentBench(argc, argv, "--documents", "receipts", kArchive);
  gGenerated = bench.generated;
  QWidget editor;
  MakeHiddenLabel(&editor, QStringLiteral("lblFile"))->setText(DataFolder::file(kArchive));
  auto* year = new QLineEdit(gGenerated.year, &editor);
  year->setObjectName(QStringLiteral("txtAnno"));
  gEditor = &editor;

  SummaryReporter reporter;
  RunBenchmarks({{"PlainRead", PlainRead}, {"AnnualSummary", AnnualSummary}}, bench.args, reporter);

  const double read = PrintPlainRead(reporter, bench.count, "receipts", kArchive);
  PrintAgainstRead(reporter, "AnnualSummary", read, 4);
  bool equal = gShown.size() == DocumentSummary::kTotals;
  const char* const captions[] = {"Imponibile", "Imposta", "Esente", "TOTALE"};
  for (int t = 0; t < DocumentSummary::kTotals && equal; ++t)
    equal = PrintAgainstGenerator(QString::fromLatin1(captions[t]), gShown[t], EuroTotalText(gGenerated.totals[t]));
  return equal ? 0 : 1;
}
