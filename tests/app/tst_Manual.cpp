#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "app/Manual.h"
#include "common/FileFaults.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// The manual's words as one line: the pages' feet and breaks gone, every run of blanks one blank,
// so that a paragraph reads whole wherever its lines and pages were broken.
QString ManualWords(const QString& pdf) {
  QStringList kept;
  static const QRegularExpression foot(QStringLiteral("Velontra Pro - Guida all'utilizzo del software\\s+Pagina \\d+ di \\d+"));
  for (QString line : PdfLayoutText(pdf).split(u'\n')) {
    line.remove(u'\f');
    if (!foot.match(line).hasMatch()) kept << line;
  }
  return kept.join(u' ').simplified();
}

// The manual's words with their boxes, the pages' feet left out: each page ends in its foot, one
// line of words.
QList<PdfWord> BodyWords(const QString& pdf) {
  QList<PdfWord> words = PdfWords(pdf);
  for (qsizetype i = words.size() - 1; i >= 0;) {
    const PdfWord last = words[i];
    while (i >= 0 && words[i].page == last.page && words[i].y == last.y) words.removeAt(i--);
    while (i >= 0 && words[i].page == last.page) --i;
  }
  return words;
}

// The index of the first of `wanted` words standing in a row among the manual's, from `from` on;
// -1 when they do not.
qsizetype WordsAt(const QList<PdfWord>& words, const QStringList& wanted, qsizetype from = 0) {
  for (qsizetype i = from; i + wanted.size() <= words.size(); ++i) {
    qsizetype k = 0;
    while (k < wanted.size() && words[i + k].text == wanted[k]) ++k;
    if (k == wanted.size()) return i;
  }
  return -1;
}

// A paragraph's place among the manual's words, from `from` on: its first word and its last.
struct ParagraphWords {
  qsizetype first = -1, last = -1;
};
ParagraphWords Place(const QList<PdfWord>& words, const QString& paragraph, qsizetype from) {
  const QStringList all = paragraph.split(u' ', Qt::SkipEmptyParts);
  const qsizetype n = qMin<qsizetype>(6, all.size());
  const qsizetype first = WordsAt(words, all.mid(0, n), from);
  if (first < 0) return {};
  const qsizetype end = WordsAt(words, all.mid(all.size() - n), first);
  return {first, end < 0 ? -1 : end + n - 1};
}

// The room between two paragraphs that follow each other on one page, in points; -1 across pages.
double RoomBetween(const QList<PdfWord>& words, const ParagraphWords& upper, const ParagraphWords& lower) {
  const PdfWord& end = words[upper.last];
  const PdfWord& start = words[lower.first];
  return end.page == start.page ? start.y - end.bottom : -1;
}

HelpTopic TopicAt(const QString& place) {
  const QStringList parts = place.split(u' ');
  return LoadHelpTopic(":/help/" + parts[0], parts[1]);
}

// Every topic of every help text the program carries.
QList<HelpTopic> ResourceTopics() {
  QList<HelpTopic> topics;
  static const QRegularExpression header(QStringLiteral("^\\[(\\w+)\\]"), QRegularExpression::MultilineOption);
  for (const QString& name : QDir(QStringLiteral(":/help")).entryList(QDir::Files)) {
    QFile file(QStringLiteral(":/help/") + name);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(file.readAll());
    for (auto it = header.globalMatch(text); it.hasNext();)
      topics << LoadHelpTopic(file.fileName(), it.next().captured(1));
  }
  return topics;
}
}  // namespace

// The manual Guida.pdf that the help windows' link opens: written at start-up when missing and
// only then, made of every help window's title and text in the order of the main menu.
class Manual : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

 private slots:
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() {
    FileFaults::clear();
    env.reset();
  }

  void writtenOnlyWhenMissing() {
    QVERIFY(!env->exists("Guida.pdf"));
    PlaceManualIfMissing();
    QVERIFY(env->readFile("Guida.pdf").startsWith("%PDF"));
    env->writeFile("Guida.pdf", "the user's own manual");
    PlaceManualIfMissing();
    QCOMPARE(env->readFile("Guida.pdf"), QByteArray("the user's own manual"));
  }

  // A manual that cannot be written leaves nothing behind, so the next start writes it whole.
  void aFailedWriteLeavesNoPartialFile_data() {
    QTest::addColumn<int>("op");
    QTest::newRow("write") << int(FileOp::Write);
    QTest::newRow("flush") << int(FileOp::Flush);
    QTest::newRow("rename") << int(FileOp::Rename);
  }
  void aFailedWriteLeavesNoPartialFile() {
    QFETCH(int, op);
    FileFaults::fail("Guida.pdf", FileOp(op));
    PlaceManualIfMissing();
    QCOMPARE(QDir(env->dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    FileFaults::clear();
    PlaceManualIfMissing();
    QVERIFY(env->readFile("Guida.pdf").startsWith("%PDF"));
  }

  // Every topic of every help text, and every window's own help, is in the manual with its title
  // and all its paragraphs, in the order of the main menu, on A4 pages.
  void holdsEveryHelpWindowInMenuOrder() {
    PlaceManualIfMissing();
    const QString pdf = env->path("Guida.pdf");
    const QString words = ManualWords(pdf);
    QVERIFY2(words.startsWith("Velontra Pro Guida all'utilizzo del software"), qPrintable(words.left(80)));

    const std::vector<HelpTopic> manual = ManualTopics();
    qsizetype at = 0;
    QStringList headings;
    for (const HelpTopic& topic : manual) {
      // A title that stands already holds this text too.
      if (!headings.contains(topic.title)) {
        headings << topic.title;
        const qsizetype title = words.indexOf(topic.title, at);
        QVERIFY2(title >= at, qPrintable(topic.title));
        at = title + topic.title.size();
      }
      for (const QString& paragraph : topic.paragraphs)
        QVERIFY2(words.contains(paragraph.simplified()), qPrintable(paragraph));
    }
    // A topic's text may stand under the title of the window that shows it: the report exports
    // show theirs under each type's own title.
    for (const HelpTopic& topic : ResourceTopics()) {
      const bool inManual = std::any_of(manual.begin(), manual.end(), [&](const HelpTopic& t) {
        return t.paragraphs == topic.paragraphs;
      });
      QVERIFY2(inManual, qPrintable(topic.title));
    }
    // The help windows whose text the program builds itself.
    QStringList titles;
    for (const HelpTopic& t : manual) titles << t.title;
    for (const char* t :
         {"Esportazione archivio Allegati II in Microsoft Excel.", "Esportazione archivio Allegati III in Microsoft Excel.",
          "Esportazione archivio Allegati IV in Microsoft Excel.", "Esportazione archivio Allegati V in Microsoft Excel.",
          "Esportazione archivio preventivi in Microsoft Excel.", "Esportazione archivio ricevute in Microsoft Excel.",
          "Esportazione archivio fatture in Microsoft Excel."})
      QVERIFY2(titles.contains(QString::fromUtf8(t)), t);
    // The main menu's own help, then its sections from left to right and top to bottom.
    QStringList sections;
    for (const QString& t : titles)
      if (t.startsWith("Uno sguardo") || t.startsWith("Applicazione") || t.startsWith("Archivio Impianti") ||
          t.startsWith("Visualizzazione inventario") || t.startsWith("Schede di Lavoro") || t.startsWith("Emissione"))
        if (sections.isEmpty() || sections.last() != t) sections << t;
    QCOMPARE(sections, (QStringList{"Uno sguardo a Velontra Pro.", "Applicazione Anagrafica Clienti.",
                                    "Archivio Impianti Termici.", "Applicazione Scadenzario Manutenzioni.",
                                    "Applicazione Magazzino Articoli.", "Visualizzazione inventario merce.",
                                    "Schede di Lavoro.", "Emissione preventivi, ricevute e fatture.",
                                    "Applicazione Statistiche Incassi."}));

    QVERIFY(PdfPageCount(pdf) > 5);
    QVERIFY(ToolOutput("pdfinfo", {pdf}).contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")));
  }

  // Help windows that share a title (a menu's and its section's) share one heading, at the first
  // one's place in the menu's order: under it the first text, a blank line, then the second.
  void aSharedTitleIsOneHeading_data() {
    QTest::addColumn<QString>("menu");     // the first window's topic: help text and key
    QTest::addColumn<QString>("section");  // the second's
    QTest::newRow("impianti") << "app.txt impianti" << "plants.txt impianti";
    QTest::newRow("schede di lavoro") << "app.txt lavoro" << "reports.txt schede";
    QTest::newRow("statistiche") << "app.txt statistiche" << "stats.txt statistiche";
  }
  void aSharedTitleIsOneHeading() {
    QFETCH(QString, menu);
    QFETCH(QString, section);
    const HelpTopic first = TopicAt(menu), second = TopicAt(section);
    QCOMPARE(second.title, first.title);
    QVERIFY(first.paragraphs != second.paragraphs);
    PlaceManualIfMissing();
    const QString pdf = env->path("Guida.pdf");

    int headings = 0;
    for (const QString& line : PdfLayoutText(pdf).split(u'\n')) headings += line.trimmed() == first.title;
    QCOMPARE(headings, 1);
    const auto joined = [](const HelpTopic& t) {
      QStringList words;
      for (const QString& p : t.paragraphs) words << p.simplified();
      return words.join(u' ');
    };
    QVERIFY(ManualWords(pdf).contains(first.title + " " + joined(first) + " " + joined(second)));

    // The room between the texts is that between two paragraphs and one line more.
    const QList<PdfWord> words = BodyWords(pdf);
    // From the heading on: the main menu's help says some of the same words.
    qsizetype at = WordsAt(words, first.title.split(u' ') + first.paragraphs.first().split(u' ').mid(0, 6));
    QVERIFY(at >= 0);
    QList<ParagraphWords> placed;
    for (const HelpTopic* t : {&first, &second})
      for (const QString& p : t->paragraphs) {
        placed << Place(words, p, at);
        QVERIFY2(placed.last().first >= 0 && placed.last().last >= 0, qPrintable(p));
        at = placed.last().last + 1;
      }
    const ParagraphWords& lastOfFirst = placed[first.paragraphs.size() - 1];
    const ParagraphWords& firstOfSecond = placed[first.paragraphs.size()];
    const double between = RoomBetween(words, lastOfFirst, firstOfSecond);
    QVERIFY2(between >= 0, "the texts meet at a page break");
    double paragraphs = -1;
    for (qsizetype i = 0; i + 1 < placed.size() && paragraphs < 0; ++i)
      if (i + 1 != first.paragraphs.size()) paragraphs = RoomBetween(words, placed[i], placed[i + 1]);
    QVERIFY(paragraphs >= 0);
    const double line = words[firstOfSecond.first].bottom - words[firstOfSecond.first].y;
    QVERIFY2(between - paragraphs > 0.8 * line && between - paragraphs < 1.5 * line,
             qPrintable(QString("%1 between the texts, %2 between paragraphs, lines of %3")
                            .arg(between).arg(paragraphs).arg(line)));
  }

  // A page of the manual, for the eye.
  void screenshot() {
    if (qEnvironmentVariableIsEmpty("VELONTRA_SHOTS")) QSKIP("set VELONTRA_SHOTS to a folder to save the pages");
    PlaceManualIfMissing();
    const QString copy = qEnvironmentVariable("VELONTRA_SHOTS") + "/Guida.pdf";
    QFile::remove(copy);
    QVERIFY(QFile::copy(env->path("Guida.pdf"), copy));
  }
};

VELONTRA_TEST(Manual)
#include "tst_Manual.moc"
