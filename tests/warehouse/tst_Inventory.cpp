/*
 * Tests the inventory window against a Magazzino.pro written for each case. The type goes into the
 * txtTipologia box of the inventory menu before TfrmRiepilogo is built with that menu as its
 * parent, and each case then checks the lines, the euro total, the title and the info panel.
 * Further cases cover exact decimal addition, the fixed-width line, cards whose value is no
 * number, an unreadable archive, notices on an empty list, the printout, the find box, read-only
 * lines and the help dialog.
 */
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/TfrmMenuRiepilogo.h"
#include "common/Errors.h"
#include "common/ImageControls.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"
#include "tests/warehouse/ArticleFixtures.h"
#include "warehouse/TfrmRiepilogo.h"

namespace {
ArticleValues Valued(const QByteArray& code, const QByteArray& type, const QByteArray& value) {
  return Article(code, {{"Tipologia", type}, {"Valore", value}});
}
// The three articles of the examples, and one without a type.
QByteArray ThreeTypes() {
  // All four add up to 10,50 + 3,25 + 3,00 + 0,00 = 16,75; the two types that contain "Caldaie"
  // make 13,75.
  return ArticleArchive({Valued("M1", "Caldaie murali", "10,50"), Valued("T1", "Caldaie a terra", "3,25"),
                         Valued("B1", "Bruciatori", "3,00"), Valued("N1", "", "0,00")});
}
}  // namespace

// The inventory: the articles of the type typed into the inventory menu, or all of them, and the
// total of their stored values, exact.
class Inventory : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // The type is typed into the menu before the window is built, because the cases read the list
  // right after show and run nothing in between.
  std::unique_ptr<TfrmRiepilogo> open(const QString& type) {
    frmMenuRiepilogo->control<QLineEdit>("txtTipologia")->setText(type);
    auto w = std::make_unique<TfrmRiepilogo>(frmMenuRiepilogo);
    w->show();
    return w;
  }
  QString text(QWidget* w, const char* label) { return Control<QLabel>(w, label)->text(); }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  void totals_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("title");
    QTest::newRow("one type, in capitals") << "CALDAIE" << 2 << QString::fromUtf8("€ 13,75") << "CALDAIE";
    // A type made only of blanks lists every article, including the one without a type, and the
    // title says so.
    QTest::newRow("no type: everything") << " " << 4 << QString::fromUtf8("€ 16,75") << "Tutti gli articoli in magazzino.";
    QTest::newRow("a type nobody has") << "xyz" << 0 << QString::fromUtf8("€ 0,00") << "xyz";
    // The title shows the type trimmed, but the match keeps both blanks, and no card has a blank
    // after "murali".
    QTest::newRow("a trailing blank must follow the word") << " murali " << 0 << QString::fromUtf8("€ 0,00") << "murali";
    // Inner blanks belong to the type, so "a terra" matches only T1.
    QTest::newRow("blanks inside count") << "a terra" << 1 << QString::fromUtf8("€ 3,25") << "a terra";
  }
  void totals() {
    QFETCH(QString, type);
    QFETCH(int, lines);
    QFETCH(QString, total);
    QFETCH(QString, title);
    env->writeFile("Magazzino.pro", ThreeTypes());
    auto w = open(type);
    QCOMPARE(w->count(), lines);
    QCOMPARE(text(w.get(), "lblTotale"), total);
    QCOMPARE(text(w.get(), "titTipologia"), title);
    QCOMPARE(text(w.get(), "panInfo"), QString("Il presente inventario contiene %1 articoli.").arg(lines));
    QCOMPARE(env->ui.messages.size(), 0);
  }

  // Eleven values a binary double would not add up exactly.
  void theTotalIsExact() {
    // 11 × 999999999999,99 must come to exactly 10999999999999,89, and 0,10 + 0,20 to exactly
    // 0,30.
    QByteArray all;
    for (int i = 0; i < 11; ++i) all += ArticleBytes(Valued("A" + QByteArray::number(i), "Caldaie", "999999999999,99"));
    env->writeFile("Magazzino.pro", all);
    auto w = open("");
    QCOMPARE(text(w.get(), "lblTotale"), QString::fromUtf8("€ 10999999999999,89"));
    env->writeFile("Magazzino.pro", ArticleArchive({Valued("C", "Caldaie", "0,10"), Valued("D", "Caldaie", "0,20")}));
    auto small = open("");
    QCOMPARE(text(small.get(), "lblTotale"), QString::fromUtf8("€ 0,30"));
  }

  void lineIsBuiltByteForByte() {
    env->writeFile("Magazzino.pro",
                   ArticleBytes(Article(QByteArray(22, 'c'), {{"Marca", "Acme"}, {"Modello", "X200"}, {"Costo", "4,00"},
                                                              {"Giacenza", "-3"}, {"Valore", "-12,00"}})));
    auto w = open("");
    // The 22-character code is cut to 20, brand and model are padded to 35, the cost to 12 and the
    // stock to 10, and the value comes last, unpadded.
    QCOMPARE(w->lines(), QStringList{QString(20, 'c') + "  " + QString("Acme X200").leftJustified(35) + "  Costo: " +
                                     QString("4,00").leftJustified(12) + "  Giac. " + QString("-3").leftJustified(10) +
                                     "  Valore: -12,00"});
  }

  // A value that is no number leaves its article out of the list and of the total; the total of
  // the others is finished and the user learns how many were not considered.
  void valuesThatAreNoNumbersAreLeftOut() {
    // Of the "Caldaie" cards, X and E hold no number and are skipped, while B keeps its three
    // decimals, so the total is 1,00 + 2,005 = 3,005. The "y" of O is not counted because O has
    // another type, so the notice says 2.
    env->writeFile("Magazzino.pro", ArticleArchive({Valued("A", "Caldaie", "1,00"), Valued("X", "Caldaie", "x"),
                                                    Valued("E", "Caldaie", ""), Valued("B", "Caldaie", "2,005"),
                                                    Valued("O", "Bruciatori", "y")}));
    auto w = open("caldaie");
    QCOMPARE(w->count(), 2);
    QCOMPARE(text(w.get(), "lblTotale"), QString::fromUtf8("€ 3,005"));
    QCOMPARE(text(w.get(), "panInfo"), QString("Il presente inventario contiene 2 articoli."));
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("Attenzione: 2 schede non sono state considerate perché "
                                                   "contengono valori non numerici."));
  }

  void anArchiveThatCannotBeReadShowsNoTotal() {
    QDir(env->dir.path()).mkdir("Magazzino.pro");
    // With the archive unreadable, the list stays empty, the plain access failure notice appears
    // and the total label stays blank instead of showing € 0,00.
    auto w = open("");
    QCOMPARE(w->count(), 0);
    QCOMPARE(env->ui.lastKind(), MessageKind::Plain);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
    QCOMPARE(text(w.get(), "lblTotale"), QString());
  }

  void anEmptyListGivesInformationNotices() {
    // No archive was written, so the list is empty; find and print both answer with information
    // notices and nothing reaches the printer.
    auto w = open("");
    QTest::mouseClick(w->control<QPushButton>("btnTrova"), Qt::LeftButton);
    QTest::mouseClick(w->control<QPushButton>("btnStampa"), Qt::LeftButton);
    QCOMPARE(env->ui.messages.size(), 2);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Information);
    QCOMPARE(env->ui.messages[0].text, QString("Ricerca non applicabile: la lista non contiene nessuna voce."));
    QCOMPARE(env->ui.messages[1].kind, MessageKind::Information);
    QCOMPARE(env->ui.messages[1].text,
             QString("Operazione di stampa non applicabile: la lista non contiene nessuna voce."));
    QVERIFY(env->ui.printFiles.isEmpty());
  }

  void printoutEndsWithTheTotal() {
    env->writeFile("Magazzino.pro", ThreeTypes());
    auto w = open("caldaie ");
    // The queued "1" answers the print question; the printout then holds the trimmed title, the M1
    // and T1 lines, the total and a closing line with the time of printing.
    env->ui.inputAnswers = {QString("1")};
    QTest::mouseClick(w->control<QPushButton>("btnStampa"), Qt::LeftButton);
    QCOMPARE(env->ui.messages.first().kind, MessageKind::Question);
    QCOMPARE(env->ui.messages.first().text, QString("Si vuole stampare il presente inventario?"));
    QStringList printed;
    for (const QString& l : PdfLayoutText(env->ui.printFiles.first()).split('\n'))
      if (!l.trimmed().isEmpty()) printed << l.trimmed();
    QCOMPARE(printed.size(), 5);
    QCOMPARE(printed[0], QString("Inventario merce - Tipologia: caldaie"));  // trimmed as the title shows it
    QVERIFY(printed[1].startsWith("M1") && printed[2].startsWith("T1"));
    QCOMPARE(printed[3], QString::fromUtf8("VALORE TOTALE: € 13,75"));
    QCOMPARE(printed[4], QString("Stampa eseguita in data 12/12/2026 alle ore 10:30:00"));
  }

  void enterInTheFindBoxDoesNothing() {
    env->writeFile("Magazzino.pro", ThreeTypes());
    auto w = open("");
    ShowActive(w.get());
    auto* find = w->control<QLineEdit>("txtTrova");
    find->setFocus();
    QTest::keyClicks(find, "acme");
    // Return in the find box neither moves the focus nor selects a line; -1 stands for no
    // selection.
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(w->focusWidget(), find);
    QCOMPARE(w->selectedRow(), -1);
  }

  void aLineIsOnlyRead() {
    env->writeFile("Magazzino.pro", ThreeTypes());
    auto w = open("");
    auto* view = w->control<QListView>("lstRecords");
    const QRect rect = view->visualRect(view->model()->index(0, 0));
    // A double-click on the first line neither closes the window nor loads anything into the
    // article editor.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QVERIFY(w->isVisible());
    QCOMPARE(ArticleBox("txtCodice")->text(), QString());
  }

  void helpOfTheInventory() {
    auto w = open("");
    QString title, body;
    env->ui.modalHandlers << [&](QDialog* d) {
      title = Control<QLabel>(d, "lblTitolo")->text();
      body = Control<QPlainTextEdit>(d, "txtGuida")->toPlainText();
    };
    // Emitting clicked opens the help directly; the modal handler captures the title and the text,
    // whose body has four paragraphs separated by blank lines.
    emit w->control<ClickLabel>("imgGuida")->clicked();
    QCOMPARE(title, QString("Visualizzazione inventario merce."));
    QCOMPARE(body.split("\n\n").size(), 4);
  }
};

VELONTRA_TEST(Inventory)
#include "tst_Inventory.moc"
