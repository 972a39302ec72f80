#include "bench/DocumentArchiveGenerator.h"

#include <QFile>
#include <random>
#include <stdexcept>

#include "common/NumberText.h"
#include "documents/DocumentRecord.h"

namespace {
const char* const kClients[] = {"Rossi Mario", "Bianchi S.r.l.", "Condominio Via Roma 12", "Verdi Luca",
                                "Neri Anna", "Gialli S.p.A.", "Esposito Giuseppe", "Romano Francesca",
                                "Colombo Impianti S.n.c.", "Ricci Paolo", "Marino Elena", "Greco Antonio"};
const char* const kTowns[] = {"Bologna", "Modena", "Parma", "Reggio Emilia", "Ferrara", "Imola", "Carpi"};
const char* const kRows[] = {"Manutenzione ordinaria caldaia", "Analisi fumi", "Sostituzione circolatore",
                             "Pulizia scambiatore", "Valvola termostatica", "Uscita tecnico", "Ore di manodopera"};
const int kYears[] = {2013, 2014, 2015};
}  // namespace

GeneratedDocuments GenerateDocumentArchive(const QString& path, int count, unsigned seed) {
  std::mt19937 rng(seed);
  auto pick = [&](const auto& list) { return list[rng() % std::size(list)]; };
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the archive");
  const RecordLayout& layout = RecordLayout::of(kDocumentRecord);
  GeneratedDocuments out;
  out.year = QStringLiteral("2014");
  for (int i = 0; i < count; ++i) {
    Record r(layout);
    r.setText("NumFatt", QString::number(i + 1));
    const int year = kYears[rng() % std::size(kYears)];
    const int month = int(rng() % 12) + 1;
    const bool dated = rng() % 50 != 0;
    if (dated) {
      // Now and then a date typed without its leading zeros, as the editor's check accepts.
      const int day = int(rng() % 28) + 1;
      r.setText("Data", rng() % 10 == 0 ? QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(year)
                                        : QStringLiteral("%1/%2/%3")
                                              .arg(day, 2, 10, QChar(u'0'))
                                              .arg(month, 2, 10, QChar(u'0'))
                                              .arg(year));
    }
    r.setText("Ditta", QStringLiteral("Termoidraulica Emiliana S.r.l."));
    r.setText("CittaDitta", QStringLiteral("Bologna"));
    r.setText("Cliente", QString::fromUtf8(pick(kClients)));
    r.setText("CittaCliente", QString::fromUtf8(pick(kTowns)));
    const int rows = int(rng() % 6) + 1;
    for (int row = 1; row <= rows; ++row) {
      r.setText(QStringLiteral("Quant") + RowSuffix(row), QString::number(rng() % 5 + 1));
      r.setText(QStringLiteral("Desc") + RowSuffix(row), QString::fromUtf8(pick(kRows)));
      r.setText(QStringLiteral("Prezzo") + RowSuffix(row), AmountText(Decimal::of(rng() % 50000 + 100, 2)));
    }
    // Figures as Save stores them: taxable and exempt parts to the cent, the total their sum
    // with the tax, never above 99999,99.
    const Decimal total = Decimal::of(rng() % 9999999 + 1, 2);
    const Decimal exempt = rng() % 4 == 0 ? total : Decimal();
    r.setText("TotEsente", AmountText(exempt));
    r.setText("TotFattura", AmountText(total));
    r.setText("PercIva", QStringLiteral("22"));
    r.setFlag("Saldata", rng() % 3 != 0);
    if (dated && QString::number(year) == out.year) out.sums[month - 1] = out.sums[month - 1] + total;
    if (file.write(r.bytes()) != r.bytes().size()) throw std::runtime_error("cannot write the archive");
  }
  if (!file.flush()) throw std::runtime_error("cannot write the archive");
  return out;
}
