#pragma once
// The figures of an article, exact. Each throws DecimalError when its result cannot be held.
#include <QString>
#include <optional>

#include "common/Decimal.h"
#include "common/NumberText.h"

namespace ArticleFigures {
// The price with VAT: price + price × rate / 100, unrounded.
inline Decimal PriceWithVat(const Decimal& price, const Decimal& rate) {
  return price + price * rate * Decimal::of(1, 2);
}
// The price without VAT from the price with it: gross × 100 / (rate + 100), rounded once, to the
// cent, from the exact quotient.
inline Decimal PriceWithoutVat(const Decimal& gross, const Decimal& rate) {
  return Decimal::quotient(gross * Decimal::whole(100), rate + Decimal::whole(100), 2);
}
// The value of the stock: cost × stock, unrounded.
inline Decimal StockValue(const Decimal& cost, const Decimal& stock) { return cost * stock; }

// The value of the stock as the article stores it, from the texts of cost and stock: rounded to
// the cent with two decimals ("30,00"). Nothing when either text is no number.
inline std::optional<QString> StockValueText(const QString& cost, const QString& stock) {
  const std::optional<Decimal> c = TextToNumber(cost);
  const std::optional<Decimal> s = TextToNumber(stock);
  if (!c || !s) return std::nullopt;
  try {
    return AmountText(StockValue(*c, *s));
  } catch (const DecimalError&) {
    return std::nullopt;
  }
}
}  // namespace ArticleFigures
