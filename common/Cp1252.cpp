/*
 * Converts between Windows-1252 bytes and Unicode one character at a time. Bytes outside 0x80 to
 * 0x9F map to the code point of the same value. That range goes through the kHigh table.
 */
#include "common/Cp1252.h"

#include <QList>
#include <QStringView>

namespace {
// 0x80 to 0x9F; the undefined 0x81, 0x8D, 0x8F, 0x90 and 0x9D stand for themselves.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

namespace Cp1252 {

QChar toUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return QChar(kHigh[byte - 0x80]);
  return QChar(byte);
}

int fromUnicode(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return int(cp);
  // A linear search of the 32 entries finds the byte for a character in the 0x80 to 0x9F range, so
  // the C1 controls kept in the table come back as their own byte.
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp) return 0x80 + i;
  return -1;
}

QString decode(const QByteArray& bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = toUnicode(static_cast<unsigned char>(bytes[i]));
  return out;
}

QByteArray encode(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  // toUcs4 joins surrogate pairs, so each character outside the code page gives a single '?'.
  for (char32_t cp : QStringView(text).toUcs4()) {
    const int b = fromUnicode(cp);
    out += b < 0 ? '?' : char(b);
  }
  return out;
}

bool canEncode(const QString& text) {
  for (char32_t cp : QStringView(text).toUcs4())
    if (fromUnicode(cp) < 0) return false;
  return true;
}

}  // namespace Cp1252
