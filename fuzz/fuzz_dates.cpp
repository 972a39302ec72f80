// Arbitrary bytes as a typed or pasted date, and dates built from arbitrary days, months and
// years: reading never fails on content, a date written and read back is the same date, and a
// day the calendar does not have is never a date.
#include "common/Formats.h"
#include "fuzz/FuzzProperties.h"

namespace {
using fuzz::check;

// The written form: dd/mm/yyyy, ten characters.
bool isWrittenForm(const QString& t) {
  if (t.size() != 10 || t[2] != u'/' || t[5] != u'/') return false;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (t[i] < u'0' || t[i] > u'9') return false;
  return true;
}

void readText(const QString& text) {
  const QDate date = Formats::parseDate(text);
  check(IsValidDate(text) == date.isValid());
  if (!date.isValid()) return;
  check(date.year() >= 1 && date.year() <= 9999);
  const QString written = Formats::dateText(date);
  check(isWrittenForm(written));
  check(Formats::parseDate(written) == date);
}

// A day, month and year written as a user would: the date it names, or none when the calendar
// has no such day.
void readBuiltDate(FuzzedDataProvider& in) {
  const int day = in.ConsumeIntegralInRange(0, 99), month = in.ConsumeIntegralInRange(0, 99);
  const int year = in.ConsumeIntegralInRange(0, 9999);
  const uint8_t style = in.ConsumeIntegral<uint8_t>();
  const int dayWidth = (style & 1) && day < 10 ? 2 : 1, monthWidth = (style & 2) && month < 10 ? 2 : 1;
  QString text = QStringLiteral("%1/%2/%3")
                     .arg(day, dayWidth, 10, QChar(u'0'))
                     .arg(month, monthWidth, 10, QChar(u'0'))
                     .arg(year, 4, 10, QChar(u'0'));
  if (style & 4) text = QStringLiteral(" \t") + text + QStringLiteral("\r\n");
  const QDate named(year, month, day);  // invalid for a day the calendar does not have, and year 0
  check(Formats::parseDate(text) == (named.isValid() ? named : QDate()));
  check(IsValidDate(text) == named.isValid());
  readText(text);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::TextsThenValues(data, size, readText, readBuiltDate);
}
