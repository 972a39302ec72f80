// Times the client search and the client export on a synthetic archive of 100,000 clients
// against the plain sequential read of the same file, and measures the export's peak memory in
// a process of its own. Run: bench_clients [--clients N] [benchmark options].
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <cstdio>

#include "bench/BenchSupport.h"
#include "bench/ClientArchiveGenerator.h"
#include "clients/ClientRecord.h"
#include "clients/TfrmExpClienti.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/DataFolder.h"

namespace {
int gClients = 100000;

class Search : public TfrmTrovaClienti {
 public:
  Search() : TfrmTrovaClienti(nullptr) {}
  void run(const QString& town) {
    control<QLineEdit>(QStringLiteral("txtComune"))->setText(town);
    btnCercaClick();
  }
};

void PlainRead(benchmark::State& state) {
  TimePlainRead(state, QString::fromLatin1(kClientFile), RecordLayout::of(kClientRecord).size());
}

void SearchOneCriterion(benchmark::State& state) {
  Search search;
  for (auto _ : state) search.run(QStringLiteral("Milano"));
  state.counters["lines"] = search.count();
}

void SearchNoCriterion(benchmark::State& state) {
  Search search;
  for (auto _ : state) search.run(QString());
  state.counters["lines"] = search.count();
}

void Export(benchmark::State& state) {
  for (auto _ : state) {
    TfrmExpClienti window(nullptr);
    window.show();  // fills the grid
    window.cmdEsportaClick();
    window.hide();
  }
  state.counters["bytes"] = double(QFileInfo(DataFolder::file(QStringLiteral("Clienti.xls"))).size());
}

}  // namespace

int main(int argc, char** argv) {
  BenchApplication app(argc, argv);
  // --peak FOLDER: one export in this process alone, then its peak resident memory in kB.
  if (argc == 3 && QByteArray(argv[1]) == "--peak") {
    DataFolder::setPath(QString::fromLocal8Bit(argv[2]));
    {
      TfrmExpClienti window(nullptr);
      window.show();
      window.cmdEsportaClick();
    }
    std::printf("%ld\n", PeakKilobytes());
    return 0;
  }
  const std::vector<char*> args = BenchArguments(argc, argv, "--clients", gClients);
  std::printf("Generating %d clients...\n", gClients);
  GenerateClientArchive(DataFolder::file(QString::fromLatin1(kClientFile)), gClients);

  SummaryReporter reporter;
  RunBenchmarks({{"PlainRead", PlainRead}, {"SearchOneCriterion", SearchOneCriterion},
                 {"SearchNoCriterion", SearchNoCriterion}, {"Export", Export}},
                args, reporter);

  const long kilobytes = PeakOfOwnProcess(app.folder());
  const double read = PrintPlainRead(reporter, gClients, "clients", QString::fromLatin1(kClientFile));
  PrintAgainstRead(reporter, "SearchOneCriterion", read, 5);
  PrintAgainstRead(reporter, "SearchNoCriterion", read, 5);
  PrintAgainstRead(reporter, "Export", read, 10);
  std::printf("%-20s %8.1f MB  (target: under 300 MB)  %s\n", "Export peak memory", kilobytes / 1024.0,
              kilobytes > 0 && kilobytes < 300 * 1024 ? "ok" : "OVER");
  return 0;
}
