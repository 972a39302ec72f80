#include "common/Decimal.h"

#include <algorithm>
#include <array>

namespace {
using C = Decimal::Coefficient;
using U = unsigned __int128;

constexpr C kMin = C(U(1) << 127);  // -2^127: kept out, so that every value can be negated

constexpr std::array<U, 39> kPow10 = [] {
  std::array<U, 39> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

C pow10(int k) { return C(kPow10[size_t(k)]); }

U magnitude(C c) { return c < 0 ? U(-c) : U(c); }

// c · 10^k, or false when it does not fit.
bool scaledUp(C c, int k, C& out) {
  if (c == 0) {
    out = 0;
    return true;
  }
  if (k > Decimal::kMaxScale) return false;
  return !__builtin_mul_overflow(c, pow10(k), &out) && out != kMin;
}

[[noreturn]] void overflow() { throw DecimalError("the exact result does not fit a decimal number"); }
}  // namespace

Decimal Decimal::of(Coefficient coefficient, int scale) {
  if (scale < 0 || scale > kMaxScale || coefficient == kMin) overflow();
  return Decimal(coefficient, scale);
}

Decimal Decimal::normalized() const {
  C c = coefficient_;
  int s = scale_;
  while (s > 0 && c % 10 == 0) {
    c /= 10;
    --s;
  }
  return Decimal(c, s);
}

namespace {
// The sum on a common scale; false when a coefficient does not fit. Trailing zeros can make a
// common scale needlessly fine, so callers try again with both operands normalized.
bool trySum(const Decimal& x, const Decimal& y, Decimal& out) {
  const int s = std::max(x.scale(), y.scale());
  C cx, cy, sum;
  if (!scaledUp(x.coefficient(), s - x.scale(), cx) || !scaledUp(y.coefficient(), s - y.scale(), cy)) return false;
  if (__builtin_add_overflow(cx, cy, &sum) || sum == kMin) return false;
  out = Decimal::of(sum, s);
  return true;
}

bool tryProduct(const Decimal& x, const Decimal& y, Decimal& out) {
  C p;
  if (__builtin_mul_overflow(x.coefficient(), y.coefficient(), &p) || p == kMin) return false;
  int s = x.scale() + y.scale();
  while (s > Decimal::kMaxScale && p % 10 == 0) {
    p /= 10;
    --s;
  }
  if (s > Decimal::kMaxScale) return false;  // more decimals than the type holds: not exact
  out = Decimal::of(p, s);
  return true;
}
}  // namespace

Decimal operator+(const Decimal& a, const Decimal& b) {
  Decimal r;
  if (trySum(a, b, r) || trySum(a.normalized(), b.normalized(), r)) return r;
  overflow();
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b) {
  Decimal r;
  if (tryProduct(a, b, r) || tryProduct(a.normalized(), b.normalized(), r)) return r;
  overflow();
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  // Whole parts first; then the fractions, each below 10^scale, brought to 38 decimals (below
  // 10^38, which fits), so no comparison can overflow.
  const C wa = a.coefficient() / pow10(a.scale()), wb = b.coefficient() / pow10(b.scale());
  if (wa != wb) return wa <=> wb;
  const C fa = (a.coefficient() % pow10(a.scale())) * pow10(Decimal::kMaxScale - a.scale());
  const C fb = (b.coefficient() % pow10(b.scale())) * pow10(Decimal::kMaxScale - b.scale());
  return fa <=> fb;
}

bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

Decimal RoundToDecimals(const Decimal& x, int n) {
  n = std::max(n, 0);
  if (x.scale() <= n) return x;
  const U d = kPow10[size_t(x.scale() - n)];
  const U m = magnitude(x.coefficient());
  U q = m / d;
  const U r = m % d;
  if (r >= d - r) ++q;  // half or more: away from zero
  // q is at most m / 10 + 1, so it fits.
  const C c = x.isNegative() ? -C(q) : C(q);
  return Decimal::of(c, n);
}

Decimal Decimal::quotient(const Decimal& a, const Decimal& b, int decimals) {
  if (b.isZero()) throw DecimalError("division by zero");
  decimals = std::clamp(decimals, 0, kMaxScale);
  // a / b · 10^decimals = |ca| · 10^e / |cb| with e = sb + decimals - sa.
  const int e = b.scale() + decimals - a.scale();
  const U num = magnitude(a.coefficient());
  U den = magnitude(b.coefficient());
  int up = e;
  if (e < 0) {
    if (-e > kMaxScale || __builtin_mul_overflow(den, kPow10[size_t(-e)], &den)) {
      // The divisor exceeds every dividend the type holds twice over: the quotient rounds to 0.
      return Decimal(0, decimals);
    }
    up = 0;
  }
  const U kMaxMagnitude = (U(1) << 127) - 1;
  U q = num / den;
  U r = num % den;
  // Long division for the 10^e: one decimal digit at a time, never forming num · 10^e.
  for (int i = 0; i < up; ++i) {
    U r10;
    if (__builtin_mul_overflow(r, U(10), &r10) || q > kMaxMagnitude / 10) overflow();
    q = q * 10 + r10 / den;
    r = r10 % den;
  }
  if (r >= den - r) ++q;
  if (q > kMaxMagnitude) overflow();
  const bool negative = a.isNegative() != b.isNegative();
  return Decimal::of(negative ? -C(q) : C(q), decimals);
}
