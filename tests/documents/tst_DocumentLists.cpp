#include <QDir>
#include <QLabel>
#include <QListView>
#include <QTest>

#include "documents/DocumentLists.h"
#include "tests/documents/ToolFixtures.h"
#include "tests/support/SearchDriving.h"
#include "tests/support/TestMain.h"

// The search of a kind's documents and the list of its pending ones: lines, order, criteria,
// the pick into the kind's editor.
class DocumentLists : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // A document with card C's date and client and the given texts besides.
  static QByteArray document(const QList<QPair<QString, QByteArray>>& texts) {
    QList<QPair<QString, QByteArray>> all{{"txtData", "15/03/2024"}, {"txtCliente", "Rossi Mario"},
                                          {"txtTotFattura", "0,00"}};
    all += texts;
    return DocumentBytes(all);
  }

  // Runs the search of the editor with `criteria`, then `act` on the window.
  void search(QWidget* editor, const QMap<QString, QString>& criteria, const std::function<void(SearchWindow*)>& act) {
    RunTool(*env, editor, "cmdTrova", [&](QDialog* d) {
      auto* s = qobject_cast<SearchWindow*>(d);
      QVERIFY(s);
      RunSearch(s, criteria);
      act(s);
    });
  }

  QStringList searchLines(QWidget* editor, const QMap<QString, QString>& criteria) {
    QStringList lines;
    search(editor, criteria, [&](SearchWindow* s) { lines = s->lines(); });
    return lines;
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  // Lines sorted as text, counted, the first exactly as the summary gives it.
  void theSearchListsEveryDocumentSorted() {
    QByteArray archive;
    for (const char* n : {"1", "2", "10", "11"}) archive += document({{"txtNumFatt", n}});
    env->writeFile("2014.pre", archive);
    QWidget* w = OpenQuotes();
    QStringList lines;
    QString count, caption;
    search(w, {}, [&](SearchWindow* s) {
      lines = s->lines();
      count = s->control<QLabel>("lblTrovate")->text();
      caption = s->windowTitle();
    });
    QCOMPARE(caption, QString(" Trova preventivi in archivio"));
    QCOMPARE(count, QString("Il presente elenco contiene 4 schede."));
    QCOMPARE(lines.size(), 4);
    QStringList numbers;
    for (const QString& l : lines) numbers << l.mid(9).section(' ', 0, 0);
    QCOMPARE(numbers, (QStringList{"1", "10", "11", "2"}));
    const QString first = "Prev. n. 1 del 15/03/2024           Cliente: Rossi Mario                          P.I.    "
                          "          Rif.                                           TOTALE: 0,00";
    QCOMPARE(lines[0], first);
    QCOMPARE(lines[0].size(), 159);
  }

  // Criteria: filled ones compared as typed with A to Z folded, blank ones ignored, accented
  // letters exact.
  void criteriaAreComparedAsTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("otherValue");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("capitals") << "txtRiferimenti" << "CALDAIA" << "" << "" << QStringList{"1", "2"};
    QTest::newRow("a blank in another box counts nothing") << "txtRiferimenti" << "caldaia" << "txtViaCliente" << " "
                                                           << QStringList{"1", "2"};
    QTest::newRow("a trailing blank") << "txtRiferimenti" << "caldaia " << "" << "" << QStringList{"2"};
    QTest::newRow("accent as stored") << "txtNote" << QString::fromUtf8("È") << "" << "" << QStringList{"3"};
    QTest::newRow("accent in another case") << "txtNote" << QString::fromUtf8("è") << "" << "" << QStringList{};
    QTest::newRow("two criteria") << "txtRiferimenti" << "caldaia" << "txtData" << "2013" << QStringList{};
  }
  void criteriaAreComparedAsTyped() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, other);
    QFETCH(QString, otherValue);
    QFETCH(QStringList, listed);
    env->writeFile("2014.pre", document({{"txtNumFatt", "1"}, {"txtRiferimenti", "Sostituzione caldaia"},
                                         {"txtViaCliente", "Via Roma 1"}}) +
                                   document({{"txtNumFatt", "2"}, {"txtRiferimenti", "Caldaia murale"}}) +
                                   document({{"txtNumFatt", "3"}, {"txtNote", "\xC8 urgente"}}));
    QMap<QString, QString> criteria{{field, value}};
    if (!other.isEmpty()) criteria[other] = otherValue;
    QStringList numbers;
    for (const QString& l : searchLines(OpenQuotes(), criteria)) numbers << l.mid(9).section(' ', 0, 0);
    QCOMPARE(numbers, listed);
  }

  // Equal lines each load the record clicked, whole, with its position; the editor keeps its
  // archive and caption.
  void equalLinesLoadTheOneClicked_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("first") << 0;
    QTest::newRow("second") << 1;
  }
  void equalLinesLoadTheOneClicked() {
    QFETCH(int, row);
    env->writeFile("2014.pre", document({{"txtNumFatt", "7"}, {"txtNote", "prima"}, {"txtQuant30", "3"}}) +
                                   document({{"txtNumFatt", "7"}, {"txtNote", "seconda"}, {"txtQuant30", "4"}}));
    QWidget* w = OpenQuotes();
    const QString caption = w->windowTitle();
    search(w, {}, [&](SearchWindow* s) {
      QCOMPARE(s->lines()[0], s->lines()[1]);
      DoubleClickRow(s, row);
    });
    QCOMPARE(TextOf(Control(w, "txtNote")), row == 0 ? QString("prima") : QString("seconda"));
    QCOMPARE(TextOf(Control(w, "txtQuant30")), row == 0 ? QString("3") : QString("4"));
    QCOMPARE(Control<QLabel>(w, "lblPosizione")->text(), QString::number(row + 1));
    QCOMPARE(w->windowTitle(), caption);
  }

  // A search told another marker, or an archive cut short since the search, loads nothing.
  void aWrongMarkerOrAShortenedArchiveLoadsNothing() {
    env->writeFile("2014.pre", document({{"txtNumFatt", "1"}}) + document({{"txtNumFatt", "2"}}));
    QWidget* w = OpenQuotes();
    search(w, {}, [&](SearchWindow* s) {
      s->setCallerMarker("Preventivi");
      DoubleClickRow(s, 0);
    });
    QCOMPARE(TextOf(Control(w, "txtNumFatt")), QString());
    search(w, {}, [&](SearchWindow* s) {
      env->writeFile("2014.pre", document({{"txtNumFatt", "1"}}));
      DoubleClickRow(s, 1);
      QVERIFY(!s->isVisible());
    });
    QCOMPARE(TextOf(Control(w, "txtNumFatt")), QString());
    QCOMPARE(env->ui.lastText(), kAccess);
  }

  // Find-next walks the matching lines and wraps round.
  void findNextWrapsRound() {
    QByteArray archive;
    for (const char* n : {"1", "2", "3"}) archive += document({{"txtNumFatt", n}});
    env->writeFile("2014.pre", archive);
    QList<int> selected;
    search(OpenQuotes(), {}, [&](SearchWindow* s) {
      s->control<QLineEdit>("txtTrova")->setText("prev");
      for (int i = 0; i < 4; ++i) {
        s->btnTrovaClick();
        selected << s->selectedRow();
      }
    });
    QCOMPARE(selected, (QList<int>{0, 1, 2, 0}));
  }

  // The pending list: the documents whose flag reads the kind's word exactly, in file order.
  void thePendingListTakesTheExactFlag() {
    QByteArray archive;
    int n = 0;
    for (const char* flag : {"S\xEC", "No", "S\xEC", "S\xCC", ""}) {
      ++n;
      archive += RecordBytes(kDocumentSize, {{0, QByteArray::number(n)}, {DocumentFieldOf("chkSaldata").offset, flag}});
    }
    env->writeFile("2014.pre", archive);
    QWidget* w = OpenQuotes();
    QStringList lines;
    QString caption;
    RunTool(*env, w, "cmdSospese", [&](QDialog* d) {
      lines = static_cast<ListWindow*>(d)->lines();
      caption = d->windowTitle();
      DoubleClickRow(static_cast<ListWindow*>(d), 1);
    });
    QCOMPARE(caption, QString("Riepilogo preventivi in sospeso"));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith("Prev. n. 1 del"));
    QVERIFY(lines[1].startsWith("Prev. n. 3 del"));
    // The pick needs no marker.
    QCOMPARE(TextOf(Control(w, "txtNumFatt")), QString("3"));
    QCOMPARE(Control<QLabel>(w, "lblPosizione")->text(), QString("3"));
  }

  // An empty pending list answers Trova and Stampa with their notices.
  void anEmptyPendingListSaysSo() {
    env->writeFile("2014.pre", document({{"txtNumFatt", "1"}}));
    QWidget* w = OpenQuotes();
    RunTool(*env, w, "cmdSospese", [&](QDialog* d) {
      auto* l = static_cast<ListWindow*>(d);
      l->btnTrovaClick();
      l->btnStampaClick();
    });
    QCOMPARE(env->ui.messages.size(), 2);
    QCOMPARE(env->ui.messages[0].text, QString("Ricerca non applicabile: la lista non contiene nessuna voce."));
    QCOMPARE(env->ui.messages[1].text,
             QString("Operazione di stampa non applicabile: la lista non contiene nessuna voce."));
  }

  // A pending list whose archive cannot be read says so and lists nothing.
  void anUnreadableArchiveGivesTheAccessText() {
    QVERIFY(QDir(env->path("")).mkpath("2014.pre"));
    QWidget* w = OpenQuotes();
    int count = -1;
    RunTool(*env, w, "cmdSospese", [&](QDialog* d) { count = static_cast<ListWindow*>(d)->count(); });
    QCOMPARE(count, 0);
    QCOMPARE(env->ui.lastText(), kAccess);
  }
};

VELONTRA_TEST(DocumentLists)
#include "tst_DocumentLists.moc"
