#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "tests/documents/DocumentFixtures.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestMain.h"

// The figures of a quote as the user edits them: erasing a figure key by key always stands, and
// a text refused leaves the box as the user left it, so that Calcola and Save take the figure the
// user typed. The boxes are the same in every kind of document.
class DocumentFigureEdits : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  QLineEdit* box(const QString& name) { return Control<QLineEdit>(w, name); }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    w = OpenQuotes();
  }
  void cleanup() { env.reset(); }

  void theFigureTypedIsStored_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<int>("caret");  // kCaretAtEnd, kFigureClicked or a position
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("throughWindow");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("a negative price erased key by key")
        << "txtPrezzo01" << "-150,00" << kCaretAtEnd << "" << "⌫⌫⌫⌫⌫⌫⌫⌫200" << true << "200" << QByteArray("200,00");
    QTest::newRow("an exponent erased from the rate")
        << "txtPercIva" << "9E99" << kCaretAtEnd << "" << "⌫⌫⌫⌫22" << false << "22" << QByteArray("22");
    QTest::newRow("a discount erased past its sign")
        << "txtPercSconto01" << "-5" << kCaretAtEnd << "" << "⌫⌫3" << true << "3" << QByteArray("3");
    QTest::newRow("Delete after a sign")
        << "txtQuant01" << "-2" << 1 << "" << "⌦4" << false << "-4" << QByteArray("-4");
    // After a paste, keys go to the box: a key through the window would turn the event loop, and
    // with it the offscreen platform's deactivation that follows a context menu.
    QTest::newRow("the rate selected, a paste refused")
        << "txtPercIva" << "22" << kFigureClicked << "10%" << "10" << false << "10" << QByteArray("10");
    QTest::newRow("a row's price selected, a paste refused")
        << "txtPrezzo01" << "12,50" << kFigureClicked << "1.200,00" << "20" << false << "20" << QByteArray("20,00");
    QTest::newRow("the caret at the start of the price, a paste refused")
        << "txtPrezzo01" << "21,00" << 0 << "x" << "1" << false << "121,00" << QByteArray("121,00");
  }
  void theFigureTypedIsStored() {
    QFETCH(QString, cell);
    QFETCH(QString, loaded);
    QFETCH(int, caret);
    QFETCH(QString, pasted);
    QFETCH(QString, keys);
    QFETCH(bool, throughWindow);
    QFETCH(QString, shows);
    QFETCH(QByteArray, stored);
    for (const auto& [name, text] : {std::pair{"txtCliente", "Rossi"}, {"txtNumFatt", "1"}, {"txtData", "01/02/2014"},
                                     {"txtQuant01", "1"}, {"txtPrezzo01", "1,00"}, {"txtPercIva", "22"}})
      SetTextOf(Control(w, name), text);
    QLineEdit* b = box(cell);
    QVERIFY(EditFigure(b, loaded, caret, pasted, keys, throughWindow));
    QCOMPARE(b->text(), shows);
    ClickCommand(w, "cmdCalcola");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kInserted);
    QCOMPARE(StoredText(env->readFile("2014.pre"), 1, cell), stored);
  }

  // A quantity cell keeps six characters: a paste is judged as the cell keeps it, so a number
  // whose cut would be none is refused, and one whose cut is a number stands, cut.
  void aPasteIsJudgedAsTheCellKeepsIt_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shows");
    QTest::newRow("an exponent the cut would leave alone") << "12345E2" << "1";
    QTest::newRow("digits past the sixth") << "1234567" << "123456";
  }
  void aPasteIsJudgedAsTheCellKeepsIt() {
    QFETCH(QString, pasted);
    QFETCH(QString, shows);
    QLineEdit* cell = box("txtQuant01");
    cell->setText("1");
    ClickInto(cell);
    QVERIFY(PasteFromContextMenu(cell, pasted, false));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(cell->text(), shows);
  }
};

VELONTRA_TEST(DocumentFigureEdits)
#include "tst_DocumentFigureEdits.moc"
