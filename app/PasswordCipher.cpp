/*
 * Enciphers each character's low byte by XOR with the high byte of a 16-bit running key and writes
 * it as two upper-case hex digits. The key then advances from the enciphered byte, so decoding can
 * replay the same key sequence from the hex values alone. Only the low byte of each character
 * takes part.
 */
#include "app/PasswordCipher.h"

#include <QVector>
#include <cstdint>

#include "common/Errors.h"

namespace {
constexpr std::uint16_t kStartKey = 9064;
constexpr std::uint16_t kMultiplier = 63827;
constexpr std::uint16_t kIncrement = 36952;

// The sum wraps in unsigned arithmetic and is then cut to 16 bits. It depends on the enciphered
// byte, which both directions have at hand.
std::uint16_t nextKey(std::uint16_t key, unsigned enciphered) {
  return std::uint16_t((enciphered + key) * unsigned(kMultiplier) + kIncrement);
}

int hexDigit(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  return -1;
}
}  // namespace

QString EncodePassword(const QString& clear) {
  static const char digits[] = "0123456789ABCDEF";
  QString out;
  out.reserve(clear.size() * 2);
  std::uint16_t key = kStartKey;
  for (QChar ch : clear) {
    // For example, 'A' (0x41) XOR 0x23, the high byte of the start key, gives 0x62, written "62".
    const unsigned b = (ch.unicode() & 0xFF) ^ (key >> 8);
    out += QChar(digits[b >> 4]);
    out += QChar(digits[b & 0xF]);
    key = nextKey(key, b);
  }
  return out;
}

QString DecodePassword(const QString& hex) {
  // Every pair is read before anything is deciphered; a last odd digit is ignored.
  const qsizetype count = hex.size() / 2;
  QVector<unsigned> values(count);
  for (qsizetype i = 0; i < count; ++i) {
    const int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) throw ConversionError("not a hexadecimal pair");
    values[i] = unsigned(hi * 16 + lo);
  }
  QString out;
  out.reserve(count);
  std::uint16_t key = kStartKey;
  for (unsigned v : values) {
    out += QChar(char16_t((v ^ (key >> 8)) & 0xFF));
    key = nextKey(key, v);
  }
  return out;
}
