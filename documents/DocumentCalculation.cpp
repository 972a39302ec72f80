#include "documents/DocumentCalculation.h"

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include "common/FieldTable.h"
#include "common/Forms.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"

namespace {
// A percentage of a value is exact: the value times the percentage times 0,01.
const Decimal kHundredth = Decimal::of(1, 2);

// An empty cell's value; otherwise what its text reads as.
NumberReading cellValue(const QString& text, const Decimal& whenEmpty) {
  if (TrimText(text).isEmpty()) return {NumberStatus::Number, whenEmpty};
  return ReadNumber(text);
}

// Why a cell's text stopped the calculation.
CalculationFault faultOf(const NumberReading& r) {
  return r.status == NumberStatus::TooLarge ? CalculationFault::TooLarge : CalculationFault::NotANumber;
}

QString cell(const char* stem, int row) { return QLatin1String(stem) + RowSuffix(row); }

// A length byte, then the figure: every amount and total has the same room.
static_assert(OffsetOf(kDocumentRecord, "Importo02") - OffsetOf(kDocumentRecord, "Importo01") == kFigureCapacity + 1);
static_assert(OffsetOf(kDocumentRecord, "PercIva") - OffsetOf(kDocumentRecord, "TotImponibile") == kFigureCapacity + 1);
static_assert(OffsetOf(kDocumentRecord, "TotIva") - OffsetOf(kDocumentRecord, "TotImposta") == kFigureCapacity + 1);
static_assert(OffsetOf(kDocumentRecord, "TotEsente") - OffsetOf(kDocumentRecord, "TotIva") == kFigureCapacity + 1);
static_assert(OffsetOf(kDocumentRecord, "TotFattura") - OffsetOf(kDocumentRecord, "TotEsente") == kFigureCapacity + 1);
static_assert(OffsetOf(kDocumentRecord, "Note") - OffsetOf(kDocumentRecord, "TotFattura") == kFigureCapacity + 1);

// A row's amount as the card shows it, the record stores it and the totals add it up.
struct ShownAmount {
  Decimal value;
  QString text;  // empty when the record cannot hold it even to the cent
};

// As many of the four decimals as the field holds, at least two, each rounded from the exact
// amount: rounding an amount already rounded could move it by a unit of its last decimal. An
// amount the field cannot hold even to the cent has no text, and its four decimals.
ShownAmount shownAmount(const Decimal& exact) {
  for (int decimals = 4; decimals >= 2; --decimals) {
    const Decimal value = RoundToDecimals(exact, decimals);
    const QString text = PadMoneyText(NumberToText(value));
    if (text.size() <= kFigureCapacity) return {value, text};
  }
  return {RoundToDecimals(exact, 4), QString()};
}
}  // namespace

std::optional<UnreadableCell> CalculateDocument(DocumentTexts& t) {
  // The amount of each row that counts, as shown; nothing for a row without quantity and price.
  std::array<std::optional<Decimal>, kDocumentRows> amounts;
  std::array<QString, kDocumentRows> amountTexts;
  auto stop = [&t](UnreadableCell at) {
    for (QString& total : t.totals) total.clear();
    return std::optional<UnreadableCell>(std::move(at));
  };
  for (int r = 0; r < kDocumentRows; ++r) {
    const DocumentRowTexts& row = t.rows[r];
    if (TrimText(row.quantity).isEmpty() && TrimText(row.price).isEmpty()) {
      if (ReadNumber(row.discount).status == NumberStatus::TooLarge)
        return stop({cell("txtPercSconto", r + 1), r + 1, CalculationFault::TooLarge});
      continue;
    }
    // Read in the order discount, price, quantity: the first that fails is the one named.
    const NumberReading discount = cellValue(row.discount, Decimal());
    if (discount.status != NumberStatus::Number) return stop({cell("txtPercSconto", r + 1), r + 1, faultOf(discount)});
    const NumberReading price = cellValue(row.price, Decimal());
    if (price.status != NumberStatus::Number) return stop({cell("txtPrezzo", r + 1), r + 1, faultOf(price)});
    const NumberReading quantity = cellValue(row.quantity, Decimal::whole(1));
    if (quantity.status != NumberStatus::Number) return stop({cell("txtQuant", r + 1), r + 1, faultOf(quantity)});
    try {
      const Decimal gross = price.value * quantity.value;
      const ShownAmount shown = shownAmount(gross - gross * discount.value * kHundredth);
      amounts[r] = shown.value;
      amountTexts[r] = shown.text;
    } catch (const DecimalError&) {
      return stop({cell("txtPrezzo", r + 1), r + 1, CalculationFault::TooLarge});
    }
  }
  const NumberReading rate = cellValue(t.rate, Decimal());
  if (rate.status != NumberStatus::Number) return stop({QStringLiteral("txtPercIva"), 0, faultOf(rate)});

  // Every text was read; the card changes only from here.
  int tooLong = -1;  // the first row whose amount the record cannot hold
  for (int r = 0; r < kDocumentRows && tooLong < 0; ++r)
    if (amounts[r] && amountTexts[r].isEmpty()) tooLong = r;
  auto writeRows = [&] {
    for (int r = 0; r < kDocumentRows; ++r) {
      DocumentRowTexts& row = t.rows[r];
      row.amount = amountTexts[r];
      if (!amounts[r]) continue;
      if (TrimText(row.quantity).isEmpty()) row.quantity = QStringLiteral("1");
      if (TrimText(row.price).isEmpty()) row.price = QStringLiteral("0,00");
    }
  };
  // Totals refused while every row fits its field: the rows are shown as calculated, or an
  // amount calculated earlier would stand beside a price changed since.
  auto stopTotals = [&](CalculationFault fault) {
    if (tooLong < 0) writeRows();
    return stop({QString(), 0, fault});
  };

  Decimal taxable, exempt, tax;
  for (int r = 0; r < kDocumentRows; ++r) {
    if (!amounts[r]) continue;
    try {
      Decimal& sum = t.rows[r].exempt ? exempt : taxable;
      sum = sum + *amounts[r];
    } catch (const DecimalError&) {
      // Every row fits on its own: it is their sum, the totals, that does not.
      return stopTotals(CalculationFault::TooLarge);
    }
  }
  std::array<QString, 5> totals;
  try {
    taxable = RoundToDecimals(taxable, 2);
    exempt = RoundToDecimals(exempt, 2);
    tax = RoundToDecimals(taxable * rate.value * kHundredth, 2);
    const Decimal withTax = taxable + tax;
    const Decimal values[] = {taxable, tax, withTax, exempt, withTax + exempt};
    for (int i = 0; i < 5; ++i) totals[i] = AmountText(values[i]);
  } catch (const DecimalError&) {
    return stopTotals(CalculationFault::TooLarge);
  }
  // Everything computes; what the record would cut is refused, the rows first.
  if (tooLong >= 0) {
    // Its old amount would stand there as if it were this one.
    t.rows[tooLong].amount.clear();
    return stop({cell("txtQuant", tooLong + 1), tooLong + 1, CalculationFault::TooLongToStore});
  }
  for (const QString& total : totals)
    if (total.size() > kFigureCapacity) return stopTotals(CalculationFault::TooLongToStore);

  writeRows();
  if (TrimText(t.rate).isEmpty()) t.rate = QStringLiteral("0");
  t.totals = totals;
  return std::nullopt;
}

namespace {
QString textOf(const QWidget* card, const QString& name) {
  QWidget* w = Control(card, name);
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  return FieldText(w);
}

void setText(QWidget* card, const QString& name, const QString& text) {
  QWidget* w = Control(card, name);
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->text() != text) l->setText(text);
  } else if (FieldText(w) != text) {
    SetFieldText(w, text);
  }
}
}  // namespace

DocumentTexts ReadDocumentCard(const QWidget* card) {
  DocumentTexts t;
  for (int r = 0; r < kDocumentRows; ++r) {
    DocumentRowTexts& row = t.rows[r];
    row.quantity = textOf(card, cell("txtQuant", r + 1));
    row.price = textOf(card, cell("txtPrezzo", r + 1));
    row.discount = textOf(card, cell("txtPercSconto", r + 1));
    row.amount = textOf(card, cell("txtImporto", r + 1));
    row.exempt = Control<QCheckBox>(card, cell("chkEs", r + 1))->isChecked();
  }
  t.rate = textOf(card, QStringLiteral("txtPercIva"));
  for (int i = 0; i < 5; ++i) t.totals[i] = textOf(card, QLatin1String(kTotalLabels[i]));
  return t;
}

void WriteDocumentCard(QWidget* card, const DocumentTexts& t) {
  for (int r = 0; r < kDocumentRows; ++r) {
    const DocumentRowTexts& row = t.rows[r];
    setText(card, cell("txtQuant", r + 1), row.quantity);
    setText(card, cell("txtPrezzo", r + 1), row.price);
    setText(card, cell("txtPercSconto", r + 1), row.discount);
    setText(card, cell("txtImporto", r + 1), row.amount);
  }
  setText(card, QStringLiteral("txtPercIva"), t.rate);
  for (int i = 0; i < 5; ++i) setText(card, QLatin1String(kTotalLabels[i]), t.totals[i]);
}
