/*
 * Writes dates as dd/mm/yyyy and times as HH:mm:ss, zero-padded, and reads dd/mm/yyyy back in one
 * pass over the trimmed text.
 */
#include "common/Formats.h"

#include "common/TextRoutines.h"

namespace Formats {
QString dateText(const QDate& d) {
  return QStringLiteral("%1/%2/%3")
      .arg(d.day(), 2, 10, QChar(u'0'))
      .arg(d.month(), 2, 10, QChar(u'0'))
      .arg(d.year(), 4, 10, QChar(u'0'));
}

QString timeText(const QTime& t) {
  return QStringLiteral("%1:%2:%3")
      .arg(t.hour(), 2, 10, QChar(u'0'))
      .arg(t.minute(), 2, 10, QChar(u'0'))
      .arg(t.second(), 2, 10, QChar(u'0'));
}

QDate parseDate(const QString& text) {
  // By hand rather than a pattern: the summaries and charts read a date from every record.
  const QString t = TrimText(text);
  int parts[3] = {0, 0, 0};
  int digits[3] = {0, 0, 0};
  int part = 0;
  for (const QChar c : t) {
    if (c == u'/') {
      // A third slash is refused here, before digits[part] would index past the three parts.
      if (++part > 2) return {};
    } else if (c >= u'0' && c <= u'9') {
      if (++digits[part] > 4) return {};
      parts[part] = parts[part] * 10 + (c.unicode() - u'0');
    } else {
      return {};
    }
  }
  // Exactly two slashes are needed: "5/3/2024" passes, while "05/03/24" fails on its two-digit
  // year.
  if (part != 2 || digits[0] < 1 || digits[0] > 2 || digits[1] < 1 || digits[1] > 2 || digits[2] != 4) return {};
  // QDate is invalid for a day the month lacks, such as 31/02/2024.
  return QDate(parts[2], parts[1], parts[0]);
}
}  // namespace Formats

bool IsValidDate(const QString& text) { return Formats::parseDate(text).isValid(); }
