/*
 * Checks what the list windows share: the line order of ListLineLess and SortListItems, lines
 * composed by LineBuilder, pattern checks in RecordTemplate, the A–Z folded search and
 * ListPrintout to PDF. Each test gets a fresh TestEnv in init and drops it in cleanup. Printouts
 * are steered through env->ui (answers, inputAnswers, printAccepted, printCopies). They are judged
 * by the PDF files left in its print folder, read back with PdfLayoutText and pdfinfo.
 */
#include <QDir>
#include <QTest>

#include "common/ListPrintout.h"
#include "common/ListWindow.h"
#include "common/Printing.h"
#include "common/RecordTemplate.h"
#include "common/SearchWindow.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// The record layout that the line and pattern tests build their records from: two text fields of
// width 10 and one flag.
constexpr RecordField kPerson[] = {TextField("Nome", 10), TextField("Citta", 10), FlagField("Attivo")};
const RecordLayout& person() { return RecordLayout::of(kPerson); }

}  // namespace

// What every list shares: the order of its lines, the composed texts, the folded search and
// the printout of a list.
class ListMachinery : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Sorted by name, so a copy such as "job-1 (2).pdf" comes before "job-1.pdf" (a blank sorts
  // below a point); the lists in copies_data follow this order.
  QStringList pdfs() { return QDir(env->ui.printFolder).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

 private slots:
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() { env.reset(); }

  void order_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("less");
    QTest::newRow("letters folded") << "abc" << "ABD" << true;
    QTest::newRow("folded equal is not less") << "Abc" << "aBC" << false;
    QTest::newRow("prefix first") << "Ross" << "rossi" << true;
    // These rows agree with letters being compared as capitals: 'z' counts as 'Z', below '[' and
    // '_', while ASCII would put '[' below 'z'.
    QTest::newRow("bracket after letters") << "[" << "z" << false;
    QTest::newRow("underscore after letters") << "Z" << "_" << true;
    QTest::newRow("blank before letters") << "Ro ssi" << "Rossi" << true;
    QTest::newRow("digits before letters") << "9" << "a" << true;
    // Accented letters are not folded: 'à' stays above 'È' and '~' by its own code, so neither row
    // is less.
    QTest::newRow("accented after ascii") << QString::fromUtf16(u"è") << "~" << false;
    QTest::newRow("accented not folded") << QString::fromUtf16(u"à") << QString::fromUtf16(u"È") << false;
  }
  void order() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, less);
    QCOMPARE(ListLineLess(a, b), less);
  }

  void sortingKeepsFileOrderOfEqualLines() {
    // Folded, A2 and a4 are equal and keep file order, then b1, B3 and b5, and '_' sorts after
    // letters, giving 2, 4, 1, 3, 5, 6.
    std::vector<ListItem> items{{"b", 1}, {"A", 2}, {"B", 3}, {"a", 4}, {"b", 5}, {"_", 6}};
    SortListItems(items);
    QList<int> positions;
    for (const ListItem& i : items) positions << i.position;
    QCOMPARE(positions, (QList<int>{2, 4, 1, 3, 5, 6}));
  }

  void linePiecesArePaddedOrCut_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("citta");
    QTest::addColumn<QString>("line");
    // "Ugo Roma" is 8 characters, padded with two blanks to the width of 10; the "|" and "{Citta}"
    // pieces have no width and stand as built.
    QTest::newRow("padded") << "Ugo" << "Roma" << "Ugo Roma  |Roma";
    // "Massimiliano Bari" is cut to its first 10 characters.
    QTest::newRow("cut") << "Massimiliano" << "Bari" << "Massimilia|Bari";
    // Empty fields still keep the blank between them, padded to 10 blanks.
    QTest::newRow("empty fields keep the fixed texts") << "" << "" << QString(" ").repeated(10) + "|";
  }
  void linePiecesArePaddedOrCut() {
    QFETCH(QString, nome);
    QFETCH(QString, citta);
    QFETCH(QString, line);
    static constexpr LinePiece pieces[] = {{"{Nome} {Citta}", 10}, {"|"}, {"{Citta}"}};
    Record r(person());
    r.setText("Nome", nome);
    r.setText("Citta", citta);
    QCOMPARE(LineBuilder(person(), pieces).build(r), line);
  }

  void aPatternNamesOnlyFieldsTheRecordHas() {
    // Naming a field the layout lacks, or leaving a brace open, throws std::logic_error as the
    // pattern is built, before any record is used.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, RecordTemplate(person(), "{Cognome}"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, RecordTemplate(person(), "{Nome"));
    QVERIFY(RecordTemplate(person(), "{Nome}").soleField());
    // A pattern counts as a sole field only when nothing else stands beside it, not even one
    // blank.
    QVERIFY(!RecordTemplate(person(), "{Nome} ").soleField());
  }

  void foldedContains_data() {
    QTest::addColumn<QString>("haystack");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("found");
    QTest::newRow("capitals") << "Via ROMA" << "roma" << true;
    QTest::newRow("needle in capitals") << "via roma" << "ROMA" << true;
    // Only A to Z fold: 'ì' and 'Ì' differ, so the accented capital does not match.
    QTest::newRow("accents as typed") << QString::fromUtf16(u"Forlì") << QString::fromUtf16(u"FORLÌ") << false;
    QTest::newRow("trailing blank") << "Rossi" << "rossi " << false;
    // An empty needle matches nothing rather than everything.
    QTest::newRow("empty finds nothing") << "Rossi" << "" << false;
    QTest::newRow("longer than the text") << "Ro" << "Ros" << false;
  }
  void foldedContains() {
    QFETCH(QString, haystack);
    QFETCH(QString, needle);
    QFETCH(bool, found);
    QCOMPARE(ContainsFoldedAZ(haystack, needle), found);
  }

  // A list longer than a page: the title on page 1 only, the next pages one line longer (they
  // start at 2 steps instead of 3), the footer after the last line.
  void aLongListBreaksIntoPages() {
    QStringList lines;
    // Numbers padded to three digits keep text order equal to number order for the comparison at
    // the end.
    for (int i = 1; i <= 200; ++i) lines << QString("Riga %1 del elenco").arg(i, 3, 10, QChar('0'));
    // The single answer is the copies prompt's, so one copy is printed.
    env->ui.inputAnswers = {QString("1")};
    ListPrintout(nullptr, "Titolo della lista", lines);
    QCOMPARE(env->ui.messages.first().text, QString("Si vuole stampare il presente elenco?"));
    QCOMPARE(pdfs(), QStringList{"job-1.pdf"});
    // PdfLayoutText parts the pages with form feeds.
    const QStringList pages = PdfLayoutText(env->ui.printFolder + "/job-1.pdf").split('\f');
    QList<QStringList> pageLines;
    for (const QString& page : pages) {
      QStringList kept;
      for (const QString& l : page.split('\n'))
        if (!l.trimmed().isEmpty()) kept << l.trimmed();
      // Blank lines are trimmed away and empty pages dropped, so page sizes count text lines only.
      if (!kept.isEmpty()) pageLines << kept;
    }
    QVERIFY2(pageLines.size() >= 3, qPrintable(QString::number(pageLines.size())));
    QCOMPARE(pageLines[0].first(), QString("Titolo della lista"));
    QStringList printed;
    for (int p = 0; p < pageLines.size(); ++p)
      for (const QString& l : pageLines[p])
        if (l.startsWith("Riga")) printed << l;
    QCOMPARE(printed, lines);
    // The title line is left out, so this counts the rows of the first page.
    const qsizetype firstPage = pageLines[0].size() - 1;
    QCOMPARE(pageLines[1].size(), firstPage + 1);
    for (int p = 1; p < pageLines.size(); ++p) QVERIFY(!pageLines[p].contains("Titolo della lista"));
    QCOMPARE(pageLines.last().last(), QString("Stampa eseguita in data 12/12/2026 alle ore 10:30:00"));
    QCOMPARE(pageLines.last()[pageLines.last().size() - 2], lines.last());
    const QString info = ToolOutput("pdfinfo", {env->ui.printFolder + "/job-1.pdf"});
    // 595 x 842 points is A4 portrait.
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595 x 842 pts")), qPrintable(info));
  }

  // A closing line (a total) stands where the footer would, the footer two steps below it; when
  // the last page has no room for both, both go to a new page together.
  void aClosingLineKeepsTheFooterWithIt() {
    // Prints the given count of rows with an optional closing line and returns the trimmed,
    // non-empty lines of each page of the last file printed.
    auto pageTexts = [&](int lines, const QString& closing) {
      QStringList list;
      for (int i = 1; i <= lines; ++i) list << QString("Riga %1").arg(i, 3, 10, QChar('0'));
      ListPrintoutOptions options;
      options.closingLine = closing;
      env->ui.inputAnswers = {QString("1")};
      ListPrintout(nullptr, "Titolo", list, options);
      QList<QStringList> pages;
      for (const QString& page : PdfLayoutText(env->ui.printFiles.last()).split('\f')) {
        QStringList kept;
        for (const QString& l : page.split('\n'))
          if (!l.trimmed().isEmpty()) kept << l.trimmed();
        if (!kept.isEmpty()) pages << kept;
      }
      return pages;
    };
    // How many lines the first page holds.
    const int capacity = int(pageTexts(150, QString()).first().filter(QRegularExpression("^Riga")).size());
    const QString footer = "Stampa eseguita in data 12/12/2026 alle ore 10:30:00";

    // Three rows short leaves room for the closing line, a blank step and the footer on the same
    // page.
    QList<QStringList> pages = pageTexts(capacity - 3, "TOTALE: 5");
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].mid(pages[0].size() - 2), QStringList({"TOTALE: 5", footer}));

    // A full page has no room, so closing line and footer move to page 2 together.
    pages = pageTexts(capacity, "TOTALE: 5");
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0].last(), QString("Riga %1").arg(capacity, 3, 10, QChar('0')));
    QCOMPARE(pages[1], QStringList({"TOTALE: 5", footer}));
  }

  void landscapeWhenTheCallerAsks() {
    env->ui.inputAnswers = {QString("1")};
    ListPrintout(nullptr, "Titolo", {"una riga"}, true);
    const QString info = ToolOutput("pdfinfo", {env->ui.printFolder + "/job-1.pdf"});
    // Landscape swaps A4's sides to 842 x 595.
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+842 x 595 pts")), qPrintable(info));
  }

  void copies_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("three") << "3" << 0 << QStringList{"job-1 (2).pdf", "job-1 (3).pdf", "job-1.pdf"};
    QTest::newRow("three, left at two in the dialog") << "3" << 2 << QStringList{"job-1 (2).pdf", "job-1.pdf"};
    // Any non-digit makes the typed count one copy.
    QTest::newRow("not digits means one") << "2x" << 0 << QStringList{"job-1.pdf"};
    // A count past the int range prints nothing and shows the invalid-copies text instead.
    QTest::newRow("too large for an integer") << "99999999999" << 0 << QStringList{};
  }
  void copies() {
    QFETCH(QString, typed);
    QFETCH(int, dialog);
    QFETCH(QStringList, files);
    env->ui.inputAnswers = {typed};
    // Zero leaves the dialog's copies untouched; a value replaces the typed count, as the
    // three-left-at-two row shows.
    if (dialog) env->ui.printCopies = dialog;
    ListPrintout(nullptr, "Titolo", {"una riga"});
    QCOMPARE(pdfs(), files);
    if (files.isEmpty()) QCOMPARE(env->ui.lastText(), QString::fromUtf8(kInvalidCopiesText));
  }

  void nothingIsPrintedWhenTheUserStops_data() {
    QTest::addColumn<int>("step");
    QTest::newRow("no to the question") << 0;
    QTest::newRow("prompt cancelled") << 1;
    QTest::newRow("print dialog cancelled") << 2;
  }
  void nothingIsPrintedWhenTheUserStops() {
    QFETCH(int, step);
    // Step 0 refuses the first question, step 1 queues no copies answer, and step 2 answers the
    // prompt but cancels the print dialog.
    if (step == 0) env->ui.answers = {MessageAnswer::No};
    if (step == 2) env->ui.inputAnswers = {QString("1")};
    env->ui.printAccepted = step != 2;
    ListPrintout(nullptr, "Titolo", {"una riga"});
    QVERIFY(pdfs().isEmpty());
  }
};

VELONTRA_TEST(ListMachinery)
#include "tst_ListMachinery.moc"
