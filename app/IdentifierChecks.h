#pragma once
// The checks of the identifiers the archives hold: Italian fiscal code and VAT number, credit-card
// number and IBAN. Pure functions over texts; the check dialogs show their verdicts.
#include <QString>

// A 16-character fiscal code whose last character is the check letter of the first fifteen.
// Characters outside "0" to "Z" make the code not valid.
bool IsValidFiscalCode(const QString& code);

// Eleven digits whose last is the check digit of the first ten.
bool IsValidVatNumber(const QString& number);
// The provincial VAT office named by a three-character code (digits 8 to 10 of a VAT number);
// the empty text for a code without a name.
QString VatOfficeName(const QString& code);

// 0 when the Luhn check of the digits among the first 20 characters fails (or there are none),
// otherwise the first digit minus 2.
int CardNumberKind(const QString& number);
// The card network for a kind and the trimmed number as typed; the empty text when the table has
// no entry for them.
QString CardNetworkName(int kind, const QString& trimmedNumber);

// Every letter A to Z replaced by its number, A 10 to Z 35.
QString IbanLettersToDigits(const QString& text);
// The remainder modulo 97 of the rearranged IBAN; 0 when the text holds anything that is not a
// letter or a digit once rearranged, or nothing at all.
int IbanRemainder(const QString& text);
// True when the text, without its blanks, leaves remainder 1.
bool IsValidIban(const QString& text);
