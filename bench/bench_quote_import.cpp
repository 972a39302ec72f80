// Times the quote import's search on a synthetic quote archive of 100,000 quotes (484 MB) against
// the plain sequential read of the same file. Run: bench_quote_import [--quotes N] [benchmark
// options].
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "bench/BenchSupport.h"
#include "common/DataFolder.h"
#include "common/Fonts.h"
#include "documents/DocumentRecord.h"
#include "documents/TfrmImportaPreventivi.h"

namespace {
int gQuotes = 100000;
const char* const kYear = "2013";

const char* const kClients[] = {"Bianchi Luca",       "Rossi Mario",         "Condominio Via Verdi 12",
                                "Ferrari Anna",       "Esposito Giuseppe",   "Idrotermica Emiliana S.r.l.",
                                "Romano Francesca",   "Colombo Paolo",       "Ricci Giulia",
                                "Hotel Bellavista",   "Marino Stefano",      "Greco Chiara"};
const char* const kTowns[] = {"Milano", "Bologna", "Modena", "Parma", "Reggio Emilia", "Piacenza", "Ferrara"};
const char* const kWork[] = {"Sostituzione caldaia", "Manutenzione annuale", "Installazione climatizzatore",
                             "Pulizia canna fumaria", "Riparazione bruciatore", "Analisi fumi"};
const char* const kArticles[] = {"Caldaia a condensazione 24 kW", "Kit fumi coassiale", "Valvola termostatica",
                                 "Circolatore elettronico", "Manodopera", "Trasporto e smaltimento"};

// Quotes as the editor stores them: a company, a client, up to eight rows and their totals.
void GenerateQuoteArchive(const QString& path, int count) {
  std::mt19937 rng(20261212);
  auto pick = [&](const auto& list) { return QString::fromUtf8(list[rng() % std::size(list)]); };
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the archive");
  const RecordLayout& layout = RecordLayout::of(kDocumentRecord);
  for (int i = 0; i < count; ++i) {
    Record r(layout);
    r.setText("NumFatt", QString::number(i + 1));
    r.setText("Data", QStringLiteral("%1/%2/%3").arg(1 + int(rng() % 28), 2, 10, QChar('0')).arg(1 + int(rng() % 12), 2, 10, QChar('0')).arg(QLatin1String(kYear)));
    r.setText("Ditta", QStringLiteral("Termo Srl"));
    r.setText("Cliente", pick(kClients));
    r.setText("ViaCliente", QStringLiteral("Via Roma %1").arg(1 + int(rng() % 200)));
    r.setText("CittaCliente", pick(kTowns));
    if (rng() % 3 == 0) r.setText("IvaCliente", QStringLiteral("%1").arg(rng() % 100000000000ULL, 11, 10, QChar('0')));
    r.setText("Riferimenti", pick(kWork));
    r.setText("Pagamento", QStringLiteral("Bonifico bancario"));
    r.setText("PercIva", QStringLiteral("22"));
    const int rows = 1 + int(rng() % 8);
    long cents = 0;
    for (int row = 1; row <= kDocumentRows; ++row) {
      const QString nn = RowSuffix(row);
      const bool filled = row <= rows;
      const long price = filled ? 500 + long(rng() % 200000) : 0;
      cents += price;
      const QString money = QStringLiteral("%1,%2").arg(price / 100).arg(price % 100, 2, 10, QChar('0'));
      r.setText(QStringLiteral("Quant") + nn, filled ? QStringLiteral("1") : QString());
      r.setText(QStringLiteral("Desc") + nn, filled ? pick(kArticles) : QString());
      r.setText(QStringLiteral("Prezzo") + nn, filled ? money : QString());
      r.setText(QStringLiteral("Importo") + nn, filled ? money : QString());
      r.setFlag(QStringLiteral("Es") + nn, false);
    }
    r.setText("TotImponibile", QStringLiteral("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar('0')));
    r.setText("TotFattura", QStringLiteral("%1,%2").arg(cents * 122 / 10000).arg(cents * 122 / 100 % 100, 2, 10, QChar('0')));
    r.setFlag("Saldata", rng() % 2 == 0);
    if (file.write(r.bytes()) != r.bytes().size()) throw std::runtime_error("cannot write the archive");
  }
}

// The import as the user drives it: the year, then the criteria, then Cerca.
class Import : public TfrmImportaPreventivi {
 public:
  Import() : TfrmImportaPreventivi(nullptr) {
    control<QLineEdit>(QStringLiteral("txtAnno"))->setText(QString::fromLatin1(kYear));
    btnApriClick();
  }
  void run(const QString& client) {
    control<QLineEdit>(QStringLiteral("txtCliente"))->setText(client);
    btnCercaClick();
  }
};

void PlainRead(benchmark::State& state) {
  TimePlainRead(state, QString::fromLatin1(kYear) + QStringLiteral(".pre"), RecordLayout::of(kDocumentRecord).size());
}

void SearchOneCriterion(benchmark::State& state) {
  Import window;
  for (auto _ : state) window.run(QStringLiteral("rossi"));
  state.counters["lines"] = window.count();
}

void SearchNoCriterion(benchmark::State& state) {
  Import window;
  for (auto _ : state) window.run(QString());
  state.counters["lines"] = window.count();
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Fonts::loadApplicationFonts();
  BenchUi ui;
  UiServices::install(&ui);
  std::vector<char*> args = BenchArguments(argc, argv, "--quotes", gQuotes);
  QTemporaryDir dir;
  DataFolder::setPath(dir.path());
  std::printf("Generating %d quotes...\n", gQuotes);
  GenerateQuoteArchive(DataFolder::file(QString::fromLatin1(kYear) + QStringLiteral(".pre")), gQuotes);

  benchmark::RegisterBenchmark("PlainRead", PlainRead)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SearchOneCriterion", SearchOneCriterion)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SearchNoCriterion", SearchNoCriterion)->Unit(benchmark::kMillisecond);
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const double read = reporter.seconds["PlainRead"];
  std::printf("\n%d quotes (%.0f MB), plain read %.1f ms\n", gQuotes,
              QFileInfo(DataFolder::file(QString::fromLatin1(kYear) + QStringLiteral(".pre"))).size() / 1e6, read * 1000);
  PrintAgainstRead(reporter, "SearchOneCriterion", read, 5);
  PrintAgainstRead(reporter, "SearchNoCriterion", read, 5);
  return 0;
}
