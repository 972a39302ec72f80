/*
 * Splits a stored date into month and year strings for grouping. A readable date gives zero-padded
 * parts, and any other text is cut at fixed places.
 */
#include "documents/DocumentPeriod.h"

#include "common/Formats.h"
#include "common/TextRoutines.h"

int DocumentPeriod::monthNumber() const {
  // Exactly two digits are required, so " 3" or "1a" give 0.
  if (month.size() != 2 || !month[0].isDigit() || !month[1].isDigit()) return 0;
  const int m = month.toInt();
  return m >= 1 && m <= 12 ? m : 0;
}

DocumentPeriod DocumentPeriodOf(const QString& storedDate) {
  DocumentPeriod period;
  const QString trimmed = TrimText(storedDate);
  if (trimmed.isEmpty()) return period;
  period.dated = true;
  const QDate date = Formats::parseDate(trimmed);
  if (date.isValid()) {
    period.month = QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
    period.year = QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    return period;
  }
  // The padding keeps mid in range on short text. An unreadable "12/0" gives month "0 ", which
  // yields 0 from monthNumber, and an empty year.
  const QString padded = trimmed + QString(10, QLatin1Char(' '));
  period.month = padded.mid(3, 2);
  period.year = TrimText(padded.mid(6, 4));
  return period;
}
