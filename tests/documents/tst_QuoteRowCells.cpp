#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "documents/DocumentEditor.h"
#include "tests/documents/DocumentFixtures.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestMain.h"

// The cells of the thirty rows: what leaving makes of a text, the keys each takes, what a key
// empties, where Enter goes and where the texts are cut.
class QuoteRowCells : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  QWidget* focus(const QString& name) {
    QWidget* c = Control(w, name);
    c->setFocus();
    return c;
  }
  QString text(const QString& name) { return TextOf(Control(w, name)); }
  void leave() { Control(w, "txtNote")->setFocus(); }
  // Row amounts and totals as a calculation leaves them.
  void fillFigures() {
    for (int r = 1; r <= 30; ++r) SetTextOf(Control(w, "txtImporto" + Row(r)), "5,00");
    for (const QString& total : kTotals) SetTextOf(Control(w, total), "1,00");
  }
  // The rows whose amount is empty, and whether the totals are.
  QStringList emptiedAmounts() {
    QStringList out;
    for (int r = 1; r <= 30; ++r)
      if (text("txtImporto" + Row(r)).isEmpty()) out << Row(r);
    for (const QString& total : kTotals)
      if (text(total).isEmpty()) out << total;
    return out;
  }

 private slots:
  void initTestCase_data() { AddDocumentKinds(); }
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    w = OpenDocuments();
  }
  void cleanup() { env.reset(); }

  // A click into a number cell selects the figure it shows, the VAT rate's too: what is typed
  // replaces it and leaving keeps it.
  void aClickReplacesTheFigureShown_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("price") << "txtPrezzo01" << "0,00" << "12,50" << "12,50";
    QTest::newRow("quantity") << "txtQuant02" << "1" << "3" << "3";
    QTest::newRow("discount") << "txtPercSconto03" << "5" << "10" << "10";
    QTest::newRow("VAT rate") << "txtPercIva" << "22" << "10" << "10";
  }
  void aClickReplacesTheFigureShown() {
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    auto* box = Control<QLineEdit>(w, cell);
    box->setText(shown);
    ClickAndType(box, typed);
    QCOMPARE(QApplication::focusWidget(), box);
    leave();
    QCOMPARE(box->text(), left);
  }

  void leaving_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const struct {
      const char* cell;
      const char* before;
      const char* after;
    } cases[] = {
        {"txtPrezzo01", "12", "12,00"},          {"txtPrezzo01", "0012", "12,00"},
        {"txtPrezzo01", ",", "0,00"},            {"txtPrezzo01", ",5", "0,50"},
        {"txtPrezzo01", "5,", "5,00"},           {"txtPrezzo01", "12,500", "12,50"},
        {"txtPrezzo01", "12,345", "12,345"},     {"txtPrezzo01", "1,23456", "1,2346"},
        {"txtPrezzo01", "0,00005", "0,0001"},    {"txtPrezzo01", "0,00004", "0,00"},
        {"txtPrezzo01", "1,99995", "2,00"},      {"txtPrezzo01", "0,99995", "1,00"},
        {"txtPrezzo01", "1,2,3", "0,00"},        {"txtPrezzo01", "12.50", "0,00"},
        {"txtPrezzo01", "12345678", "12345678,00"}, {"txtPrezzo01", "123456789012", "1234567890,00"},
        {"txtPrezzo01", "   ", ""},              {"txtPrezzo01", "", ""},
        {"txtQuant01", ",", "0"},                {"txtQuant01", "007", "7"},
        {"txtQuant01", "2,50", "2,5"},           {"txtQuant01", "1,0000", "1"},
        {"txtQuant01", ",12345", "0,1235"},      {"txtQuant01", "1,5,5", ""},
        {"txtQuant01", "1234567", "123456"},     {"txtQuant01", "abc", ""},
        {"txtQuant01", "  ", "  "},
        {"txtPercSconto01", ",99999", "1"},      {"txtPercSconto01", "999999", "999999"},
        {"txtPercSconto01", ",12346", "0,1235"}, {"txtPercSconto01", "10,", "10"},
        {"txtPercSconto01", "1,2,3", ""},
        {"txtPrezzo30", "7", "7,00"},            {"txtQuant30", "3,0", "3"},
        {"txtPercSconto30", ",5", "0,5"},
        {"txtQuant05", ",", "0"},                {"txtPercSconto05", ",", "0"},
        {"txtPrezzo05", ",", "0,00"},            {"txtPercSconto05", ",00005", "0,0001"},
        {"txtPercSconto05", "0,00005", "0"},     {"txtPrezzo05", "7,999999", "8,00"},
        {"txtPercSconto02", "1E10", "10000000000"},
        // Too large to calculate: as typed, for the calculation to say so.
        {"txtPrezzo01", "9E99", "9E99"},         {"txtQuant01", "9E99", "9E99"},
        {"txtPercSconto01", "9E99", "9E99"},     {"txtPrezzo30", "-9,9E99", "-9,9E99"},
        {"txtQuant01", "1E999999", "1E9999"},
    };
    for (const auto& c : cases) QTest::addRow("%s '%s'", c.cell, c.before) << c.cell << c.before << c.after;
  }
  void leaving() {
    QFETCH(QString, cell);
    QFETCH(QString, before);
    QFETCH(QString, after);
    static_cast<DocumentEditor*>(w)->showPage(cell.endsWith("30") ? 5 : 0);
    SetTextOf(Control(w, cell), before);
    focus(cell);
    leave();
    QCOMPARE(text(cell), after);
  }

  // Codes and descriptions keep what they are given, cut to their capacity.
  void textCellsAreCut_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("capacity");
    QTest::newRow("code") << "txtCodice04" << 20;
    QTest::newRow("description") << "txtDesc04" << 55;
  }
  void textCellsAreCut() {
    QFETCH(QString, cell);
    QFETCH(int, capacity);
    fillFigures();
    const QString typed = QString("Ab 1,x.").repeated(10).left(capacity + 1);
    QTest::keyClicks(focus(cell), typed);
    QCOMPARE(text(cell), typed.left(capacity));  // cut as the last key is released
    QVERIFY(emptiedAmounts().isEmpty());           // no key of a text empties a figure
    SetTextOf(Control(w, cell), typed + "zz");
    leave();
    QCOMPARE(text(cell), typed.left(capacity));
  }

  // What typing leaves in a number cell.
  void typing_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a second comma is swallowed") << "txtPrezzo02" << "1,2,3" << "1,23";
    QTest::newRow("letters, blanks, point and signs") << "txtQuant02" << "1a -+.%2" << "12";
    QTest::newRow("a seventh quantity character") << "txtQuant02" << "1234567" << "123456";
    QTest::newRow("an eleventh price character") << "txtPrezzo02" << "12345678901" << "1234567890";
    QTest::newRow("discount") << "txtPercSconto02" << "12,5,7" << "12,57";
  }
  void typing() {
    QFETCH(QString, cell);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QTest::keyClicks(focus(cell), keys);
    QCOMPARE(text(cell), shown);
  }

  // The comma that replaces the selection holding the only comma is taken.
  void aCommaReplacingTheSelectedCommaIsTaken() {
    auto* cell = Control<QLineEdit>(w, "txtPrezzo03");
    cell->setText("1,5");
    focus("txtPrezzo03");
    cell->setSelection(1, 2);
    QTest::keyClicks(cell, ",");
    QCOMPARE(cell->text(), QString("1,"));
  }

  // Any key reaching a number cell empties its row's amount and the totals, and nothing else.
  void aKeyEmptiesTheRowsFigures_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("key");
    QTest::newRow("a letter in a price") << "txtPrezzo04" << int(Qt::Key_A);
    QTest::newRow("a digit in a quantity") << "txtQuant04" << int(Qt::Key_7);
    QTest::newRow("Home in a discount") << "txtPercSconto04" << int(Qt::Key_Home);
    QTest::newRow("Enter") << "txtPrezzo04" << int(Qt::Key_Return);
    QTest::newRow("an arrow") << "txtQuant04" << int(Qt::Key_Right);
  }
  void aKeyEmptiesTheRowsFigures() {
    QFETCH(QString, cell);
    QFETCH(int, key);
    fillFigures();
    SetTextOf(Control(w, "txtPercIva"), "22");
    SetTextOf(Control(w, cell), "12");
    QTest::keyClick(focus(cell), Qt::Key(key));
    QCOMPARE(emptiedAmounts(), (QStringList{"04"} + kTotals));
    QCOMPARE(text("txtPercIva"), QString("22"));
    if (key == Qt::Key_A || key == Qt::Key_Home) QCOMPARE(text(cell), QString("12"));
  }

  void tabEmptiesNothing() {
    fillFigures();
    QTest::keyClick(focus("txtPrezzo04"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control(w, "txtPercSconto04"));
    QVERIFY(emptiedAmounts().isEmpty());
  }

  void homeIsSwallowed() {
    auto* cell = Control<QLineEdit>(w, "txtQuant05");
    cell->setText("12");
    focus("txtQuant05");
    cell->setCursorPosition(2);
    QTest::keyClick(cell, Qt::Key_Home);
    QTest::keyClicks(cell, "3");
    QCOMPARE(cell->text(), QString("123"));
  }

  // A seventh quantity character stands until the key is released.
  void theReleaseCuts() {
    auto* cell = Control<QLineEdit>(w, "txtQuant06");
    QTest::keyClicks(focus("txtQuant06"), "123456");
    QTest::keyPress(cell, Qt::Key_7, {}, -1);
    QCOMPARE(cell->text(), QString("1234567"));
    QTest::keyRelease(cell, Qt::Key_7, {}, -1);
    QCOMPARE(cell->text(), QString("123456"));
  }

  // A digit held down: the key that finds seven characters empties the cell first.
  void aRepeatedDigitStartsAgain() {
    auto* cell = Control<QLineEdit>(w, "txtQuant07");
    focus("txtQuant07");
    for (int i = 0; i < 7; ++i) QTest::keyPress(cell, Qt::Key_9, {}, -1);
    QCOMPARE(cell->text(), QString("9999999"));
    QTest::keyPress(cell, Qt::Key_9, {}, -1);
    QCOMPARE(cell->text(), QString("9"));
    QTest::keyRelease(cell, Qt::Key_9, {}, -1);
    QCOMPARE(cell->text(), QString("9"));
  }

  // Keys as the window system delivers them reach the window first, then the cell, and type as
  // keys sent to the cell do: the key that finds seven characters empties the cell first, when a
  // digit is held down and when a digit goes down before the one before it is let go.
  void aKeyIntoAFullCellStartsAgain_data() {
    QTest::addColumn<bool>("toWindow");
    QTest::addColumn<bool>("rolled");
    QTest::newRow("a digit held, keys sent to the cell") << false << false;
    QTest::newRow("a digit held, keys through the window") << true << false;
    QTest::newRow("digits rolled, keys sent to the cell") << false << true;
    QTest::newRow("digits rolled, keys through the window") << true << true;
  }
  void aKeyIntoAFullCellStartsAgain() {
    QFETCH(bool, toWindow);
    QFETCH(bool, rolled);
    auto* cell = Control<QLineEdit>(w, "txtQuant07");
    focus("txtQuant07");
    const auto press = [&](char key) { SendKey(cell, toWindow, QTest::Press, key); };
    const auto release = [&](char key) { SendKey(cell, toWindow, QTest::Release, key); };
    if (rolled) {
      for (const char key : {'1', '2', '3', '4', '5', '6'}) {
        press(key);
        release(key);
      }
      press('7');
      QCOMPARE(cell->text(), QString("1234567"));
      press('8');
      QCOMPARE(cell->text(), QString("8"));
      release('7');
      release('8');
    } else {
      for (int i = 0; i < 7; ++i) press('9');
      QCOMPARE(cell->text(), QString("9999999"));
      press('8');
      QCOMPARE(cell->text(), QString("8"));
      release('8');
    }
    QCOMPARE(cell->text(), QString("8"));
  }

  // Setting a cell from code runs nothing: no figure goes, no text is cut.
  void settingFromCodeRunsNothing() {
    fillFigures();
    SetFieldText(Control(w, "txtPrezzo08"), "123456789012");
    QCOMPARE(text("txtPrezzo08"), QString("123456789012"));
    QVERIFY(emptiedAmounts().isEmpty());
  }

  void enterGoesAlongTheLastRow() {
    static_cast<DocumentEditor*>(w)->showPage(5);
    const QStringList chain{"txtQuant30", "txtCodice30", "txtDesc30", "txtPrezzo30", "txtPercSconto30", "chkEs30"};
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
      QTest::keyClick(focus(chain[i]), Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget()->objectName(), chain[i + 1]);
    }
    QCOMPARE(static_cast<DocumentEditor*>(w)->shownPage(), 5);
  }
};

VELONTRA_TEST(QuoteRowCells)
#include "tst_QuoteRowCells.moc"
