#pragma once
// Exact decimal numbers for every amount and quantity: a signed 128-bit coefficient and a scale
// of 0 to 38 decimals, value = coefficient / 10^scale. Adding, subtracting and multiplying are
// exact; dividing gives a quotient rounded to a chosen number of decimals. A result the type
// can hold is given, however large the steps on the way to it (the work is done wide enough);
// one it cannot hold exactly throws DecimalError: nothing ever wraps or loses a digit silently.
// Binary floating point never touches an amount.
#include <compare>
#include <stdexcept>

class DecimalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Decimal {
 public:
  using Coefficient = __int128;
  static constexpr int kMaxScale = 38;

  // Zero.
  constexpr Decimal() = default;
  // The whole number n.
  static Decimal whole(long long n) { return Decimal(n, 0); }
  // coefficient / 10^scale. Throws DecimalError for a scale outside 0..38 or the one coefficient
  // without a positive counterpart (-2^127).
  static Decimal of(Coefficient coefficient, int scale);

  Coefficient coefficient() const { return coefficient_; }
  int scale() const { return scale_; }
  bool isZero() const { return coefficient_ == 0; }
  bool isNegative() const { return coefficient_ < 0; }
  // The same value without trailing zero decimals (1,50 -> 1,5; 2,00 -> 2).
  Decimal normalized() const;

  Decimal operator-() const { return Decimal(-coefficient_, scale_); }
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  // By value: 1,50 equals 1,5.
  friend bool operator==(const Decimal& a, const Decimal& b);
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

  // a / b rounded half away from zero to `decimals` (0 to 38; less than 0 counts as 0), from the
  // exact quotient. Throws DecimalError when b is zero or the quotient cannot be held.
  static Decimal quotient(const Decimal& a, const Decimal& b, int decimals);

 private:
  constexpr Decimal(Coefficient coefficient, int scale) : coefficient_(coefficient), scale_(scale) {}
  Coefficient coefficient_ = 0;
  int scale_ = 0;
};

// x rounded half away from zero to n decimals: 2,5 -> 3 and -2,5 -> -3 at n = 0; a value with at
// most n decimals comes back unchanged; n of 0 or less rounds to a whole number.
Decimal RoundToDecimals(const Decimal& x, int n);
