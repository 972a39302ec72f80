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
    for (const HelpTopic& topic : manual) {
      const qsizetype title = words.indexOf(topic.title, at);
      QVERIFY2(title >= at, qPrintable(topic.title));
      at = title + topic.title.size();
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
