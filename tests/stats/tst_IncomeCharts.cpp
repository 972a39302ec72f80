#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/Errors.h"
#include "common/WindowSet.h"
#include "stats/IncomeChartView.h"
#include "stats/IncomeChartWindow.h"
#include "tests/stats/IncomeFixtures.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
const QStringList kMonthLabels{"memGennaio", "memFebbraio", "memMarzo",    "memAprile",  "memMaggio",   "memGiugno",
                               "memLuglio",  "memAgosto",   "memSettembre", "memOttobre", "memNovembre", "memDicembre"};
const QString kYearWarning = QString::fromUtf8("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
}  // namespace

class IncomeCharts : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  static IncomeChartWindow* window(const QString& name) {
    return static_cast<IncomeChartWindow*>(WindowSet::find(name));
  }
  static IncomeChartWindow* invoices() { return window("frmStatistiche"); }
  static IncomeChartWindow* receipts() { return window("frmStatisticheRic"); }

  // Shows the window as the statistics menu does, types the year and presses Apri.
  static IncomeChartWindow* open(IncomeChartWindow* w, const QString& year) {
    ShowActive(w);
    auto* field = w->control<QLineEdit>("txtAnno");
    field->clear();
    field->insert(year);  // as a paste would: no key filter
    QTest::mouseClick(w->control<QPushButton>("btnApri"), Qt::LeftButton);
    QApplication::processEvents();
    return w;
  }
  static QStringList months(IncomeChartWindow* w) {
    QStringList out;
    for (const QString& m : kMonthLabels) out << w->control<QLabel>(m)->text();
    return out;
  }
  static bool onChart(IncomeChartWindow* w) {
    return w->control("panContainer")->isVisible() && !w->control("panAvvio")->isVisible();
  }
  static void click(IncomeChartWindow* w, const char* button) {
    QTest::mouseClick(w->control<QPushButton>(button), Qt::LeftButton);
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  void invoicesOf2014() {
    env->writeFile("2014.fat", Archive2014());
    IncomeChartWindow* w = open(invoices(), "2014");
    QVERIFY(onChart(w));
    QCOMPARE(months(w), (QStringList{"122", "0", "301", "12", "0", "0", "0", "0", "0", "0", "0", "0"}));
    QCOMPARE(w->control<QLabel>("lblTitolo")->text(),
             QString("Rappresentazione grafica delle fatture emesse nell'anno 2014."));
    QCOMPARE(w->control<QLabel>("lblFile")->text(), env->path("2014.fat"));
    QCOMPARE(w->chart()->legendTexts(),
             (QStringList{"Incassi:", "Gennaio 122", "Febbraio 0", "Marzo 301", "Aprile 12", "Maggio 0", "Giugno 0",
                          "Luglio 0", "Agosto 0", "Settembre 0", "Ottobre 0", "Novembre 0", "Dicembre 0"}));
    // A mark over every bar, nought included.
    QCOMPARE(w->chart()->markTexts(), months(w));
    QVERIFY(env->ui.messages.isEmpty());
  }

  // Each window reads its own archive only: the same file as receipts gives the same chart in
  // the receipt window, and nothing in the invoice window.
  void eachWindowReadsItsOwnArchive() {
    env->writeFile("2014.ric", Archive2014());
    IncomeChartWindow* r = open(receipts(), "2014");
    QCOMPARE(months(r), (QStringList{"122", "0", "301", "12", "0", "0", "0", "0", "0", "0", "0", "0"}));
    QCOMPARE(r->control<QLabel>("lblTitolo")->text(),
             QString("Rappresentazione grafica delle ricevute emesse nell'anno 2014."));
    QCOMPARE(r->windowTitle(), QString(" Velontra Pro - Statistiche ricevute emesse"));
    r->close();
    IncomeChartWindow* i = open(invoices(), "2014");
    QCOMPARE(months(i), QStringList(12, "0"));
    QVERIFY(onChart(i));
    QCOMPARE(env->readFile("2014.fat").size(), 0);  // created empty
    QCOMPARE(env->readFile("2014.ric"), Archive2014());
  }

  void yearsThatAreNotFourDigits_data() {
    QTest::addColumn<QString>("year");
    QTest::newRow("three digits") << "201";
    QTest::newRow("a pasted path") << "../x";
    QTest::newRow("a letter") << "20a4";
    QTest::newRow("blanks around") << " 2014";
  }
  void yearsThatAreNotFourDigits() {
    QFETCH(QString, year);
    const auto files = [this] { return QDir(env->path("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); };
    const QStringList before = files();
    IncomeChartWindow* w = open(invoices(), year);
    QCOMPARE(env->ui.lastText(), kYearWarning);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QVERIFY(!onChart(w));
    QCOMPARE(w->control<QLabel>("lblFile")->text(), QString());
    QCOMPARE(files(), before);
    QCOMPARE(QApplication::focusWidget(), w->control("txtAnno"));
  }

  // 0,12 + 1,18 + 0,20 in June makes 2; July's -3 and the months of nothing get no slice.
  void roundedMonthsAndThePie() {
    env->writeFile("2013.fat", Archive2013());
    IncomeChartWindow* w = open(invoices(), "2013");
    QCOMPARE(months(w), (QStringList{"0", "1", "0", "0", "2", "2", "-3", "0", "0", "0", "0", "0"}));
    click(w, "btnTorta");
    QCOMPARE(w->chart()->kind(), IncomeChartView::Kind::Pie);
    QCOMPARE(w->chart()->sliceTexts(), (QStringList{"1", "2", "2"}));
    QCOMPARE(w->chart()->sliceColours(),
             (QList<QColor>{QColor(0x00, 0x00, 0xFF), QColor(0xC0, 0xDC, 0xC0), QColor(0xFF, 0xFF, 0x00)}));
    QVERIFY(w->chart()->markTexts().isEmpty());
    QCOMPARE(w->chart()->legendTexts().at(7), QString("Luglio -3"));
    // Back to bars: the same twelve points.
    click(w, "btnBarre");
    QCOMPARE(w->chart()->markTexts(), months(w));
    QVERIFY(w->chart()->sliceTexts().isEmpty());
  }

  void aYearOfNothingHasNoPie() {
    IncomeChartWindow* w = open(invoices(), "2012");
    click(w, "btnTorta");
    QVERIFY(w->chart()->sliceTexts().isEmpty());
    QCOMPARE(w->chart()->legendTexts().size(), 13);
  }

  // The kind chosen belongs to its window for the run; each show starts from the year panel.
  void theChosenKindStaysWithItsWindow() {
    env->writeFile("2014.fat", Archive2014());
    env->writeFile("2014.ric", Archive2014());
    IncomeChartWindow* w = open(invoices(), "2014");
    click(w, "btnTorta");
    w->close();
    QVERIFY(WindowSet::find("frmAvvio")->isVisible());
    QVERIFY(!w->isVisible());
    ShowActive(w);
    QVERIFY(!onChart(w));
    QVERIFY(!w->chart()->hasPoints());
    QCOMPARE(w->control<QLineEdit>("txtAnno")->text(), QString("2026"));
    open(w, "2014");
    QCOMPARE(w->chart()->kind(), IncomeChartView::Kind::Pie);
    QCOMPARE(w->chart()->sliceTexts(), (QStringList{"122", "301", "12"}));
    w->close();
    IncomeChartWindow* r = open(receipts(), "2014");
    QCOMPARE(r->chart()->kind(), IncomeChartView::Kind::Bars);
    QCOMPARE(r->chart()->markTexts().size(), 12);
  }

  void anArchiveThatCannotBeReadShowsNoChart() {
    QDir(env->path("")).mkdir("2014.fat");
    IncomeChartWindow* w = open(invoices(), "2014");
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QVERIFY(!onChart(w));
    QVERIFY(!w->chart()->hasPoints());
  }

  void totalsThatAreNoNumberAreLeftOutAndCounted() {
    env->writeFile("2014.fat", Archive2014() + Dated("5/3/2014", "1,00") + Dated("06/03/2014", "abc"));
    IncomeChartWindow* w = open(invoices(), "2014");
    QVERIFY(onChart(w));
    QCOMPARE(w->control<QLabel>("memMarzo")->text(), QString("302"));
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("Attenzione: 1 schede non sono state considerate perché "
                                                   "contengono valori non numerici."));
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
  }

  // Each bar and slice in its month's colour.
  void theMonthsColoursAreDrawn() {
    env->writeFile("2014.fat", Archive2014());
    IncomeChartWindow* w = open(invoices(), "2014");
    auto has = [](const QImage& image, QRgb colour) {
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (image.pixel(x, y) == colour) return true;
      return false;
    };
    for (IncomeChartView::Kind kind : {IncomeChartView::Kind::Bars, IncomeChartView::Kind::Pie}) {
      w->chart()->setKind(kind);
      const QImage image = w->chart()->image(QSize(955, 528));
      QVERIFY(has(image, 0xFFFF0000));   // January
      QVERIFY(has(image, 0xFFFF00FF));   // April
      QVERIFY(has(image, 0xFFD04498));   // the title
    }
  }

  void hintsAndHelp() {
    env->writeFile("2014.fat", Archive2014());
    IncomeChartWindow* w = open(invoices(), "2014");
    auto* info = w->control<QLabel>("panInfo");
    QCOMPARE(info->text(), QString("Grafico statistico delle vendite annuali."));
    QTest::mouseMove(w->control("btnTorta"));
    QTRY_COMPARE(info->text(),
                 QString("Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."));
    QTest::mouseMove(w->control("btnStampa"));
    QTRY_COMPARE(info->text(), QString("Stampa il grafico corrente."));
    QString title, text;
    env->ui.modalHandlers << [&](QDialog* d) {
      title = d->findChild<QLabel*>("lblTitolo")->text();
      text = d->findChild<QPlainTextEdit*>("txtGuida")->toPlainText();
    };
    QTest::mouseClick(w->control("cmdGuida"), Qt::LeftButton);
    QCOMPARE(title, QString("Applicazione Statistiche Incassi."));
    const QStringList paragraphs = text.split("\n\n");
    QCOMPARE(paragraphs.size(), 4);
    QVERIFY(paragraphs[1].endsWith("A questo punto, facendo clic sul pulsante Apri, si avrà accesso ad una nuova "
                                   "finestra in cui compare il grafico statistico degli incassi."));
    QVERIFY(paragraphs[2].contains("Più la barra è alta, più le entrate sono maggiori."));
    QVERIFY(paragraphs[2].contains("posizionato in basso. Per tornare"));
  }

  void closingReturnsToTheMainMenu_data() {
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("Esci") << false;
    QTest::newRow("Alt+F4") << true;
  }
  void closingReturnsToTheMainMenu() {
    QFETCH(bool, windowManager);
    IncomeChartWindow* w = open(invoices(), "2014");
    if (windowManager)
      w->close();
    else
      click(w, "btnEsci");
    QVERIFY(!w->isVisible());
    QVERIFY(WindowSet::find("frmAvvio")->isVisible());
  }
};

VELONTRA_TEST(IncomeCharts)
#include "tst_IncomeCharts.moc"
