/*
 * Tests of printing the income chart window. init writes the 2014 invoice archive, finds the
 * window by name, shows it, types 2014 and presses Apri, so each test starts on the bar chart.
 * print presses btnStampa; answers to the question, the copies prompt and the print dialog are set
 * in env->ui before calling it. Results are read back from the PDF files in the print folder, one
 * file per printed copy.
 */
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/Printing.h"
#include "common/WindowSet.h"
#include "stats/IncomeChartWindow.h"
#include "tests/stats/IncomeFixtures.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

// The printout of the chart on display: one landscape page per copy, each a job of its own.
class ChartPrintout : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  IncomeChartWindow* w = nullptr;

  // Sorting by name puts "job-1 (2).pdf" before "job-1.pdf", since a blank sorts before a dot.
  QStringList pdfs() const { return QDir(env->ui.printFolder).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
  void print() { QTest::mouseClick(w->control<QPushButton>("btnStampa"), Qt::LeftButton); }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    env->writeFile("2014.fat", Archive2014());
    // The cast relies on frmStatistiche being an IncomeChartWindow.
    w = static_cast<IncomeChartWindow*>(WindowSet::find("frmStatistiche"));
    ShowActive(w);
    w->control<QLineEdit>("txtAnno")->setText("2014");
    QTest::mouseClick(w->control<QPushButton>("btnApri"), Qt::LeftButton);
    // Lets the work started by Apri finish before the test begins.
    QApplication::processEvents();
  }
  void cleanup() { env.reset(); }

  void copies_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("two") << "2" << QStringList{"job-1 (2).pdf", "job-1.pdf"};
    // A leading blank before the digits is read as one copy, giving a single job.
    QTest::newRow("a blank before the digits means one") << " 2" << QStringList{"job-1.pdf"};
    // Zero copies produces no file.
    QTest::newRow("none") << "0" << QStringList{};
  }
  void copies() {
    QFETCH(QString, typed);
    QFETCH(QStringList, files);
    env->ui.inputAnswers = {typed};
    print();
    QCOMPARE(env->ui.messages.first().text, QString("Si vuole stampare il presente grafico statistico?"));
    QCOMPARE(env->ui.prompts, QStringList{"Copie:"});
    QCOMPARE(pdfs(), files);
  }

  void nothingIsPrinted_data() {
    QTest::addColumn<int>("step");
    QTest::newRow("no to the question") << 0;
    QTest::newRow("cancelled prompt") << 1;
    QTest::newRow("cancelled print dialog") << 2;
    QTest::newRow("copies too large for an integer") << 3;
  }
  void nothingIsPrinted() {
    QFETCH(int, step);
    if (step == 0) env->ui.answers = {MessageAnswer::No};
    // Step 1 queues no answer for the copies prompt; steps 2 and 3 answer it, step 3 with eleven
    // digits, beyond the int maximum of 2147483647.
    if (step >= 2) env->ui.inputAnswers = {step == 3 ? QString("99999999999") : QString("1")};
    // Only step 2 rejects the print dialog.
    env->ui.printAccepted = step != 2;
    print();
    QVERIFY(pdfs().isEmpty());
    // Answering No to the question stops before the copies prompt appears.
    if (step == 0) QVERIFY(env->ui.prompts.isEmpty());
    if (step == 3) QCOMPARE(env->ui.lastText(), QString::fromUtf8(kInvalidCopiesText));
  }

  // Each copy is one landscape A4 page holding the whole chart: title, legend and foot.
  void eachPageIsTheChartAsDisplayed() {
    env->ui.inputAnswers = {QString("2")};
    print();
    for (const QString& file : {QString("job-1.pdf"), QString("job-1 (2).pdf")}) {
      const QString path = env->ui.printFolder + "/" + file;
      QCOMPARE(PdfPageCount(path), 1);
      const QImage page = PdfPageImage(path, 20);
      // A4 landscape is 297 by 210 mm, so at 20 per inch the page is about 233.9 by 165.4 pixels;
      // a tolerance of 3 pixels absorbs rounding.
      QVERIFY2(qAbs(page.width() - 297 * 20 / 25.4) < 3 && qAbs(page.height() - 210 * 20 / 25.4) < 3,
               qPrintable(QString("%1 x %2").arg(page.width()).arg(page.height())));
      const QString text = PdfLayoutText(path).simplified();
      // "Marzo 301" is 100,40 + 200,20 = 300,60, rounded to the euro.
      for (const char* shown : {"Statistiche incassi annuali", "Incassi:", "Gennaio 122", "Marzo 301", "Aprile 12",
                                "Tutti gli importi sono arrotondati all'euro"})
        QVERIFY2(text.contains(QString::fromUtf8(shown)), qPrintable(text));
    }
  }

  // The page holds the view on display alone: the pie chosen after the bars keeps nothing of
  // them, and the bars chosen again are drawn once. The month names stand under the bars and in
  // the legend; a pie has them in its legend only.
  void thePageHoldsTheViewAlone_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("januaries");
    // With bars, each month name appears twice, under its bar and in the legend; a pie shows it
    // only in the legend.
    QTest::newRow("bars") << QStringList{} << 2;
    QTest::newRow("pie after the bars") << QStringList{"btnTorta"} << 1;
    QTest::newRow("bars after the pie") << QStringList{"btnTorta", "btnBarre"} << 2;
  }
  void thePageHoldsTheViewAlone() {
    QFETCH(QStringList, clicks);
    QFETCH(int, januaries);
    for (const QString& button : clicks) QTest::mouseClick(w->control<QPushButton>(button), Qt::LeftButton);
    env->ui.inputAnswers = {QString("1")};
    print();
    const QList<PdfWord> words = PdfWords(env->ui.printFolder + "/job-1.pdf");
    const auto count = [&](const QString& word) {
      return std::count_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == word; });
    };
    // count_if returns a difference type, cast to int to match the column type in QCOMPARE.
    QCOMPARE(int(count("Gennaio")), januaries);
    QCOMPARE(int(count("Dicembre")), januaries);
    QCOMPARE(int(count("Incassi:")), 1);
    QCOMPARE(int(count("Statistiche")), 1);
  }
};

VELONTRA_TEST(ChartPrintout)
#include "tst_ChartPrintout.moc"
