#pragma once
// Windows-1252, the code page of every stored text, by the program's own 256-entry table.
// The five bytes the code page leaves undefined map to the C1 controls of the same value, so
// every byte survives a round trip.
#include <QByteArray>
#include <QString>

namespace Cp1252 {
QChar toUnicode(unsigned char byte);
// The byte for one character, or -1 when the code page cannot hold it.
int fromUnicode(char32_t codePoint);
QString decode(const QByteArray& bytes);
// Characters the code page cannot hold become '?', one per character (a surrogate pair is one).
QByteArray encode(const QString& text);
// True when every character of the text has a byte of its own.
bool canEncode(const QString& text);
}  // namespace Cp1252
