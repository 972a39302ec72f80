#pragma once
// Numbers as the windows show and store them: texts with the decimal comma, read into exact
// decimals and written back. Every amount, quantity, rate and total of the program goes through
// these routines; the field exits are functions on texts, so a box and a calculation agree.
#include <QString>
#include <optional>

#include "common/Decimal.h"

// What a text reads as: a number, no number, or a number too large for the decimal type.
enum class NumberStatus { Number, NoNumber, TooLarge };
struct NumberReading {
  NumberStatus status = NumberStatus::NoNumber;
  Decimal value;  // the number when status is Number, otherwise zero
};

// Reads a number: characters up to 32 around it are ignored; then an optional sign ("+" or "-"),
// digits with at most one comma, and an optional exponent ("E" or "e", an optional sign,
// digits). A digit or the comma must come before the exponent, so "," reads 0, "5," 5 and ",5"
// 0,5. Anything else ("", "-", ".", "1,2,3", letters, blanks inside) is no number. A number
// whose value is past the largest the decimal type holds ("9E99", forty digits) is too large.
// The value is exact up to the 38 decimals the type holds; beyond them it is rounded half away
// from zero ("1E-39" reads 0, "1,5E-38" reads 0,00000000000000000000000000000000000002), and a
// value with more digits than the type's coefficient holds is rounded to the most decimals it
// can keep; a value whose rounding to a whole number passes the largest is too large.
NumberReading ReadNumber(const QString& text);

// The number ReadNumber reads; nothing for a text that is no number and for a number too large,
// alike. Only where the two are answered differently is ReadNumber asked.
std::optional<Decimal> TextToNumber(const QString& text);

// The plain form: "-" when negative, the digits, then "," and the decimals without trailing
// zeros. No grouping, no exponent, every digit kept; zero is "0", never "-0".
QString NumberToText(const Decimal& x);

// Completes an amount text to at least two decimals, in five steps on the text, each on the
// result of the one before: (1) no comma: ",00" appended; (2) the trimmed text is "," alone:
// "0,00"; (3) first character ",": "0" put before the trimmed text; (4) last character ",": "00"
// put after the trimmed text; (5) a comma and one digit at the end: "0" put after the trimmed
// text. A text with two or more decimals stays as it is.
QString PadMoneyText(const QString& text);

// An amount in euro: rounded half away from zero to the cent and written with exactly two
// decimals ("-7,50", "122,00").
QString AmountText(const Decimal& x);

// What an amount box does with its text when it is left: cut to `limit` characters; blank gives
// "0,00"; otherwise the number rounded to 4 decimals in the plain form, completed by
// PadMoneyText ("3,14159" -> "3,1416", "12" -> "12,00"). A text that is no number, or whose
// rounded form is longer than `limit`, gives "0,00".
QString MoneyFieldExit(const QString& text, int limit = 15);

// The same for a quantity box: blank gives "0"; otherwise the number rounded to a whole number
// ("2,5" -> "3", "-2,5" -> "-3", "007" -> "7"). No number, or a rounded form longer than
// `limit`: "0".
QString QuantityFieldExit(const QString& text, int limit);

// The same for a box of a plain number (the article picker's quantity; a document's quantities,
// discounts and VAT rate): cut to `limit`; a blank text stays as it is; otherwise the number
// rounded to 4 decimals in the plain form ("2,50" -> "2,5", ",12345" -> "0,1235"), however
// long: "1,5e10" gives "15000000000", so the number typed is the number used and a check of its
// size refuses it. A text that is no number gives `failure`.
QString PlainNumberFieldExit(const QString& text, int limit, const QString& failure);

// Whether a numeric text can be stored in a field of `capacity` characters: storing trims it and
// cuts it to the capacity, and that must leave its value as it is ("999999999999990,00" fits 15,
// since it stores as "999999999999990"). A text that is no number never fits.
bool NumberTextFits(const QString& text, int capacity);
