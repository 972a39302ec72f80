/*
 * Gathers what the benchmark programs share. BenchUi answers dialogs without a window.
 * BenchApplication sets up an offscreen Qt application with a temporary data folder.
 * SummaryReporter keeps each run's real time in seconds, and the print helpers compare those times
 * with the plain sequential read and the shown totals with the generator's figures. Peak memory
 * comes from getrusage, or from running this same executable again with --peak.
 */
#include "bench/BenchSupport.h"

#include <sys/resource.h>

#include <QFileInfo>
#include <cstdio>

#include "common/DataFolder.h"
#include "common/Fonts.h"
#include "common/NumberText.h"
#include "common/RecordFile.h"

// Any message other than a question is printed to stderr as unexpected and answered Ok. Questions
// starting with "Le schede" get No; every other question gets Yes.
MessageAnswer BenchUi::message(QWidget*, MessageKind kind, const QString& text) {
  if (kind != MessageKind::Question) {
    std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
    return MessageAnswer::Ok;
  }
  return text.startsWith(QStringLiteral("Le schede")) ? MessageAnswer::No : MessageAnswer::Yes;
}

BenchApplication::BenchApplication(int& argc, char** argv)
    : offscreen_(qputenv("QT_QPA_PLATFORM", "offscreen")), app_(argc, argv) {
  Fonts::loadApplicationFonts();
  UiServices::install(&ui_);
  DataFolder::setPath(dir_.path());
}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& r : runs)
    if (r.run_type == Run::RT_Iteration)
      seconds[r.run_name.function_name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
}

void RunBenchmarks(std::initializer_list<std::pair<const char*, BenchFunction>> benchmarks, std::vector<char*> args,
                   SummaryReporter& reporter) {
  for (const auto& [name, function] : benchmarks)
    benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond);
  int count = int(args.size());
  // Initialize removes the library's own flags and updates count, which is why it receives a
  // pointer.
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks(&reporter);
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // On Linux, ru_maxrss is already in kilobytes.
  return usage.ru_maxrss;
}

long PeakOfOwnProcess(const QString& folder) {
  const QString command = QStringLiteral("\"%1\" --peak \"%2\"").arg(QCoreApplication::applicationFilePath(), folder);
  FILE* peak = popen(command.toLocal8Bit().constData(), "r");
  long kilobytes = 0;
  if (peak) {
    // A failed popen or an unreadable answer both give 0.
    if (std::fscanf(peak, "%ld", &kilobytes) != 1) kilobytes = 0;
    pclose(peak);
  }
  return kilobytes;
}

std::vector<char*> BenchArguments(int argc, char** argv, const char* option, int& value) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i)
    if (QByteArray(argv[i]) == option && i + 1 < argc)
      value = QByteArray(argv[++i]).toInt();
    else
      args.push_back(argv[i]);
  return args;
}

QString EuroTotalText(const Decimal& sum) {
  return QStringLiteral("€ ") + PadMoneyText(NumberToText(RoundToDecimals(sum, 4)));
}

void PrintAgainstRead(const SummaryReporter& reporter, const char* name, double read, double limit) {
  const auto it = reporter.seconds.find(name);
  const double s = it == reporter.seconds.end() ? 0 : it->second;
  std::printf("%-20s %8.1f ms  %5.2f x plain read  (target: within %.0f x)  %s\n", name, s * 1000, s / read, limit,
              s <= read * limit ? "ok" : "OVER");
}

bool PrintAgainstGenerator(const QString& caption, const QString& shown, const QString& expected) {
  const bool same = shown == expected;
  std::printf("%-20s %s, generator %s: %s\n", qPrintable(caption), qPrintable(shown), qPrintable(expected),
              same ? "equal" : "DIFFERENT");
  return same;
}

void TimePlainRead(benchmark::State& state, const QString& archive, int recordSize) {
  const QString path = DataFolder::file(archive);
  int n = 0;
  // Each iteration opens, reads every record and closes the file, so the open cost is part of the
  // timing.
  for (auto _ : state) {
    RecordFile file(path, recordSize);
    n = file.count();
    for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(file.read());
    file.close();
  }
  state.counters["records"] = n;
}

double PrintPlainRead(const SummaryReporter& reporter, int count, const char* what, const QString& archive) {
  const auto it = reporter.seconds.find("PlainRead");
  // A missing PlainRead entry gives 0 ms.
  const double read = it == reporter.seconds.end() ? 0 : it->second;
  std::printf("\n%d %s (%.0f MB), plain read %.1f ms\n", count, what,
              QFileInfo(DataFolder::file(archive)).size() / 1e6, read * 1000);
  return read;
}
