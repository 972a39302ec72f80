#pragma once
// The number boxes of a document card (the VAT rate; the rows' quantities, prices and
// discounts). Each takes digits and the comma; each key pressed in it first empties the figures
// that follow from it, the five totals and, for a row's cell, the row's amount, since only the
// calculation may show them again; a text longer than the box (read from a file, pasted) gives
// way to the next key it filters; leaving the box puts its number in the form `exit` gives.
#include <span>

#include "common/FieldTable.h"

class QWidget;

struct NumericFieldDesign {
  const char* control;
  int capacity;
  const char* next;  // where Enter moves the focus
  ExitRule exit;
  bool emptiesRowAmount = false;  // also the amount label of the cell's row (txtImportoNN)
  // A comma only where the text holds none: a second one would leave no number, which leaving
  // the box would empty, a rate into 0 %. A text pasted or dropped that reads as no number is
  // refused for the same reason.
  KeyFilter keys = KeyFilter::DigitsOneComma;
};

void ApplyNumericFields(QWidget* window, std::span<const NumericFieldDesign> fields, bool windowTakesTab);

// Leaving a number box: the text cut to the box; a blank text stays as it is; otherwise the
// number rounded half away from zero to 4 decimals, in its shortest form ("22,0" -> "22",
// ",5" -> "0,5"). A text that is no number empties it. A number longer than the box (a pasted
// exponent: "1E10") stays as it is, for Save to refuse, rather than being lost; so does a number
// too large to calculate ("9E99"), as typed, for the calculation to name.
QString DocumentNumberExit(const QString& text, int capacity);

// Leaving a row's price: the text cut to the cell; a blank text empties it, a blank price is no
// price; otherwise the number rounded half away from zero to 4 decimals with at least two
// ("12" -> "12,00", "1,99995" -> "2,00", "12,345" -> "12,345"), a long one kept as the number
// box keeps it, a number too large to calculate as typed. A text that is no number gives "0,00".
QString DocumentPriceExit(const QString& text, int capacity);
