#pragma once
// The income of a year month by month, from a yearly archive of documents: the sum of the
// document totals (TotFattura, VAT included) of the documents dated in each month, paid or not.
// Sums are exact decimals; the chart shows each rounded to whole euro.
#include <QString>
#include <array>

#include "common/Decimal.h"

inline constexpr int kMonths = 12;

struct MonthlyIncome {
  std::array<Decimal, kMonths> sums{};  // January first, exact
  // Documents of the year whose total is no number (or would not add up): not in any sum.
  int leftOut = 0;

  // Each sum rounded half away from zero to whole euro.
  std::array<Decimal, kMonths> rounded() const;
};

// A month's rounded sum as the double the chart's geometry takes: whole euro are exact in a
// double far beyond any archive, and every text the chart shows comes from the decimal itself.
double RoundedSumToDouble(const Decimal& rounded);

// Reads the archive at `path` from the first record to the last and sums the documents dated in
// `year` (four digits) by month. A missing archive is created empty; one that cannot be opened
// or read throws AccessError.
MonthlyIncome ScanMonthlyIncome(const QString& path, const QString& year);
