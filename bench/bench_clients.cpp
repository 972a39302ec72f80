// Times the client search and the client export on a synthetic archive of 100,000 clients
// against the plain sequential read of the same file, and measures the export's peak memory in
// a process of its own. Run: bench_clients [--clients N] [benchmark options].
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "bench/ClientArchiveGenerator.h"
#include "clients/ClientRecord.h"
#include "clients/TfrmExpClienti.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/DataFolder.h"
#include "common/Fonts.h"
#include "common/RecordFile.h"
#include "common/UiServices.h"

namespace {
// The dialog seam answered as a user who says yes to the export and no to opening the file.
class BenchUi : public UiServices {
 public:
  MessageAnswer message(QWidget*, MessageKind kind, const QString& text) override {
    if (kind != MessageKind::Question) {
      std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
      return MessageAnswer::Ok;
    }
    return text.startsWith(QStringLiteral("Le schede")) ? MessageAnswer::No : MessageAnswer::Yes;
  }
  bool inputText(QWidget*, const QString&, const QString&, QString&) override { return false; }
  QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  bool choosePrinter(QWidget*, QPrinter&) override { return false; }
  int execModal(QDialog*) override { return 0; }
  bool openExternal(const QUrl&) override { return true; }
  void playSound(const QString&) override {}
  void stopSound() override {}
  QDateTime now() override { return QDateTime::currentDateTime(); }
  void terminate() override {}
};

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
  const QString path = DataFolder::file(QString::fromLatin1(kClientFile));
  const int size = RecordLayout::of(kClientRecord).size();
  for (auto _ : state) {
    RecordFile file(path, size);
    const int n = file.count();
    for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(file.read());
    file.close();
  }
  state.counters["records"] = gClients;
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

// Keeps the real time of each run for the summary against the targets.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration)
        seconds[r.run_name.function_name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
  }
};

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // --peak FOLDER: one export in this process alone, then its peak resident memory in kB.
  if (argc == 3 && QByteArray(argv[1]) == "--peak") {
    QApplication app(argc, argv);
    Fonts::loadApplicationFonts();
    BenchUi ui;
    UiServices::install(&ui);
    DataFolder::setPath(QString::fromLocal8Bit(argv[2]));
    {
      TfrmExpClienti window(nullptr);
      window.show();
      window.cmdEsportaClick();
    }
    std::printf("%ld\n", PeakKilobytes());
    return 0;
  }
  for (int i = 1; i + 1 < argc; ++i)
    if (QByteArray(argv[i]) == "--clients") gClients = QByteArray(argv[i + 1]).toInt();
  QApplication app(argc, argv);
  Fonts::loadApplicationFonts();
  BenchUi ui;
  UiServices::install(&ui);
  QTemporaryDir dir;
  DataFolder::setPath(dir.path());
  std::printf("Generating %d clients...\n", gClients);
  GenerateClientArchive(DataFolder::file(QString::fromLatin1(kClientFile)), gClients);

  benchmark::RegisterBenchmark("PlainRead", PlainRead)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SearchOneCriterion", SearchOneCriterion)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SearchNoCriterion", SearchNoCriterion)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Export", Export)->Unit(benchmark::kMillisecond);
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i)
    if (QByteArray(argv[i]) == "--clients")
      ++i;
    else
      args.push_back(argv[i]);
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const QString command = QStringLiteral("\"%1\" --peak \"%2\"").arg(QCoreApplication::applicationFilePath(), dir.path());
  FILE* peak = popen(command.toLocal8Bit().constData(), "r");
  long kilobytes = 0;
  if (peak) {
    if (std::fscanf(peak, "%ld", &kilobytes) != 1) kilobytes = 0;
    pclose(peak);
  }
  const double read = reporter.seconds["PlainRead"];
  auto line = [&](const char* name, double limit) {
    const double s = reporter.seconds[name];
    std::printf("%-20s %8.1f ms  %5.2f x plain read  (target: within %.0f x)  %s\n", name, s * 1000, s / read, limit,
                s <= read * limit ? "ok" : "OVER");
  };
  std::printf("\n%d clients, plain read %.1f ms\n", gClients, read * 1000);
  line("SearchOneCriterion", 5);
  line("SearchNoCriterion", 5);
  line("Export", 10);
  std::printf("%-20s %8.1f MB  (target: under 300 MB)  %s\n", "Export peak memory", kilobytes / 1024.0,
              kilobytes > 0 && kilobytes < 300 * 1024 ? "ok" : "OVER");
  return 0;
}
