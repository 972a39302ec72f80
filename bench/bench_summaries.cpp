// Times the annual summary of a synthetic receipt archive of 100,000 documents (484 MB) against
// the plain sequential read of the same file, and checks its four totals against the generator's
// exact sums. Run: bench_summaries [--documents N] [benchmark options].
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "bench/BenchSupport.h"
#include "common/Controls.h"
#include "common/DataFolder.h"
#include "common/Fonts.h"
#include "common/NumberText.h"
#include "documents/DocumentRecord.h"
#include "documents/receipts/TfrmRiepAnnualeRic.h"

namespace {
int gDocuments = 100000;
const QString kArchive = QStringLiteral("2014.ric");
Decimal gExpected[DocumentSummary::kTotals];
QStringList gShown;

const char* const kClients[] = {"Rossi Mario", "Bianchi S.r.l.", "Condominio Via Verdi 12", "Ferrari Giuseppe",
                                "Esposito Anna", "Idrotermica Emiliana S.r.l.", "Romano Luca", "Colombo & Figli S.n.c.",
                                "Ricci Francesca", "Hotel Bellavista"};
const char* const kReferences[] = {"Manutenzione ordinaria caldaia", "Sostituzione circolatore", "Analisi fumi",
                                   "Installazione condizionatore", "Pulizia bruciatore", ""};

// Receipts of three years stored in this year's archive, as users keep them: mostly 2014, some
// typed with last year's or next year's date, 2 % without a date; amounts as Save stores them.
void Generate(const QString& path, int count) {
  std::mt19937 rng(20261212);
  auto pick = [&](const auto& list) { return QString::fromUtf8(list[rng() % std::size(list)]); };
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the archive");
  const RecordLayout& layout = RecordLayout::of(kDocumentRecord);
  for (int i = 0; i < count; ++i) {
    Record r(layout);
    const int yearDraw = int(rng() % 100);
    const int year = yearDraw < 90 ? 2014 : yearDraw < 95 ? 2013 : 2015;
    const bool dated = rng() % 50 != 0;
    r.setText("NumFatt", QString::number(i + 1));
    if (dated)
      r.setText("Data", QStringLiteral("%1/%2/%3")
                            .arg(rng() % 28 + 1, 2, 10, QChar(u'0'))
                            .arg(rng() % 12 + 1, 2, 10, QChar(u'0'))
                            .arg(year));
    r.setText("Cliente", pick(kClients));
    r.setText("IvaCliente", QStringLiteral("%1").arg(rng() % 100000000000ULL, 11, 10, QChar(u'0')));
    r.setText("Riferimenti", pick(kReferences));
    const Decimal taxable = Decimal::of(rng() % 5000000, 2);
    const Decimal tax = RoundToDecimals(taxable * Decimal::whole(22) * Decimal::of(1, 2), 2);
    const Decimal exempt = rng() % 5 == 0 ? Decimal::of(rng() % 2000000, 2) : Decimal();
    const Decimal amounts[] = {taxable, tax, exempt, taxable + tax + exempt};
    r.setText("TotImponibile", AmountText(taxable));
    r.setText("PercIva", QStringLiteral("22"));
    r.setText("TotImposta", AmountText(tax));
    r.setText("TotIva", AmountText(taxable + tax));
    r.setText("TotEsente", AmountText(exempt));
    r.setText("TotFattura", AmountText(amounts[3]));
    r.setFlag("Saldata", rng() % 3 != 0);
    if (dated && year == 2014)
      for (int t = 0; t < DocumentSummary::kTotals; ++t) gExpected[t] = gExpected[t] + amounts[t];
    if (file.write(r.bytes()) != r.bytes().size()) throw std::runtime_error("cannot write the archive");
  }
  if (!file.flush()) throw std::runtime_error("cannot write the archive");
}

void PlainRead(benchmark::State& state) { TimePlainRead(state, kArchive, RecordLayout::of(kDocumentRecord).size()); }

// The receipt editor the summary reads its archive and year from.
QWidget* gEditor = nullptr;

void AnnualSummary(benchmark::State& state) {
  int lines = 0;
  for (auto _ : state) {
    TfrmRiepAnnualeRic window(gEditor);
    window.show();  // lists and sums the year
    lines = window.count();
    gShown.clear();
    for (const char* name : {"lblTotImponibile", "lblTotImposta", "lblTotEsente", "lblTotale"})
      gShown << window.control<QLabel>(QString::fromLatin1(name))->text();
    window.close();
  }
  state.counters["lines"] = lines;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Fonts::loadApplicationFonts();
  BenchUi ui;
  UiServices::install(&ui);
  std::vector<char*> args = BenchArguments(argc, argv, "--documents", gDocuments);
  QTemporaryDir dir;
  DataFolder::setPath(dir.path());
  std::printf("Generating %d receipts...\n", gDocuments);
  Generate(DataFolder::file(kArchive), gDocuments);
  QWidget editor;
  MakeHiddenLabel(&editor, QStringLiteral("lblFile"))->setText(DataFolder::file(kArchive));
  auto* year = new QLineEdit(QStringLiteral("2014"), &editor);
  year->setObjectName(QStringLiteral("txtAnno"));
  gEditor = &editor;

  benchmark::RegisterBenchmark("PlainRead", PlainRead)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("AnnualSummary", AnnualSummary)->Unit(benchmark::kMillisecond);
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const double read = reporter.seconds["PlainRead"];
  std::printf("\n%d receipts (%.0f MB), plain read %.1f ms\n", gDocuments,
              QFileInfo(DataFolder::file(kArchive)).size() / 1e6, read * 1000);
  PrintAgainstRead(reporter, "AnnualSummary", read, 4);
  bool equal = gShown.size() == DocumentSummary::kTotals;
  const char* const captions[] = {"Imponibile", "Imposta", "Esente", "TOTALE"};
  for (int t = 0; t < DocumentSummary::kTotals && equal; ++t) {
    const QString expected = EuroTotalText(gExpected[t]);
    const bool same = gShown[t] == expected;
    std::printf("%-20s %s, generator %s: %s\n", captions[t], qPrintable(gShown[t]), qPrintable(expected),
                same ? "equal" : "DIFFERENT");
    equal = equal && same;
  }
  return equal ? 0 : 1;
}
