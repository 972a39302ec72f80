#include "common/NumberText.h"

#include <algorithm>

#include "common/TextRoutines.h"

namespace {
using C = Decimal::Coefficient;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

std::optional<Decimal> TextToNumber(const QString& text) {
  // Read in place, without a copy: lists read a number from every record of an archive.
  qsizetype i = 0, n = text.size();
  while (i < n && text[i].unicode() <= 32) ++i;
  while (n > i && text[n - 1].unicode() <= 32) --n;
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';

  // The digits go into the coefficient as they come, except zeros: those are held back until a
  // later digit shows they matter, so that leading zeros and the trailing zeros of the decimals
  // never crowd the coefficient, and trailing zeros of the whole part become a power of ten.
  C coefficient = 0;
  long long scale = 0;
  long long heldWhole = 0, heldDecimals = 0;
  bool comma = false, digit = false, overflow = false;
  auto push = [&](int d) {
    overflow = overflow || __builtin_mul_overflow(coefficient, C(10), &coefficient) ||
               __builtin_add_overflow(coefficient, C(d), &coefficient);
  };
  for (; i < n && !overflow && (isDigit(text[i]) || text[i] == u','); ++i) {
    if (text[i] == u',') {
      if (comma) return std::nullopt;
      comma = true;
      continue;
    }
    digit = true;
    const int d = text[i].unicode() - u'0';
    if (d == 0 && !comma) {
      if (coefficient != 0) ++heldWhole;
      continue;
    }
    if (d == 0) {
      ++heldDecimals;
      continue;
    }
    for (; heldWhole > 0 && !overflow; --heldWhole) push(0);
    for (; heldDecimals > 0 && !overflow; --heldDecimals, ++scale) push(0);
    push(d);
    if (comma) ++scale;
  }
  if (overflow) return std::nullopt;
  if (!digit && !comma) return std::nullopt;
  scale -= heldWhole;

  if (i < n && (text[i] == u'E' || text[i] == u'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) negativeExponent = text[i++] == u'-';
    if (i >= n || !isDigit(text[i])) return std::nullopt;
    long long exponent = 0;
    for (; i < n && isDigit(text[i]); ++i) exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), 100000LL);
    scale += negativeExponent ? exponent : -exponent;
  }
  if (i != n) return std::nullopt;
  if (coefficient == 0) return Decimal();

  try {
    Decimal value;
    if (scale < 0) {
      // A positive power of ten: exact as long as it fits.
      value = Decimal::of(coefficient, 0);
      for (; scale < 0; ++scale) value = value * Decimal::whole(10);
    } else {
      value = Decimal::of(coefficient, int(std::min<long long>(scale, Decimal::kMaxScale + 1)));  // throws past 38
    }
    return negative ? -value : value;
  } catch (const DecimalError&) {
    return std::nullopt;
  }
}

QString NumberToText(const Decimal& x) {
  const Decimal v = x.normalized();
  C c = v.coefficient();
  if (c == 0) return QStringLiteral("0");
  const bool negative = c < 0;
  // The digits from the last; the magnitude of any coefficient fits an unsigned 128-bit number.
  unsigned __int128 m = negative ? (unsigned __int128)(-c) : (unsigned __int128)c;
  QString digits;
  while (m > 0) {
    digits.prepend(QChar(u'0' + int(m % 10)));
    m /= 10;
  }
  if (v.scale() > 0) {
    if (digits.size() <= v.scale()) digits.prepend(QString(v.scale() - digits.size() + 1, u'0'));
    digits.insert(digits.size() - v.scale(), u',');
  }
  return negative ? u'-' + digits : digits;
}

QString PadMoneyText(const QString& text) {
  QString t = text;
  if (!t.contains(u',')) t += QStringLiteral(",00");
  if (TrimText(t) == QLatin1String(",")) t = QStringLiteral("0,00");
  if (t.startsWith(u',')) t = u'0' + TrimText(t);
  if (t.endsWith(u',')) t = TrimText(t) + QStringLiteral("00");
  if (t.size() >= 2 && t[t.size() - 2] == u',' && isDigit(t.back())) t = TrimText(t) + u'0';
  return t;
}

QString AmountText(const Decimal& x) { return PadMoneyText(NumberToText(RoundToDecimals(x, 2))); }

namespace {
// The shared steps of the two exits: cut, read and round; nullopt stands for "no number".
// A blank text reads as no number too: both exits give it the same text as a wrong one.
std::optional<QString> roundedExit(const QString& text, int limit, int decimals) {
  const std::optional<Decimal> value = TextToNumber(LeftChars(text, limit));
  if (!value) return std::nullopt;
  const QString rounded = NumberToText(RoundToDecimals(*value, decimals));
  if (rounded.size() > limit) return std::nullopt;  // would not fit its box: taken as no number
  return rounded;
}
}  // namespace

QString MoneyFieldExit(const QString& text, int limit) {
  const std::optional<QString> rounded = roundedExit(text, limit, 4);
  return rounded ? PadMoneyText(*rounded) : QStringLiteral("0,00");
}

QString QuantityFieldExit(const QString& text, int limit) {
  return roundedExit(text, limit, 0).value_or(QStringLiteral("0"));
}

QString PlainNumberFieldExit(const QString& text, int limit, const QString& failure) {
  const QString cut = LeftChars(text, limit);
  if (TrimText(cut).isEmpty()) return cut;
  return roundedExit(cut, limit, 4).value_or(failure);
}

bool NumberTextFits(const QString& text, int capacity) {
  const QString trimmed = TrimText(text);
  const std::optional<Decimal> whole = TextToNumber(trimmed);
  const std::optional<Decimal> stored = TextToNumber(LeftChars(trimmed, capacity));
  return whole && stored && *whole == *stored;
}
