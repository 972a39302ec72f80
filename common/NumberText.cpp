#include "common/NumberText.h"

#include <algorithm>

#include "common/TextRoutines.h"

namespace {
using C = Decimal::Coefficient;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

std::optional<Decimal> TextToNumber(const QString& text) {
  const QString t = TrimText(text);
  qsizetype i = 0;
  const qsizetype n = t.size();
  bool negative = false;
  if (i < n && (t[i] == u'-' || t[i] == u'+')) negative = t[i++] == u'-';

  // The digits of the mantissa, leading zeros of the whole part and trailing zeros of the
  // decimals left out: they change nothing and would only crowd the coefficient.
  QString whole, decimals;
  bool comma = false, digit = false;
  for (; i < n && (isDigit(t[i]) || t[i] == u','); ++i) {
    if (t[i] == u',') {
      if (comma) return std::nullopt;
      comma = true;
      continue;
    }
    digit = true;
    if (comma)
      decimals += t[i];
    else if (!whole.isEmpty() || t[i] != u'0')
      whole += t[i];
  }
  if (!digit && !comma) return std::nullopt;
  while (!decimals.isEmpty() && decimals.back() == u'0') decimals.chop(1);

  long long exponent = 0;
  if (i < n && (t[i] == u'E' || t[i] == u'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (t[i] == u'-' || t[i] == u'+')) negativeExponent = t[i++] == u'-';
    if (i >= n || !isDigit(t[i])) return std::nullopt;
    for (; i < n && isDigit(t[i]); ++i) exponent = std::min(exponent * 10 + (t[i].unicode() - u'0'), 100000LL);
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return std::nullopt;

  // value = digits · 10^(exponent - decimals)
  const QString digits = whole + decimals;
  C coefficient = 0;
  for (QChar d : digits)
    if (__builtin_mul_overflow(coefficient, C(10), &coefficient) ||
        __builtin_add_overflow(coefficient, C(d.unicode() - u'0'), &coefficient))
      return std::nullopt;
  long long scale = qsizetype(decimals.size()) - exponent;
  if (coefficient == 0) return Decimal();
  while (scale > Decimal::kMaxScale && coefficient % 10 == 0) {
    coefficient /= 10;
    --scale;
  }
  try {
    Decimal value = Decimal::of(coefficient, 0);
    if (scale < 0) {
      // A positive power of ten: exact as long as it fits.
      for (; scale < 0; ++scale) value = value * Decimal::whole(10);
      return negative ? -value : value;
    }
    value = Decimal::of(coefficient, int(scale));  // throws beyond 38 decimals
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

bool NumberTextFits(const QString& text, int capacity) {
  const QString trimmed = TrimText(text);
  const std::optional<Decimal> whole = TextToNumber(trimmed);
  const std::optional<Decimal> stored = TextToNumber(LeftChars(trimmed, capacity));
  return whole && stored && *whole == *stored;
}
