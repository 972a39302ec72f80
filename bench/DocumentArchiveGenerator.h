#pragma once
// Synthetic yearly document archives (receipts, invoices or quotes: one record layout) that look
// like real ones: clients, up to eight rows, the totals as Save computes them from the rows, most
// documents dated in the archive's year, some in the year before or after, 10 % of the dates
// typed without leading zeros and 2 % undated.
#include <QString>
#include <array>
#include <vector>

#include "common/Decimal.h"

struct GeneratedDocuments {
  QString year;                       // the archive's year, the one the sums are for
  std::array<Decimal, 12> monthly{};  // the exact sums of its documents' totals, by month
  // The exact sums of its documents' taxable part, tax, exempt part and total.
  std::array<Decimal, 4> totals{};
};

// Writes `count` document records to `path`, the same for the same seed.
GeneratedDocuments GenerateDocumentArchive(const QString& path, int count, unsigned seed = 20261212);

// A document benchmark's archive: `count` documents (the number after `option` on the command
// line, 100,000 without it) written to `archive` in the data folder; `args` is the rest of the
// command line, for the benchmark library.
struct DocumentBench {
  int count = 100000;
  std::vector<char*> args;
  GeneratedDocuments generated;
};
DocumentBench PrepareDocumentBench(int argc, char** argv, const char* option, const char* what, const QString& archive);
