/*
 * Implements the program's text rules with plain loops over UTF-16 code units instead of Qt's
 * locale-aware calls. The set covers trimming, A-to-Z case folding, digit checks and parsing,
 * 1-based slicing and line-break normalisation. The folded comparisons are built on LowerAZ, and
 * NumberAfter is built on TrimText and DecimalNumber.
 */
#include "common/TextRoutines.h"

#include <limits>

QString TrimText(const QString& text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && text[begin].unicode() <= 32) ++begin;
  while (end > begin && text[end - 1].unicode() <= 32) --end;
  return text.mid(begin, end - begin);
}

QString UpperAZ(const QString& text) {
  QString out = text;
  for (QChar& c : out)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  return out;
}

QString LowerAZ(const QString& text) {
  QString out = text;
  for (QChar& c : out)
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
  return out;
}

QString TrimUpper(const QString& text) { return UpperAZ(TrimText(text)); }

bool IsAllDigits(const QString& text) {
  for (QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

std::optional<int> DecimalNumber(const QString& text) {
  // The ten-digit limit keeps toLongLong inside qint64, so the range check below can reject a
  // value such as "2147483648" without any overflow.
  if (text.isEmpty() || text.size() > 10 || !IsAllDigits(text)) return std::nullopt;
  const qint64 value = text.toLongLong();
  if (value > std::numeric_limits<int>::max()) return std::nullopt;
  return int(value);
}

std::optional<int> NumberAfter(const QString& start, int stored) {
  const std::optional<int> s = DecimalNumber(TrimText(start));
  // The sum is taken in qint64, so an overflow is reported instead of wrapping: a start of
  // "2147483640" with 10 stored gives nothing.
  if (!s || qint64(*s) + stored > std::numeric_limits<int>::max()) return std::nullopt;
  return *s + stored;
}

QString LeftChars(const QString& text, int count) {
  return count <= 0 ? QString() : text.left(count);
}

QString MidChars(const QString& text, int start, int count) {
  if (count <= 0) return {};
  // A start below 1 takes the characters before position 1 out of the count: start -1 with count 5
  // becomes start 1 with count 3.
  if (start < 1) {
    count += start - 1;
    start = 1;
    if (count <= 0) return {};
  }
  if (start > text.size()) return {};
  return text.mid(start - 1, count);
}

QString RightChars(const QString& text, int count) {
  return count <= 0 ? QString() : text.right(count);
}

bool EqualsFolded(const QString& a, const QString& b) { return LowerAZ(a) == LowerAZ(b); }

bool ContainsFolded(const QString& haystack, const QString& needle) {
  return LowerAZ(haystack).contains(LowerAZ(needle));
}

QString NormalizeLineBreaks(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // CR CR and LF LF stay two breaks each, because only two different break characters form a
    // pair.
    if (c == u'\r' || c == u'\n') {
      out += u'\n';
      // A CR LF or LF CR pair is one break.
      if (i + 1 < text.size() && (text[i + 1] == u'\r' || text[i + 1] == u'\n') && text[i + 1] != c) ++i;
    } else {
      out += c;
    }
  }
  return out;
}
