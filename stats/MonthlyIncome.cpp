/*
 * Reads each fixed-size document record of one archive, keeps those dated in the given year, and
 * adds each parsed total into its month's exact sum. Totals that do not parse, or that overflow
 * the month's sum, are counted in leftOut. rounded() and RoundedSumToDouble then turn the sums
 * into what the chart draws.
 */
#include "stats/MonthlyIncome.h"

#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/RecordLayout.h"
#include "documents/DocumentPeriod.h"
#include "documents/DocumentRecord.h"

std::array<Decimal, kMonths> MonthlyIncome::rounded() const {
  std::array<Decimal, kMonths> out;
  for (int m = 0; m < kMonths; ++m) out[m] = RoundToDecimals(sums[m], 0);
  return out;
}

// Goes through the decimal's own text, so the double is parsed from the same digits the chart's
// labels show.
double RoundedSumToDouble(const Decimal& rounded) { return NumberToText(rounded).toDouble(); }

MonthlyIncome ScanMonthlyIncome(const QString& path, const QString& year) {
  const RecordLayout& layout = RecordLayout::of(kDocumentRecord);
  const PlacedField& date = layout.field(QStringLiteral("Data"));
  const PlacedField& total = layout.field(QStringLiteral("TotFattura"));
  MonthlyIncome income;
  RecordFile file(path, layout.size());
  const int count = file.count();
  for (int i = 0; i < count; ++i) {
    const Record record(layout, file.read());
    const DocumentPeriod period = DocumentPeriodOf(record.text(date));
    const int month = period.monthNumber();
    // Undated records, month 0 and other years are skipped without counting in leftOut; a March
    // date gives month 3, summed into sums[2].
    if (!period.dated || month == 0 || period.year != year) continue;
    const std::optional<Decimal> value = TextToNumber(record.text(total));
    if (!value) {
      ++income.leftOut;
      continue;
    }
    try {
      // On overflow the month keeps its previous sum, since the assignment never happens.
      income.sums[month - 1] = income.sums[month - 1] + *value;
    } catch (const DecimalError&) {
      // A total so large that the month could not hold it is left out like a text.
      ++income.leftOut;
    }
  }
  file.close();
  return income;
}
