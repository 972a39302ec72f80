#pragma once
// What every benchmark of the program shares: the dialog seam answered as a user who says yes to
// an export and no to opening the file, the real time of each benchmark kept for the summary
// against the targets, and the peak memory of a process.
#include <benchmark/benchmark.h>

#include <QString>
#include <map>
#include <vector>
#include <string>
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

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds;
  void ReportRuns(const std::vector<Run>& runs) override;
};

// The yardstick: every record of the archive read in order through the record-file layer.
void TimePlainRead(benchmark::State& state, const QString& archive, int recordSize);

// The arguments for the benchmark library: all but `option` and the number after it, which
// goes into `count` (the size of the synthetic archive).
std::vector<char*> BenchArguments(int argc, char** argv, const char* option, int& count);

// The peak resident memory of this process, in kB.
long PeakKilobytes();
// Runs this executable again with "--peak FOLDER" and returns the number it prints (the peak
// memory of whatever it did alone), 0 when that fails.
long PeakOfOwnProcess(const QString& folder);
// The arguments for the benchmark library: argv without `option` and the number after it, which
// goes into `value`.
std::vector<char*> BenchArguments(int argc, char** argv, const char* option, int& value);
// A total as the windows show an exact sum: "€ " and the sum to 4 decimals, completed to cents.
QString EuroTotalText(const Decimal& sum);
// One summary line: the time of `name` against the plain read and the target factor.
void PrintAgainstRead(const SummaryReporter& reporter, const char* name, double readSeconds, double limit);
