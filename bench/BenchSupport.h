#pragma once
// What every benchmark of the program shares: an offscreen application whose dialog seam answers
// as a user who says yes to an export and no to opening the file, a data folder of its own, the
// real time of each benchmark kept for the summary against the targets, and the peak memory of a
// process.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/Decimal.h"
#include "common/UiServices.h"

class BenchUi : public UiServices {
 public:
  MessageAnswer message(QWidget*, MessageKind kind, const QString& text) override;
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

// The application a benchmark runs in: offscreen, with the program's fonts and BenchUi installed,
// its data folder a temporary one that goes with it (under /tmp: archives never land in the
// source tree).
class BenchApplication {
 public:
  BenchApplication(int& argc, char** argv);
  QString folder() const { return dir_.path(); }

 private:
  bool offscreen_;  // set before the application exists
  QApplication app_;
  BenchUi ui_;
  QTemporaryDir dir_;
};

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds;
  void ReportRuns(const std::vector<Run>& runs) override;
};

using BenchFunction = void (*)(benchmark::State&);
// Registers the benchmarks in this order (timed in milliseconds), runs them with the benchmark
// library's own arguments and keeps each one's real time in `reporter`.
void RunBenchmarks(std::initializer_list<std::pair<const char*, BenchFunction>> benchmarks, std::vector<char*> args,
                   SummaryReporter& reporter);

// The yardstick: every record of the archive read in order through the record-file layer.
void TimePlainRead(benchmark::State& state, const QString& archive, int recordSize);
// Prints the size of the archive and the plain read's time; returns that time in seconds.
double PrintPlainRead(const SummaryReporter& reporter, int count, const char* what, const QString& archive);

// The arguments for the benchmark library: argv without `option` and the number after it, which
// goes into `value` (the size of the synthetic archive).
std::vector<char*> BenchArguments(int argc, char** argv, const char* option, int& value);

// The peak resident memory of this process, in kB.
long PeakKilobytes();
// Runs this executable again with "--peak FOLDER" and returns the number it prints (the peak
// memory of whatever it did alone), 0 when that fails.
long PeakOfOwnProcess(const QString& folder);
// A total as the windows show an exact sum: "€ " and the sum to 4 decimals, completed to cents.
QString EuroTotalText(const Decimal& sum);
// One summary line: the time of `name` against the plain read and the target factor.
void PrintAgainstRead(const SummaryReporter& reporter, const char* name, double readSeconds, double limit);
// One check line: what the program shows against the generator's exact figure; true when equal.
bool PrintAgainstGenerator(const QString& caption, const QString& shown, const QString& expected);
