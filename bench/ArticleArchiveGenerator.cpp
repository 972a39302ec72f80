/*
 * Writes a synthetic article archive of fixed-layout records and returns the exact totals the
 * windows should show for it. A Mersenne Twister seeded with seed drives every choice in a fixed
 * order, so the same seed and count give the same draws. About one record in twenty is a blank
 * card with zero amounts. Each other record gets a random type, brand and supplier, plus amounts.
 * Its stored value text is added to the total and, when its type is the first of kTypes, to the
 * type total and count.
 */
#include "bench/ArticleArchiveGenerator.h"

#include <QFile>
#include <random>
#include <stdexcept>

#include "common/NumberText.h"
#include "warehouse/ArticleFigures.h"
#include "warehouse/ArticleRecord.h"

namespace {
const char* const kTypes[] = {
    "Caldaie murali", "Caldaie a terra",  "Bruciatori",        "Pompe di calore",   "Condizionatori",
    "Scaldabagni",    "Radiatori",        "Valvole termostatiche", "Termostati",    "Circolatori",
    "Vasi di espansione", "Canne fumarie", "Filtri e additivi", "Tubi multistrato", "Raccorderia",
    "Collettori",     "Pannelli solari",  "Bollitori",         "Ricambi caldaie",   "Servizi di manutenzione",
};
const char* const kBrands[] = {"Vaillant", "Riello",  "Baxi",      "Immergas", "Ariston",  "Viessmann", "Ferroli",
                               "Daikin",   "Grundfos", "Caleffi",  "Honeywell", "Wilo",    "Giacomini", "Beretta"};
const char* const kWords[] = {"condensazione", "alta efficienza", "modulante", "da incasso", "per esterno",
                              "silenziato", "con kit fumi", "a basso NOx", "inverter", "con display"};
const char* const kSuppliers[] = {"Idrotermica Emiliana S.r.l.", "Termoforniture Rossi", "Comet Ingrosso",
                                  "Thermo Center S.p.A.", "Idraulica Bianchi & C.", "Clima Distribuzione"};
const char* const kOrders[] = {"Ordine telefonico", "Portale del fornitore", "E-mail all'agente", "Fax"};
const char* const kNotes[] = {"Compatibile con i modelli precedenti.", "Verificare la disponibilità prima dell'ordine.",
                              "Prezzo soggetto a variazione trimestrale.", "Garanzia 2 anni.", ""};
}  // namespace

GeneratedArticles GenerateArticleArchive(const QString& path, int count, unsigned seed) {
  std::mt19937 rng(seed);
  // Each call uses one draw, so the order of the picks below fixes the whole output.
  auto pick = [&](const auto& list) { return list[rng() % std::size(list)]; };
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the archive");
  const RecordLayout& layout = RecordLayout::of(kArticleRecord);
  GeneratedArticles out;
  // The type whose totals are tracked is always the first entry of kTypes.
  out.type = QString::fromUtf8(kTypes[0]);
  for (int i = 0; i < count; ++i) {
    Record r(layout);
    // A blank card adds nothing to either total and uses only this one draw.
    if (rng() % 20 == 0) {  // a deleted article: the blank card
      r.setText("Codice", QStringLiteral("SCHEDA VUOTA"));
      for (const char* amount : {"Costo", "Valore", "Prezzo", "Prezzo_con_Iva"}) r.setText(amount, QStringLiteral("0,00"));
      for (const char* number : {"PercIva", "Giacenza", "Sottoscorta"}) r.setText(number, QStringLiteral("0"));
      r.setText("Note", QStringLiteral("Scheda disponibile per registrare nuovi dati."));
    } else {
      const QString type = QString::fromUtf8(pick(kTypes));
      const QString brand = QString::fromUtf8(pick(kBrands));
      // Code from the type's first three letters and the 1-based index padded to six digits: type
      // Radiatori at i = 41 gives RAD-000042.
      r.setText("Codice", type.left(3).toUpper() + QStringLiteral("-%1").arg(i + 1, 6, 10, QChar(u'0')));
      r.setText("Tipologia", type);
      r.setText("Marca", brand);
      // The model number lies from 100 to 999. For brand Baxi with 437, the model is BA437 or
      // BA437 Plus on the next draw.
      r.setText("Modello", brand.left(2).toUpper() + QString::number(100 + rng() % 900) + (rng() % 2 ? " Plus" : ""));
      r.setText("Descrizione", type + u' ' + QString::fromUtf8(pick(kWords)));
      if (rng() % 3 == 0) r.setText("Accessori", QStringLiteral("Kit raccordi e staffa di montaggio"));
      r.setText("Fornitore", QString::fromUtf8(pick(kSuppliers)));
      r.setText("Recapiti", QStringLiteral("Tel. 0%1 %2").arg(rng() % 90 + 10).arg(rng() % 9000000 + 1000000));
      // The day stays within 01 to 28, so every month is valid. Month 01 to 12, year 2020 to 2025.
      r.setText("Data", QStringLiteral("%1/%2/20%3").arg(rng() % 28 + 1, 2, 10, QChar(u'0')).arg(rng() % 12 + 1, 2, 10, QChar(u'0')).arg(rng() % 6 + 20));
      r.setText("Documento", QStringLiteral("Fattura n. %1").arg(rng() % 5000 + 1));
      r.setText("Ordine", QString::fromUtf8(pick(kOrders)));
      r.setText("Collocazione", QStringLiteral("Scaffale %1, ripiano %2").arg(rng() % 40 + 1).arg(rng() % 6 + 1));
      r.setText("Note", QString::fromUtf8(pick(kNotes)));
      // Amounts as Save stores them: the value and the price with VAT computed, two decimals.
      const Decimal cost = Decimal::of(50 + rng() % 250000, 2);
      // About one stock in 25 is negative, from -1 to -5; the rest are 0 to 59.
      const Decimal stock = Decimal::whole(rng() % 25 == 0 ? -long(rng() % 5 + 1) : long(rng() % 60));
      // Price is cost times 130 to 179 percent, with integer division dropping fractions of a
      // cent. Cost 100,00 (coefficient 10000) with factor 150 gives 15000, that is 150,00.
      const Decimal price = Decimal::of(cost.coefficient() * (130 + rng() % 50) / 100, 2);
      const Decimal rate = Decimal::whole(rng() % 4 == 0 ? 10 : 22);
      // The value is computed once, then both stored and summed, so the expected total comes from
      // the very text written.
      const QString value = AmountText(ArticleFigures::StockValue(cost, stock));
      r.setText("Costo", AmountText(cost));
      r.setText("Valore", value);
      r.setText("Prezzo", AmountText(price));
      r.setText("PercIva", NumberToText(rate));
      r.setText("Prezzo_con_Iva", AmountText(ArticleFigures::PriceWithVat(price, rate)));
      r.setText("Giacenza", NumberToText(stock));
      r.setText("Sottoscorta", QString::number(rng() % 10));
      // Summed from the stored text rather than from the Decimal, so the total equals what adding
      // up the archive's values gives.
      out.total = out.total + *TextToNumber(value);
      if (type == out.type) {
        out.typeTotal = out.typeTotal + *TextToNumber(value);
        ++out.typeCount;
      }
    }
    // A short write aborts the whole generation with an exception.
    if (file.write(r.bytes()) != r.bytes().size()) throw std::runtime_error("cannot write the archive");
  }
  if (!file.flush()) throw std::runtime_error("cannot write the archive");
  return out;
}
