#include "common/Decimal.h"

#include <algorithm>
#include <array>
#include <cstdint>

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
// An unsigned 256-bit number, four 64-bit limbs from the lowest: wide enough for the sum of two
// coefficients brought to a common scale and for the product of two coefficients, so that a
// result is never refused for the size of a step on the way to it.
struct Wide {
  std::array<uint64_t, 4> limb{};

  explicit Wide(U u = 0) : limb{uint64_t(u), uint64_t(u >> 64), 0, 0} {}
  static Wide product(U a, U b) {
    const uint64_t x[2] = {uint64_t(a), uint64_t(a >> 64)}, y[2] = {uint64_t(b), uint64_t(b >> 64)};
    Wide p;
    for (int i = 0; i < 2; ++i) {
      U carry = 0;
      for (int j = 0; j < 2; ++j) {
        const U t = U(x[i]) * y[j] + p.limb[size_t(i + j)] + carry;
        p.limb[size_t(i + j)] = uint64_t(t);
        carry = t >> 64;
      }
      p.limb[size_t(i + 2)] = uint64_t(carry);
    }
    return p;
  }
  bool isZero() const { return (limb[0] | limb[1] | limb[2] | limb[3]) == 0; }
  bool fitsU() const { return limb[2] == 0 && limb[3] == 0; }
  U low() const { return U(limb[0]) | U(limb[1]) << 64; }
  friend bool operator<(const Wide& a, const Wide& b) {
    for (size_t i = 4; i-- > 0;)
      if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i];
    return false;
  }
  // Neither sum nor difference can leave 256 bits here: the operands stay below 2^254, and a
  // difference is always taken from the larger.
  friend Wide operator+(const Wide& a, const Wide& b) {
    Wide r;
    U carry = 0;
    for (size_t i = 0; i < 4; ++i) {
      const U t = U(a.limb[i]) + b.limb[i] + carry;
      r.limb[i] = uint64_t(t);
      carry = t >> 64;
    }
    return r;
  }
  friend Wide operator-(const Wide& a, const Wide& b) {
    Wide r;
    uint64_t borrow = 0;
    for (size_t i = 0; i < 4; ++i) {
      const uint64_t d = a.limb[i] - b.limb[i];
      r.limb[i] = d - borrow;
      borrow = (a.limb[i] < b.limb[i]) || (d < borrow) ? 1 : 0;
    }
    return r;
  }
  // Divides by `d` in place and gives the remainder.
  uint64_t divide(uint64_t d) {
    U rest = 0;
    for (size_t i = 4; i-- > 0;) {
      const U t = rest << 64 | limb[i];
      limb[i] = uint64_t(t / d);
      rest = t % d;
    }
    return uint64_t(rest);
  }
};

const U kMaxMagnitude = (U(1) << 127) - 1;

// The exact value ±m / 10^scale as a decimal: trailing zero decimals are dropped only as far as
// needed to fit the coefficient and the 38 decimals, so a fitting result keeps its scale.
// Throws when even the shortest form does not fit: the result cannot be held exactly.
Decimal exactResult(bool negative, Wide m, int scale) {
  while (scale > 0 && (scale > Decimal::kMaxScale || !m.fitsU() || m.low() > kMaxMagnitude)) {
    Wide shorter = m;
    if (shorter.divide(10) != 0) break;
    m = shorter;
    --scale;
  }
  if (scale > Decimal::kMaxScale || !m.fitsU() || m.low() > kMaxMagnitude) overflow();
  const C c = C(m.low());
  return Decimal::of(negative ? -c : c, scale);
}
}  // namespace

Decimal operator+(const Decimal& a, const Decimal& b) {
  const int s = std::max(a.scale(), b.scale());
  // The common case in 128 bits.
  C ca, cb, sum;
  if (scaledUp(a.coefficient(), s - a.scale(), ca) && scaledUp(b.coefficient(), s - b.scale(), cb) &&
      !__builtin_add_overflow(ca, cb, &sum) && sum != kMin)
    return Decimal::of(sum, s);
  // Otherwise the exact sum in 256 bits, each magnitude below 2^127 · 10^38 < 2^254.
  const Wide ma = Wide::product(magnitude(a.coefficient()), kPow10[size_t(s - a.scale())]);
  const Wide mb = Wide::product(magnitude(b.coefficient()), kPow10[size_t(s - b.scale())]);
  if (a.isNegative() == b.isNegative()) return exactResult(a.isNegative(), ma + mb, s);
  return mb < ma ? exactResult(a.isNegative(), ma - mb, s) : exactResult(b.isNegative(), mb - ma, s);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b) {
  const int s = a.scale() + b.scale();
  C p;
  if (s <= Decimal::kMaxScale && !__builtin_mul_overflow(a.coefficient(), b.coefficient(), &p) && p != kMin)
    return Decimal::of(p, s);
  return exactResult(a.isNegative() != b.isNegative() && !a.isZero() && !b.isZero(),
                     Wide::product(magnitude(a.coefficient()), magnitude(b.coefficient())), s);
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
  U q = num / den;
  U r = num % den;
  // Long division for the 10^e: one decimal digit at a time, never forming num · 10^e. The
  // remainder is below the divisor, which may take all 128 bits: ten times it is formed in 256.
  for (int i = 0; i < up; ++i) {
    if (q > kMaxMagnitude / 10) overflow();
    U r10, digit = 0;
    if (!__builtin_mul_overflow(r, U(10), &r10)) {
      digit = r10 / den;
      r = r10 % den;
    } else {
      Wide wide = Wide::product(r, 10);
      for (const Wide d(den); !(wide < d); ++digit) wide = wide - d;  // at most nine times
      r = wide.low();
    }
    q = q * 10 + digit;
  }
  if (r >= den - r) ++q;
  if (q > kMaxMagnitude) overflow();
  const bool negative = a.isNegative() != b.isNegative();
  return Decimal::of(negative ? -C(q) : C(q), decimals);
}
