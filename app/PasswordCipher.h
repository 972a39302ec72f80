#pragma once
// The running-key cipher of the stored password: two upper-case hexadecimal digits per character.
#include <QString>

QString EncodePassword(const QString& clear);
// Throws ConversionError when a pair of digits is not a hexadecimal number.
QString DecodePassword(const QString& hex);
