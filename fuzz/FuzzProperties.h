#pragma once
// What the fuzz targets of figures and dates share: a broken property aborts, decimals are
// compared as written, coefficients are drawn from the bytes, and the bytes are read as texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <cstddef>
#include <cstdint>

#include "common/Decimal.h"

namespace fuzz {
using C = Decimal::Coefficient;
inline constexpr C kMin = C((unsigned __int128)1 << 127);

inline void check(bool property) {
  if (!property) __builtin_trap();
}

// The same value written the same way: the shortest form of both.
inline bool same(const Decimal& a, const Decimal& b) {
  const Decimal x = a.normalized(), y = b.normalized();
  return x.coefficient() == y.coefficient() && x.scale() == y.scale();
}

// A coefficient of the whole range, or mostly of the sizes of amounts: below 2^(bits · k) for a
// drawn k of 1 to `steps`. Never -2^127, which the type keeps out.
inline C Coefficient(FuzzedDataProvider& in, int steps, int bits) {
  C c = C((unsigned __int128)in.ConsumeIntegral<uint64_t>() << 64 | in.ConsumeIntegral<uint64_t>());
  const int k = in.ConsumeIntegralInRange(0, steps);
  if (k > 0) c %= C(1) << (k * bits);
  return c == kMin ? 0 : c;
}

// The bytes as a text typed or pasted (each byte a character, and as UTF-8), then as the values
// `built` draws from them.
template <typename Text, typename Built>
int TextsThenValues(const std::uint8_t* data, std::size_t size, Text text, Built built) {
  const char* bytes = reinterpret_cast<const char*>(data);
  text(QString::fromLatin1(bytes, qsizetype(size)));
  text(QString::fromUtf8(bytes, qsizetype(size)));
  FuzzedDataProvider in(data, size);
  built(in);
  return 0;
}
}  // namespace fuzz
