#pragma once
// The calculation of a document's card: the amount of each row and the five totals, worked out
// from the texts of the cells in exact decimals and written back as texts. It knows no kind of
// document: quotes, receipts and invoices run it as it is.
//
// A row with a quantity or a price counts: an empty quantity is 1, an empty price 0,00, an empty
// discount none; its amount is price x quantity less the discount, rounded half away from zero
// to 4 decimals and shown with at least two. The record holds kFigureCapacity characters of it: an
// amount whose four decimals do not fit keeps three, or two (119753,077; 1228395,05), each time
// rounded from the exact amount, and what is shown is what is stored, printed and added up. A row
// with neither counts nothing and shows no amount, whatever it showed before. The taxable total
// (the amounts shown of the rows not exempt) and the exempt total are rounded to the cent, the tax
// is the taxable total times the rate, rounded to the cent, and the totals with tax are sums of
// those rounded figures, so every total adds up.
//
// A row with neither still holds its discount: a number there too large to hold stops the
// calculation as it would in a row that counts, for stored or printed it would look like any other
// discount. Anything else in it is not read.
//
// Every text the calculation needs is read before anything is written: at the first text that
// is no number or a number too large to hold, or the first figure of a row past what an exact
// decimal holds, it writes nothing and only empties the totals. When everything computes, every
// amount and total must still fit the record's field, which would cut it into another number:
// the first amount that does not fit even to the cent is refused the same way, and emptied too;
// then the first total longer than kFigureCapacity. Totals refused alone (too long to store, or
// too large to calculate) are emptied while the rows are written as calculated, as long as every
// row's amount fits; otherwise nothing but the totals is written.
#include <QString>
#include <array>
#include <optional>

#include "documents/DocumentRecord.h"

class QWidget;

struct DocumentRowTexts {
  QString quantity;
  QString price;
  QString discount;
  QString amount;
  bool exempt = false;
};

// The texts of the card the calculation reads and writes.
struct DocumentTexts {
  std::array<DocumentRowTexts, kDocumentRows> rows;
  QString rate;
  // Taxable, tax, total with tax, exempt, document total.
  std::array<QString, 5> totals;
};

// The labels of the five totals, in that order.
inline constexpr const char* kTotalLabels[] = {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente",
                                               "txtTotFattura"};

// The characters of a row's amount and of each total in the record.
inline constexpr int kFigureCapacity = 10;

// Why a calculation stopped.
enum class CalculationFault {
  NotANumber,  // a cell holds no number
  TooLarge,    // a cell's number, the figures of a row, or the totals, are past what an exact decimal holds
  TooLongToStore,  // a row's amount even to the cent, or a total, is longer than kFigureCapacity
};

// Where the calculation stopped: the cell's control (none for totals too large, even when only the
// sum of rows that each fit is; the row's quantity for its amount too long to store) and its row
// (1 to 30; 0 for the VAT rate and the totals), and why.
struct UnreadableCell {
  QString control;
  int row;
  CalculationFault fault = CalculationFault::NotANumber;
};

// Computes the texts in place; where it cannot, empties the totals alone and says where and why.
std::optional<UnreadableCell> CalculateDocument(DocumentTexts& texts);

// The texts of a document card, found by the controls' names, and their writing back: only the
// texts that changed are set.
DocumentTexts ReadDocumentCard(const QWidget* card);
void WriteDocumentCard(QWidget* card, const DocumentTexts& texts);
