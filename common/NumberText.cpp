#include "common/NumberText.h"

#include <algorithm>

#include "common/TextRoutines.h"

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

using U = unsigned __int128;
constexpr U kMaxMagnitude = (U(1) << 127) - 1;

// The significant digits of a number text, from its first digit other than 0 to its last, the
// comma stepped over: value = those digits · 10^lowest.
struct Digits {
  const QChar* text;
  qsizetype first;
  qsizetype count;
  long long lowest;

  // The magnitude of the first `keep` digits, rounded half away from zero at the digit after
  // them; false when it leaves 127 bits.
  bool rounded(qsizetype keep, U& out) const {
    U m = 0;
    qsizetype k = first;
    auto next = [&] {
      if (text[k] == u',') ++k;
      return int(text[k++].unicode() - u'0');
    };
    for (qsizetype j = 0; j < keep; ++j)
      if (__builtin_mul_overflow(m, U(10), &m) || __builtin_add_overflow(m, U(next()), &m)) return false;
    // With keep below 0 the digit after the kept ones is a zero ahead of the digits.
    if (keep >= 0 && keep < count && next() >= 5) ++m;
    out = m;
    return m <= kMaxMagnitude;
  }
};
}  // namespace

NumberReading ReadNumber(const QString& text) {
  constexpr NumberReading kNoNumber{NumberStatus::NoNumber, {}}, kTooLarge{NumberStatus::TooLarge, {}};
  const auto number = [](Decimal d) { return NumberReading{NumberStatus::Number, d}; };
  // Read in place, without a copy: lists read a number from every record of an archive.
  qsizetype i = 0, n = text.size();
  while (i < n && text[i].unicode() <= 32) ++i;
  while (n > i && text[n - 1].unicode() <= 32) --n;
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';

  // The digits and the comma; the place of each digit follows from where the comma stands.
  qsizetype comma = -1, firstNonZero = -1, lastNonZero = -1;
  bool digit = false;
  for (; i < n; ++i) {
    if (text[i] == u',') {
      if (comma >= 0) return kNoNumber;
      comma = i;
    } else if (isDigit(text[i])) {
      digit = true;
      if (text[i] != u'0') {
        if (firstNonZero < 0) firstNonZero = i;
        lastNonZero = i;
      }
    } else {
      break;
    }
  }
  if (!digit && comma < 0) return kNoNumber;
  const qsizetype point = comma >= 0 ? comma : i;

  long long exponent = 0;
  if (i < n && (text[i] == u'E' || text[i] == u'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) negativeExponent = text[i++] == u'-';
    if (i >= n || !isDigit(text[i])) return kNoNumber;
    // Held far beyond any place a text can give a digit, and far from the end of the type.
    constexpr long long kExponentBound = 1'000'000'000'000'000LL;
    for (; i < n && isDigit(text[i]); ++i) exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), kExponentBound);
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return kNoNumber;
  if (firstNonZero < 0) return number(Decimal());

  const auto place = [point](qsizetype k) -> long long { return k < point ? point - k - 1 : point - k; };
  const bool commaInside = comma > firstNonZero && comma < lastNonZero;
  const Digits d{text.constData(), firstNonZero, lastNonZero - firstNonZero + 1 - (commaInside ? 1 : 0),
                 place(lastNonZero) + exponent};
  const auto signedValue = [negative](U m, int scale) {
    const Decimal::Coefficient c = Decimal::Coefficient(m);
    return Decimal::of(negative ? -c : c, scale);
  };

  if (d.lowest >= 0) {
    // A whole number: the digits and then as many zeros, exact or too large.
    U m;
    if (d.count + d.lowest > 39 || !d.rounded(d.count, m)) return kTooLarge;
    for (long long z = 0; z < d.lowest; ++z)
      if (__builtin_mul_overflow(m, U(10), &m)) return kTooLarge;
    if (m > kMaxMagnitude) return kTooLarge;
    return number(signedValue(m, 0));
  }
  // Decimals: exact up to the 38 the type holds, rounded half away from zero beyond them, and
  // to fewer where the digits would not all fit the coefficient.
  for (long long scale = std::min<long long>(-d.lowest, Decimal::kMaxScale); scale >= 0; --scale) {
    const long long keep = d.count - (-d.lowest - scale);
    U m;
    if (keep <= 39 && d.rounded(qsizetype(std::max<long long>(keep, -1)), m))
      return number(m == 0 ? Decimal() : signedValue(m, int(scale)));
  }
  return kTooLarge;
}

std::optional<Decimal> TextToNumber(const QString& text) {
  const NumberReading r = ReadNumber(text);
  if (r.status != NumberStatus::Number) return std::nullopt;
  return r.value;
}

QString NumberToText(const Decimal& x) {
  const Decimal v = x.normalized();
  const Decimal::Coefficient c = v.coefficient();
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
  const std::optional<Decimal> value = TextToNumber(cut);
  return value ? NumberToText(RoundToDecimals(*value, 4)) : failure;
}

bool NumberTextFits(const QString& text, int capacity) {
  const QString trimmed = TrimText(text);
  const std::optional<Decimal> whole = TextToNumber(trimmed);
  const std::optional<Decimal> stored = TextToNumber(LeftChars(trimmed, capacity));
  return whole && stored && *whole == *stored;
}
