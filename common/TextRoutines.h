#pragma once
// Text routines every window uses. They follow the program's own rules, not Qt's:
// trimming drops every character with a code of 32 or less at both ends, and case changes
// touch only the letters a to z (accented letters keep their case).
#include <QString>
#include <optional>

QString TrimText(const QString& text);
QString UpperAZ(const QString& text);
QString LowerAZ(const QString& text);
// Trimmed, then upper-cased: the form most fields store.
QString TrimUpper(const QString& text);
// Every character a decimal digit 0-9; the empty text counts as digits.
bool IsAllDigits(const QString& text);
// The value of a text of decimal digits 0-9 only, not empty, that fits an int; nothing for any
// other text (a sign, a blank, a hexadecimal prefix, too many digits).
std::optional<int> DecimalNumber(const QString& text);
// The number of the record after `stored` ones when numbering starts at `start` (decimal digits,
// as DecimalNumber reads them, trimmed); nothing when the start is no such number or the sum
// leaves the int range.
std::optional<int> NumberAfter(const QString& start, int stored);
// First, middle (1-based start) or last characters; the whole text when it is shorter.
QString LeftChars(const QString& text, int count);
QString MidChars(const QString& text, int start, int count);
QString RightChars(const QString& text, int count);
// Exact comparison after folding A to Z to lower case.
bool EqualsFolded(const QString& a, const QString& b);
bool ContainsFolded(const QString& haystack, const QString& needle);
// Turns CR LF, LF CR, CR and LF each into one LF, so a text keeps exactly the breaks it was given.
QString NormalizeLineBreaks(const QString& text);
