/*
 * Builds a synthetic document archive by filling one Record per document from a seeded Mersenne
 * Twister and appending its bytes to a truncated file. While it writes, it sums the totals that
 * the archive's readers are expected to show. Every draw comes from the one generator in a fixed
 * order, so the same seed and count give the same bytes and the same sums. PrepareDocumentBench
 * reads the count from the command line, writes the archive into the data folder and keeps the
 * sums for the benchmark's checks.
 */
#include "bench/DocumentArchiveGenerator.h"

#include <QFile>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "bench/BenchSupport.h"
#include "common/DataFolder.h"
#include "common/NumberText.h"
#include "documents/DocumentRecord.h"

namespace {
const char* const kClients[] = {"Rossi Mario",       "Bianchi S.r.l.",          "Condominio Via Verdi 12",
                                "Ferrari Anna",      "Esposito Giuseppe",       "Idrotermica Emiliana S.r.l.",
                                "Romano Francesca",  "Colombo & Figli S.n.c.",  "Ricci Giulia",
                                "Hotel Bellavista",  "Marino Stefano",          "Greco Chiara"};
const char* const kTowns[] = {"Bologna", "Modena", "Parma", "Reggio Emilia", "Ferrara", "Imola", "Piacenza"};
// The last, empty entry leaves Riferimenti blank in about one document in six.
const char* const kReferences[] = {"Manutenzione ordinaria caldaia", "Sostituzione circolatore", "Analisi fumi",
                                   "Installazione climatizzatore",   "Pulizia canna fumaria",    ""};
const char* const kRows[] = {"Caldaia a condensazione 24 kW", "Kit fumi coassiale", "Valvola termostatica",
                             "Circolatore elettronico",       "Ore di manodopera",  "Trasporto e smaltimento"};
// Only documents dated in this year enter the sums in GeneratedDocuments.
const int kYear = 2014;
const int kMostRows = 8;
// One hundredth: multiplying by 22 and then by this gives 22 % exactly, before rounding.
const Decimal kHundredth = Decimal::of(1, 2);
}  // namespace

// Throws std::runtime_error if the file cannot be opened, written in full or flushed, so callers
// never get sums for a partial archive.
GeneratedDocuments GenerateDocumentArchive(const QString& path, int count, unsigned seed) {
  std::mt19937 rng(seed);
  // Picks one entry as rng() modulo the list's length, so each pick consumes one draw and shifts
  // every later one.
  auto pick = [&](const auto& list) { return QString::fromUtf8(list[rng() % std::size(list)]); };
  QFile file(path);
  // Truncate drops the records of any longer archive already at that path.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the archive");
  const RecordLayout& layout = RecordLayout::of(kDocumentRecord);
  GeneratedDocuments out;
  out.year = QString::number(kYear);
  for (int i = 0; i < count; ++i) {
    Record r(layout);
    // Numbers run from 1 in file order.
    r.setText("NumFatt", QString::number(i + 1));
    // Documents typed with last year's or next year's date stay in this year's archive.
    const int yearDraw = int(rng() % 100);
    // A draw of 0 to 89 gives kYear, 90 to 94 the year before and 95 to 99 the year after, so 90
    // %, 5 % and 5 %.
    const int year = yearDraw < 90 ? kYear : yearDraw < 95 ? kYear - 1 : kYear + 1;
    const int month = int(rng() % 12) + 1;
    // Days stop at 28, so every month accepts them.
    const int day = int(rng() % 28) + 1;
    // The year, month and day are drawn even for undated documents, so the draws that follow stay
    // in the same order.
    const bool dated = rng() % 50 != 0;
    // When dated, one in ten is written as 5/3/2014 and the rest as 05/03/2014.
    if (dated)
      // Now and then a date typed without its leading zeros, as the editor's check accepts.
      r.setText("Data", rng() % 10 == 0 ? QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(year)
                                        : QStringLiteral("%1/%2/%3")
                                              .arg(day, 2, 10, QChar(u'0'))
                                              .arg(month, 2, 10, QChar(u'0'))
                                              .arg(year));
    r.setText("Ditta", QStringLiteral("Termoidraulica Emiliana S.r.l."));
    r.setText("CittaDitta", QStringLiteral("Bologna"));
    r.setText("Cliente", pick(kClients));
    r.setText("ViaCliente", QStringLiteral("Via Roma %1").arg(1 + int(rng() % 200)));
    r.setText("CittaCliente", pick(kTowns));
    // One client in three gets an 11-digit VAT number, zero-padded: a draw of 123456 gives
    // 00000123456.
    if (rng() % 3 == 0) r.setText("IvaCliente", QStringLiteral("%1").arg(rng() % 100000000000ULL, 11, 10, QChar(u'0')));
    r.setText("Riferimenti", pick(kReferences));
    r.setText("Pagamento", QStringLiteral("Bonifico bancario"));
    r.setText("PercIva", QStringLiteral("22"));

    // Rows and totals as Save computes them: quantity times price, exempt rows apart, the tax on
    // the taxable part to the cent; at most 8 rows of 5 x 1500,00, so the total stays below 99999,99.
    const int rows = int(rng() % kMostRows) + 1;
    Decimal taxable, exempt;
    for (int row = 1; row <= rows; ++row) {
      // Quantities run from 1 to 5. Prices run from 100 to 150099 hundredths, so a draw of 12345
      // gives 123,45.
      const Decimal quantity = Decimal::whole(int(rng() % 5) + 1);
      const Decimal price = Decimal::of(int(rng() % 150000) + 100, 2);
      const Decimal amount = quantity * price;
      // One row in ten is exempt, and its amount goes to exempt instead of taxable.
      const bool exemptRow = rng() % 10 == 0;
      (exemptRow ? exempt : taxable) = (exemptRow ? exempt : taxable) + amount;
      r.setText(QStringLiteral("Quant") + RowSuffix(row), NumberToText(quantity));
      r.setText(QStringLiteral("Desc") + RowSuffix(row), pick(kRows));
      r.setText(QStringLiteral("Prezzo") + RowSuffix(row), AmountText(price));
      r.setText(QStringLiteral("Importo") + RowSuffix(row), AmountText(amount));
      r.setFlag(QStringLiteral("Es") + RowSuffix(row), exemptRow);
    }
    // For example, taxable 100,05 gives 22,011, which is rounded to 22,01.
    const Decimal tax = RoundToDecimals(taxable * Decimal::whole(22) * kHundredth, 2);
    // Kept in the same order as GeneratedDocuments::totals, so the loop below can add them by
    // index.
    const Decimal amounts[] = {taxable, tax, exempt, taxable + tax + exempt};
    r.setText("TotImponibile", AmountText(taxable));
    r.setText("TotImposta", AmountText(tax));
    r.setText("TotIva", AmountText(taxable + tax));
    r.setText("TotEsente", AmountText(exempt));
    r.setText("TotFattura", AmountText(amounts[3]));
    // Two documents in three are marked paid.
    r.setFlag("Saldata", rng() % 3 != 0);
    // Undated documents and documents dated in another year stay in the file but are left out of
    // every sum.
    if (dated && year == kYear) {
      out.monthly[month - 1] = out.monthly[month - 1] + amounts[3];
      for (std::size_t t = 0; t < out.totals.size(); ++t) out.totals[t] = out.totals[t] + amounts[t];
    }
    if (file.write(r.bytes()) != r.bytes().size()) throw std::runtime_error("cannot write the archive");
  }
  if (!file.flush()) throw std::runtime_error("cannot write the archive");
  return out;
}

// BenchArguments reads the number after option into bench.count, which stays at 100000 without it.
// The default seed gives every run the same archive.
DocumentBench PrepareDocumentBench(int argc, char** argv, const char* option, const char* what, const QString& archive) {
  DocumentBench bench;
  bench.args = BenchArguments(argc, argv, option, bench.count);
  std::printf("Generating %d %s...\n", bench.count, what);
  bench.generated = GenerateDocumentArchive(DataFolder::file(archive), bench.count);
  return bench;
}
