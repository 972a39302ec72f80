#pragma once
// Synthetic yearly document archives that look like real ones: clients, rows, totals up to
// 99999,99 as the editor stores them, dates over three years and 2 % undated documents.
#include <QString>
#include <array>

#include "common/Decimal.h"

struct GeneratedDocuments {
  QString year;                     // the year the sums are for
  std::array<Decimal, 12> sums{};  // the exact sums of its documents' totals, by month
};

// Writes `count` document records to `path`, the same for the same seed.
GeneratedDocuments GenerateDocumentArchive(const QString& path, int count, unsigned seed = 20261212);
