// Arbitrary pairs of exact decimals through every operation: a result is exact or the operation
// says it is too large (DecimalError), never another value. Small operands are checked against
// the same sums and products in plain 128-bit integers; any operands against the inverse
// operation, the order, the rounding and the written form.
#include <algorithm>
#include <compare>
#include <optional>

#include "common/NumberText.h"
#include "fuzz/FuzzProperties.h"

namespace {
using namespace fuzz;

template <typename F>
std::optional<Decimal> attempt(F f) {
  try {
    return f();
  } catch (const DecimalError&) {
    return std::nullopt;
  }
}

Decimal operand(FuzzedDataProvider& in) {
  const C c = Coefficient(in, 4, 30);
  return Decimal::of(c, in.ConsumeIntegralInRange(0, Decimal::kMaxScale));
}

Decimal magnitude(const Decimal& x) { return x.isNegative() ? -x : x; }

// c · 10^k in 128 bits, or nothing when it leaves them.
std::optional<C> scaled(C c, int k) {
  for (int i = 0; i < k; ++i)
    if (__builtin_mul_overflow(c, C(10), &c)) return std::nullopt;
  return c;
}

// Operands of at most 64 bits: the exact sum, difference and product in 128-bit integers.
void againstIntegers(const Decimal& a, const Decimal& b) {
  const C ca = a.coefficient(), cb = b.coefficient();
  if (ca != C(int64_t(ca)) || cb != C(int64_t(cb))) return;
  const int s = std::max(a.scale(), b.scale());
  const std::optional<C> xa = scaled(ca, s - a.scale()), xb = scaled(cb, s - b.scale());
  if (xa && xb) {
    for (const bool minus : {false, true}) {
      C exact;
      const bool overflow = minus ? __builtin_sub_overflow(*xa, *xb, &exact) : __builtin_add_overflow(*xa, *xb, &exact);
      const std::optional<Decimal> r = attempt([&] { return minus ? a - b : a + b; });
      if (!overflow && exact != kMin) check(r && r->coefficient() == exact && r->scale() == s);
    }
  }
  // The product of two 64-bit coefficients always fits 128 bits; its scale may pass 38, and it is
  // held exactly only when the decimals past the 38th are zeros.
  const C p = ca * cb;
  const int ps = a.scale() + b.scale();
  const std::optional<Decimal> r = attempt([&] { return a * b; });
  if (ps <= Decimal::kMaxScale) {
    check(r && r->coefficient() == p && r->scale() == ps);
  } else {
    C unit = 1;
    for (int i = Decimal::kMaxScale; i < ps; ++i) unit *= 10;
    if (p % unit == 0)
      check(r && r->coefficient() == p / unit && r->scale() == Decimal::kMaxScale);
    else
      check(!r);
  }
}

// Any operands: each result that is given is exact, shown by the operation that undoes it.
void byInverses(const Decimal& a, const Decimal& b, int decimals) {
  if (const std::optional<Decimal> sum = attempt([&] { return a + b; })) {
    const std::optional<Decimal> back = attempt([&] { return *sum - b; });
    check(back && same(*back, a));  // a itself can be held, so it is given
  }
  if (const std::optional<Decimal> difference = attempt([&] { return a - b; })) {
    const std::strong_ordering order = a <=> b;
    check(difference->isZero() ? order == 0 : difference->isNegative() ? order < 0 : order > 0);
    check((a == b) == difference->isZero());
  }
  if (const std::optional<Decimal> product = attempt([&] { return a * b; }); product && !b.isZero()) {
    const std::optional<Decimal> back = attempt([&] { return Decimal::quotient(*product, b, a.scale()); });
    check(back && same(*back, a));
  }
  // A quotient q to n decimals is within half a unit of its last decimal of the exact one:
  // 2 |a - q·b| <= |b| · 10^-n (where these steps can be held).
  if (!b.isZero()) {
    const int n = std::clamp(decimals, 0, Decimal::kMaxScale);
    if (const std::optional<Decimal> q = attempt([&] { return Decimal::quotient(a, b, decimals); })) {
      check(q->scale() == n);
      const std::optional<Decimal> excess = attempt([&] {
        const Decimal d = a - *q * b;
        return Decimal::whole(2) * magnitude(d) - magnitude(b) * Decimal::of(1, n);
      });
      if (excess) check(excess->isNegative() || excess->isZero());
    }
  }
  // Rounding: at most n decimals, within half a unit of the last, and a half goes away from zero.
  const Decimal r = RoundToDecimals(a, decimals);
  check(r.scale() <= std::max(decimals, 0) || same(r, a));
  if (a.scale() <= std::max(decimals, 0)) check(r.coefficient() == a.coefficient() && r.scale() == a.scale());
  if (decimals >= 0 && decimals <= Decimal::kMaxScale) {
    const Decimal twice = Decimal::whole(2) * magnitude(a - r), unit = Decimal::of(1, decimals);
    check(twice <= unit);
    if (twice == unit) check(a.isNegative() ? r < a : r > a);
  }
  // Written and read back, every result is the same figure.
  for (const Decimal& x : {a, b, r}) {
    const NumberReading read = ReadNumber(NumberToText(x));
    check(read.status == NumberStatus::Number && same(read.value, x));
  }
  // The shortest form is the same value without trailing zero decimals.
  const Decimal n = a.normalized();
  check(n == a && (n.scale() == 0 || n.coefficient() % 10 != 0));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const Decimal a = operand(in), b = operand(in);
  const int decimals = in.ConsumeIntegralInRange(-2, 40);
  againstIntegers(a, b);
  byInverses(a, b, decimals);
  return 0;
}
