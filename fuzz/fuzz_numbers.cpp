// Arbitrary bytes as a typed or pasted figure, and figures built from arbitrary coefficients,
// commas and exponents: reading never fails on content, a figure written and read back is the
// same figure, and a number is read exactly or said to be too large, never as another value.
#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "fuzz/FuzzProperties.h"

namespace {
using namespace fuzz;

// The plain form: an optional "-", digits, and a comma with decimals that do not end in 0.
bool isPlainForm(const QString& t) {
  if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("-0")) return false;
  qsizetype i = t.startsWith(u'-') ? 1 : 0;
  const qsizetype comma = t.indexOf(u',');
  if (comma >= 0 && (comma == i || comma == t.size() - 1 || t.back() == u'0')) return false;
  if (comma >= 0 && t.indexOf(u',', comma + 1) >= 0) return false;
  if (t.size() - i > 1 && t[i] == u'0' && t[i + 1] != u',') return false;  // no leading zero
  for (; i < t.size(); ++i)
    if (t[i] != u',' && (t[i] < u'0' || t[i] > u'9')) return false;
  return true;
}

// Every property of a text, whatever it holds.
void readText(const QString& text) {
  const NumberReading r = ReadNumber(text);
  const std::optional<Decimal> d = TextToNumber(text);
  check(d.has_value() == (r.status == NumberStatus::Number));
  if (r.status != NumberStatus::Number) {
    check(r.value.isZero());
  } else {
    check(same(*d, r.value));
    const QString written = NumberToText(r.value);
    check(isPlainForm(written));
    const NumberReading back = ReadNumber(written);
    check(back.status == NumberStatus::Number && same(back.value, r.value));
  }
  // The box exits give a number, or their own text for what is none.
  check(TextToNumber(MoneyFieldExit(text, 15)).has_value());
  check(TextToNumber(QuantityFieldExit(text, 6)).has_value());
  const QString plain = PlainNumberFieldExit(text, 10, QStringLiteral("x"));
  check(plain == QLatin1String("x") || TextToNumber(plain).has_value() || TrimText(plain).isEmpty());
  (void)NumberTextFits(text, 10);
  (void)PadMoneyText(text);
}

QString digitsOf(unsigned __int128 m) {
  QString out;
  do {
    out.prepend(QChar(u'0' + int(m % 10)));
    m /= 10;
  } while (m > 0);
  return out;
}

// A coefficient written as digits with the comma at some place and an exponent: its value is
// c · 10^t. A value the type holds is read exactly, one past its largest coefficient is too
// large, and one finer than its 38 decimals is still a number.
void readBuiltFigure(FuzzedDataProvider& in) {
  const C c = Coefficient(in, 3, 20);
  const bool negative = c < 0;
  const QString digits = digitsOf(negative ? (unsigned __int128)(-c) : (unsigned __int128)c);
  const int commaAt = in.ConsumeIntegralInRange<int>(-1, int(digits.size()));  // -1: no comma
  const int exponent = in.ConsumeIntegralInRange(-90, 90);
  const int leadingZeros = in.ConsumeIntegralInRange(0, 3), trailingZeros = in.ConsumeIntegralInRange(0, 3);
  const uint8_t style = in.ConsumeIntegral<uint8_t>();
  // Decimals below half a unit, for the whole figure written out with them.
  QString fraction(in.ConsumeIntegralInRange(1, 45), u'0');
  for (qsizetype i = 0; i < fraction.size(); ++i)
    fraction[i] = QChar(u'0' + in.ConsumeIntegralInRange(0, i == 0 ? 4 : 9));

  QString body = QString(leadingZeros, u'0') + digits;
  const int decimals = commaAt < 0 ? 0 : int(digits.size()) - commaAt;
  if (commaAt >= 0) body.insert(leadingZeros + commaAt, u',');
  if (commaAt >= 0) body += QString(trailingZeros, u'0');
  QString text = negative ? u'-' + body : (style & 1) ? u'+' + body : body;
  if (exponent != 0 || (style & 2)) {
    text += (style & 4) ? u'e' : u'E';
    if (exponent >= 0 && (style & 8)) text += u'+';
    text += QString::number(exponent);
  }
  if (style & 16) text = QStringLiteral(" \t") + text + QStringLiteral("\r\n");

  const long long t = (long long)exponent - decimals;  // value = c · 10^t
  const NumberReading r = ReadNumber(text);
  if (t >= 0) {
    C expected = c;
    bool overflow = false;
    for (long long k = 0; k < t && !overflow; ++k) overflow = __builtin_mul_overflow(expected, C(10), &expected);
    // Written out whole with decimals below half a unit after it: too large as well, or a number
    // within half a unit of it (the decimals may be rounded to fewer, never past half a unit).
    const QString withDecimals =
        (negative ? QStringLiteral("-") : QString()) + digits + QString(qsizetype(t), u'0') + u',' + fraction;
    const NumberReading w = ReadNumber(withDecimals);
    if (overflow || expected == kMin) {
      check(r.status == NumberStatus::TooLarge);
      check(w.status == NumberStatus::TooLarge);
    } else {
      check(r.status == NumberStatus::Number && same(r.value, Decimal::of(expected, 0)));
      check(w.status == NumberStatus::Number);
      const Decimal gap = w.value - Decimal::of(expected, 0);
      check((gap.isNegative() ? -gap : gap) <= Decimal::of(5, 1));
    }
  } else if (-t <= Decimal::kMaxScale) {
    check(r.status == NumberStatus::Number && same(r.value, Decimal::of(c, int(-t))));
  } else {
    // Finer than 38 decimals: rounded half away from zero to them, as dividing c · 10^-38 by
    // 10^k rounds; from k = 39 on the figure is below half the last place and reads 0.
    check(r.status == NumberStatus::Number);
    const long long k = -t - Decimal::kMaxScale;
    if (k <= Decimal::kMaxScale) {
      C power = 1;
      for (long long j = 0; j < k; ++j) power *= 10;
      check(same(r.value, Decimal::quotient(Decimal::of(c, Decimal::kMaxScale), Decimal::of(power, 0), Decimal::kMaxScale)));
    } else {
      check(r.value.isZero());
    }
  }
  readText(text);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return TextsThenValues(data, size, readText, readBuiltFigure);
}
