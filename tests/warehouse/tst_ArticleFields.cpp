#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "common/FieldEvents.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"
#include "tests/warehouse/ArticleFixtures.h"

// The article card's fields: maxima, key filters, the closed Enter ring, the emptying of a long
// number by a new key, and what the amount and quantity boxes make of their text when left.
class ArticleFields : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

 private slots:
  void init() { env = OpenArticleEditor(); }
  void cleanup() { env.reset(); }

  // Keys typed into a field ("\n" is Enter): what the field holds and where the focus is.
  void typing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus");
    QTest::newRow("code cut to 30") << "txtCodice" << "" << QString(31, 'c') << QString(30, 'c') << "txtCodice";
    QTest::newRow("purchase date is free text") << "txtData" << "" << "marzo, 2026!" << "marzo, 2026!" << "txtData";
    QTest::newRow("amount: a point is swallowed") << "txtCosto" << "" << "1.5" << "15" << "txtCosto";
    QTest::newRow("amount: letters and minus swallowed") << "txtPrezzo" << "" << "a1-2,5" << "12,5" << "txtPrezzo";
    QTest::newRow("stock: the comma is swallowed") << "txtGiacenza" << "" << "1,5" << "15" << "txtGiacenza";
    QTest::newRow("threshold: the comma is swallowed") << "txtSottoscorta" << "" << "2,0" << "20" << "txtSottoscorta";
    QTest::newRow("rate: a third digit goes on release") << "txtPercIva" << "" << "225" << "22" << "txtPercIva";
    QTest::newRow("amount: a sixteenth character goes on release")
        << "txtValore" << "" << "1234567890123456" << "123456789012345" << "txtValore";
    QTest::newRow("a long number gives way to the next key")
        << "txtPrezzo" << "123456789012345,00" << "7" << "7" << "txtPrezzo";
    QTest::newRow("even to a swallowed key") << "txtCosto" << "123456789012345,00" << "x" << "" << "txtCosto";
    QTest::newRow("blanks only are not emptied") << "txtCosto" << QString(16, ' ') << "x" << QString(15, ' ') << "txtCosto";
    QTest::newRow("enter moves on") << "txtCodice" << "" << "A\n" << "A" << "txtTipologia";
    QTest::newRow("enter from the last text of section 2") << "txtOrdine" << "" << "\n" << "" << "txtGiacenza";
    QTest::newRow("enter from a number, which is then left") << "txtPrezzo_con_Iva" << "" << "\n" << "0,00" << "txtCollocazione";
    QTest::newRow("enter closes the ring") << "txtNote" << "" << "\n" << "" << "txtCodice";
  }
  void typing() {
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, focus);
    QLineEdit* b = ArticleBox(qPrintable(box));
    b->setFocus();
    b->setText(start);
    for (QChar k : keys) {
      if (k == u'\n')
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      else
        QTest::keyClicks(QApplication::focusWidget(), QString(k));
    }
    QCOMPARE(b->text(), text);
    QCOMPARE(focused(), focus);
  }

  // A text pasted into a box (no key filter) and the box left.
  void leaving_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("left");
    QTest::newRow("empty cost") << "txtCosto" << "" << "0,00";
    QTest::newRow("blank cost") << "txtCosto" << "   " << "0,00";
    QTest::newRow("comma first") << "txtCosto" << ",5" << "0,50";
    QTest::newRow("no number") << "txtCosto" << "1,2,3" << "0,00";
    QTest::newRow("four decimals") << "txtPrezzo" << "3,14159" << "3,1416";
    QTest::newRow("19 digits") << "txtPrezzo" << "1234567890123456789" << "123456789012345,00";
    QTest::newRow("under half of the fourth decimal") << "txtValore" << "0,00004" << "0,00";
    QTest::newRow("over half of the fourth decimal") << "txtValore" << "0,00006" << "0,0001";
    QTest::newRow("price with VAT") << "txtPrezzo_con_Iva" << "12,5" << "12,50";
    QTest::newRow("stock half up") << "txtGiacenza" << "2,5" << "3";
    QTest::newRow("stock below half") << "txtGiacenza" << "2,4" << "2";
    QTest::newRow("stock letters") << "txtGiacenza" << "abc" << "0";
    QTest::newRow("stock leading zeros") << "txtGiacenza" << "007" << "7";
    QTest::newRow("negative stock stays") << "txtGiacenza" << "-3" << "-3";
    QTest::newRow("threshold half away from zero") << "txtSottoscorta" << "-2,5" << "-3";
    QTest::newRow("rate empty") << "txtPercIva" << "" << "0";
    QTest::newRow("rate cut to two") << "txtPercIva" << "225" << "22";
    QTest::newRow("text box cut") << "txtNote" << QString(260, 'n') << QString(250, 'n');
  }
  void leaving() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, left);
    QLineEdit* b = ArticleBox(qPrintable(box));
    b->setFocus();
    b->setText(pasted);
    ArticleBox(box == "txtCodice" ? "txtNote" : "txtCodice")->setFocus();
    QCOMPARE(b->text(), left);
    QCOMPARE(env->ui.messages.size(), 0);
  }

  // Each amount takes one comma: a second one typed is refused at the key, so the box keeps the
  // figure typed instead of leaving a text that the exit would turn to 0,00.
  void anAmountTakesOneComma_data() {
    QTest::addColumn<QString>("box");
    for (const char* box : {"txtCosto", "txtValore", "txtPrezzo", "txtPrezzo_con_Iva"}) QTest::newRow(box) << box;
  }
  void anAmountTakesOneComma() {
    QFETCH(QString, box);
    QLineEdit* b = ArticleBox(qPrintable(box));
    b->clear();
    b->setFocus();
    TypeKeys(b, "850,,00");
    QCOMPARE(b->text(), QString("850,00"));
    QTest::keyClick(b, Qt::Key_Tab);
    QCOMPARE(b->text(), QString("850,00"));
  }

  // A text brought into a figure box with the mouse (the context menu's paste, over the figure,
  // or a drop after it) that reads as no number is refused: the box shows its figure again and
  // leaving keeps it. A number brought in stands, for the exit to round.
  void aTextThatIsNoNumberIsRefused_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("left");
    const struct {
      const char* box;
      const char* start;
    } boxes[] = {{"txtCosto", "12,50"},   {"txtValore", "12,50"},    {"txtPrezzo", "12,50"},
                 {"txtPrezzo_con_Iva", "12,50"}, {"txtGiacenza", "7"}, {"txtSottoscorta", "7"},
                 {"txtPercIva", "22"}};
    for (const auto& b : boxes) {
      for (const char* how : {"mousepasteover", "drop"})
        QTest::addRow("%s, %s", b.box, how) << b.box << b.start << QString("%1 %2 1,2,3").arg(how, b.box) << b.start
                                            << b.start;
      QTest::addRow("%s, letters pasted", b.box)
          << b.box << b.start << QString("mousepasteover %1 abc").arg(b.box) << b.start << b.start;
    }
    QTest::newRow("a number dropped into the stock stands")
        << "txtGiacenza" << "7" << "drop txtGiacenza ,5" << "7,5" << "8";
    QTest::newRow("a number dropped into the price stands")
        << "txtPrezzo" << "12" << "drop txtPrezzo ,5" << "12,5" << "12,50";
  }
  void aTextThatIsNoNumberIsRefused() {
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QString, step);
    QFETCH(QString, shows);
    QFETCH(QString, left);
    QLineEdit* b = ArticleBox(qPrintable(box));
    b->setText(start);
    QVERIFY(TypingStep(frmMagazzino, step));
    QCOMPARE(b->text(), shows);
    ArticleBox("txtCodice")->setFocus();
    QCOMPARE(b->text(), left);
    QCOMPARE(env->ui.messages.size(), 0);
  }

  // Save stores the figure typed with a second comma, and a text that is no number, brought in
  // with the mouse in the same turn as Save, is refused before Save reads the box.
  void saveStoresTheFigureTyped_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("calculator");  // clicked after the figure is typed, if any
    QTest::addColumn<QString>("sameTurn");    // brought in with the mouse just before Save, if any
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("cost") << "txtCosto" << "" << "" << ArticleBytes(Article("CLD-01", {{"Costo", "850,00"}}));
    const QByteArray price = ArticleBytes(Article("CLD-01", {{"Prezzo", "850,00"}, {"Prezzo_con_Iva", "850,00"}}));
    QTest::newRow("price") << "txtPrezzo" << "" << "" << price;
    QTest::newRow("price with VAT, taken apart") << "txtPrezzo_con_Iva" << "btnScorpora" << "" << price;
    QTest::newRow("price, then letters pasted") << "txtPrezzo" << "" << "mousepasteover txtPrezzo 1,2,3" << price;
    QTest::newRow("cost, then a text dropped")
        << "txtCosto" << "" << "drop txtCosto ,5,5" << ArticleBytes(Article("CLD-01", {{"Costo", "850,00"}}));
  }
  void saveStoresTheFigureTyped() {
    QFETCH(QString, box);
    QFETCH(QString, calculator);
    QFETCH(QString, sameTurn);
    QFETCH(QByteArray, stored);
    ArticleBox("txtCodice")->setText("CLD-01");
    QLineEdit* b = ArticleBox(qPrintable(box));
    ClickAndType(b, "850,,00");
    QTest::keyClick(b, Qt::Key_Tab);
    if (!calculator.isEmpty()) QTest::mouseClick(frmMagazzino->control<QPushButton>(calculator), Qt::LeftButton);
    if (!sameTurn.isEmpty()) QVERIFY(TypingStep(frmMagazzino, sameTurn, false));
    QTest::mouseClick(frmMagazzino->control<QPushButton>("cmdSalva"), Qt::LeftButton);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    QCOMPARE(env->readFile("Magazzino.pro"), stored);
  }

  // Erasing a figure key by key always stands, whatever it leaves on the way (a lone sign, "9E"),
  // and a paste refused leaves the box exactly as the user left it (the figure a click selected
  // still selected, a caret where it was): the keys typed next land where the user left them,
  // and Save stores the figure meant. Some keys come through the window, as real keys do.
  void theFigureTypedIsStored_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<int>("caret");  // kCaretAtEnd, kFigureClicked or a position
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("throughWindow");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("a negative stock erased, then 0")
        << "txtGiacenza" << "-5" << kCaretAtEnd << "" << "⌫⌫0" << false << "0" << QByteArray("0");
    QTest::newRow("the same through the window")
        << "txtGiacenza" << "-5" << kCaretAtEnd << "" << "⌫⌫0" << true << "0" << QByteArray("0");
    QTest::newRow("the digit erased, another typed")
        << "txtGiacenza" << "-5" << kCaretAtEnd << "" << "⌫3" << true << "-3" << QByteArray("-3");
    QTest::newRow("Delete between the sign and the digit")
        << "txtSottoscorta" << "-5" << 1 << "" << "⌦7" << false << "-7" << QByteArray("-7");
    QTest::newRow("an exponent erased")
        << "txtPrezzo" << "9E99" << kCaretAtEnd << "" << "⌫⌫⌫⌫22" << true << "22" << QByteArray("22,00");
    QTest::newRow("a negative cost erased")
        << "txtCosto" << "-150,00" << kCaretAtEnd << "" << "⌫⌫⌫⌫⌫⌫⌫200" << false << "200" << QByteArray("200,00");
    QTest::newRow("a digit before a sign is refused, the caret stays before it")
        << "txtGiacenza" << "-5" << 0 << "" << "1⌦" << true << "5" << QByteArray("5");
    // After a paste, keys go to the box: a key through the window would turn the event loop, and
    // with it the offscreen platform's deactivation that follows a context menu.
    QTest::newRow("the price selected, a paste refused")
        << "txtPrezzo" << "850,00" << kFigureClicked << "1.200,00" << "1200" << false << "1200"
        << QByteArray("1200,00");
    QTest::newRow("the rate selected, a paste refused")
        << "txtPercIva" << "22" << kFigureClicked << "10%" << "10" << false << "10" << QByteArray("10");
    QTest::newRow("the stock selected, a paste refused")
        << "txtGiacenza" << "7" << kFigureClicked << "abc" << "3" << false << "3" << QByteArray("3");
    QTest::newRow("the caret at the start, a paste refused")
        << "txtCosto" << "21,00" << 0 << "x" << "1" << false << "121,00" << QByteArray("121,00");
  }
  void theFigureTypedIsStored() {
    QFETCH(QString, box);
    QFETCH(QString, loaded);
    QFETCH(int, caret);
    QFETCH(QString, pasted);
    QFETCH(QString, keys);
    QFETCH(bool, throughWindow);
    QFETCH(QString, shows);
    QFETCH(QByteArray, stored);
    ArticleBox("txtCodice")->setText("CLD-01");
    QLineEdit* b = ArticleBox(qPrintable(box));
    QVERIFY(EditFigure(b, loaded, caret, pasted, keys, throughWindow));
    QCOMPARE(b->text(), shows);
    QTest::keyClick(b, Qt::Key_Return);
    ClickCommand(frmMagazzino, "cmdSalva");
    QCOMPARE(StoredArticleText(env->readFile("Magazzino.pro"), 1, qPrintable(box.mid(3))), stored);
  }

  // Backspace held down over a negative stock takes the sign too, and the figure typed then is
  // the one stored. The keys come as X repeats a key held: a release and a press for each
  // repeat, both marked as repeated.
  void aBackspaceHeldDownErasesTheSign() {
    QLineEdit* b = ArticleBox("txtGiacenza");
    b->setText("-5");
    b->setFocus();
    b->end(false);
    QWindow* window = frmMagazzino->windowHandle();
    const QString text(QChar(u'\b'));
    QTest::simulateEvent(window, true, Qt::Key_Backspace, Qt::NoModifier, text, false);
    QTest::simulateEvent(window, false, Qt::Key_Backspace, Qt::NoModifier, text, true);
    QCOMPARE(b->text(), QString("-"));
    QTest::simulateEvent(window, true, Qt::Key_Backspace, Qt::NoModifier, text, true);
    QTest::simulateEvent(window, false, Qt::Key_Backspace, Qt::NoModifier, text, false);
    QCOMPARE(b->text(), QString());
    PressKeys(b, "0", true);
    QTest::keyClick(b, Qt::Key_Tab);
    QCOMPARE(b->text(), QString("0"));
  }

  // The context menu's Cut of the digits after a sign stands: the sign stays, for the next key.
  void aCutOfTheDigitsAfterASignStands() {
    QLineEdit* b = ArticleBox("txtGiacenza");
    b->setText("-15");
    b->setFocus();
    b->setSelection(1, 2);
    QVERIFY(ContextMenuCommand(b, QKeySequence::Cut, false));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(b->text(), QString("-"));
    PressKeys(b, "2", true);
    QCOMPARE(b->text(), QString("-2"));
  }

  // Undo gives back the text the box held, one that is no number too; leaving then judges it.
  void undoGivesBackALoadedTextThatIsNoNumber() {
    QLineEdit* b = ArticleBox("txtPrezzo");
    b->setText("abc");  // as a corrupt record loads it
    ClickAndType(b, "5");
    QCOMPARE(b->text(), QString("5"));
    QVERIFY(ContextMenuCommand(b, QKeySequence::Undo, false));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(b->text(), QString("abc"));
    ArticleBox("txtCodice")->setFocus();
    QCOMPARE(b->text(), QString("0,00"));
  }

  // A second comma is swallowed as its key goes down, by the key filter: also over a text that
  // is no number already, where an edit would stand.
  void aSecondCommaIsSwallowedAtItsPress_data() {
    QTest::addColumn<QString>("loaded");
    QTest::newRow("a figure") << "1,5";
    QTest::newRow("a corrupt text") << "a,5";
  }
  void aSecondCommaIsSwallowedAtItsPress() {
    QFETCH(QString, loaded);
    QLineEdit* b = ArticleBox("txtCosto");
    b->setText(loaded);
    b->setFocus();
    b->end(false);
    QTest::keyPress(frmMagazzino->windowHandle(), ',');
    QCOMPARE(b->text(), loaded);
    QTest::keyRelease(frmMagazzino->windowHandle(), ',');
    QCOMPARE(b->text(), loaded);
  }

  // Over a text that was no number already (a corrupt record), the user's keys and paste stand;
  // leaving judges what they leave.
  void anEditOverALoadedTextThatIsNoNumberStands() {
    QLineEdit* b = ArticleBox("txtPrezzo");
    b->setText("abc");
    b->setFocus();
    b->end(false);
    PressKeys(b, "5", true);
    QVERIFY(PasteFromContextMenu(b, "x", false));
    QCOMPARE(b->text(), QString("abc5x"));
    ArticleBox("txtCodice")->setFocus();
    QCOMPARE(b->text(), QString("0,00"));
  }

  // A click into a number box selects the figure it shows: what is typed then replaces it, and
  // leaving keeps the figure typed.
  void aClickReplacesTheFigureShown_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("price") << "txtPrezzo" << "0,00" << "12,50" << "12,50";
    QTest::newRow("price, whole euro") << "txtPrezzo" << "0,00" << "20" << "20,00";
    QTest::newRow("VAT rate") << "txtPercIva" << "0" << "22" << "22";
    QTest::newRow("stock") << "txtGiacenza" << "1" << "3" << "3";
  }
  void aClickReplacesTheFigureShown() {
    QFETCH(QString, box);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QLineEdit* b = ArticleBox(qPrintable(box));
    b->setText(shown);
    ClickAndType(b, typed);
    QCOMPARE(focused(), box);
    ArticleBox("txtCodice")->setFocus();
    QCOMPARE(b->text(), left);
  }

  void tabVisitsTheFieldsThenTheButtons() {
    ArticleBox("txtNote")->setFocus();
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << focused();
    }
    QCOMPARE(visited, QStringList({"btnAggiungi", "btnSottrai", "btnValore", "btnCalcola", "btnScorpora", "txtCodice"}));
    ArticleBox("txtOrdine")->setFocus();
    QTest::keyClick(ArticleBox("txtOrdine"), Qt::Key_Tab);
    QCOMPARE(focused(), QString("txtGiacenza"));
  }

  void numbersGlowToo() {
    auto* glow = frmMagazzino->findChild<GlowEffect*>("effPrezzo_con_Iva");
    QVERIFY(glow);
    ArticleBox("txtPrezzo_con_Iva")->setFocus();
    QCOMPARE(glow->opacity(), 1.0);
    ArticleBox("txtCodice")->setFocus();
    QCOMPARE(glow->opacity(), 0.0);
  }
};

VELONTRA_TEST(ArticleFields)
#include "tst_ArticleFields.moc"
