#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "common/Controls.h"
#include "common/FieldEvents.h"
#include "common/IntegerEntryField.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

// The field of a small whole number (copies, start numbers): what typing and leaving make of it.
class IntegerEntryField : public QObject {
  Q_OBJECT
  std::unique_ptr<QWidget> window;
  QLineEdit* field = nullptr;
  QPushButton* action = nullptr;
  QLineEdit* other = nullptr;

 private slots:
  void init() {
    window = std::make_unique<QWidget>();
    field = MakeEdit(window.get(), "txtInizio", {10, 10, 100, 24});
    other = MakeEdit(window.get(), "txtAltro", {10, 40, 100, 24});
    action = MakeButton(window.get(), "btnApplica", "Applica", {10, 70, 100, 24});
    AttachIntegerEntry(field, "effInizio", action);
    ShowActive(window.get());
    field->setFocus();
  }
  void cleanup() { window.reset(); }

  // Typed (through the keys) or pasted (set whole), then the field is left.
  void leavingMakesAWholeNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("empty") << "" << false << "1";
    QTest::newRow("blanks") << "   " << false << "1";
    QTest::newRow("leading zeros") << "007" << true << "7";
    QTest::newRow("zero") << "0" << true << "0";
    QTest::newRow("six digits typed") << "123456" << true << "12345";
    QTest::newRow("a letter typed") << "4a2" << true << "42";
    QTest::newRow("a sign pasted") << "-3" << false << "1";
    QTest::newRow("a half rounds up") << "1,5" << false << "2";
    QTest::newRow("below a half") << "2,49" << false << "2";
    QTest::newRow("a comma first") << ",4" << false << "0";
    QTest::newRow("a comma alone") << "," << false << "1";
    QTest::newRow("two commas") << "1,2,3" << false << "1";
    QTest::newRow("a point") << "1.5" << false << "1";
    QTest::newRow("letters") << "abc" << false << "1";
    QTest::newRow("blanks around") << " 12 " << false << "12";
    QTest::newRow("pasted long") << "987654321" << false << "98765";
  }
  void leavingMakesAWholeNumber() {
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(QString, left);
    if (typed)
      QTest::keyClicks(field, text);
    else
      field->setText(text);
    other->setFocus();
    QCOMPARE(field->text(), left);
  }

  // A text pasted past 15 characters is thrown away at the next key; 15 are kept and cut.
  void aLongPasteIsEmptiedAtTheNextKey_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::newRow("16 characters") << QString("1234567890123456") << "5";
    QTest::newRow("15 characters") << QString("123456789012345") << "12345";
    QTest::newRow("16 blanks") << QString(16, u' ') << QString(5, u' ');
  }
  void aLongPasteIsEmptiedAtTheNextKey() {
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    field->setText(pasted);
    QTest::keyClicks(field, "5");
    QCOMPARE(field->text(), after);
  }

  // A text pasted or dropped that holds no number the field reads is refused, so that leaving
  // never turns it into 1; a number brought in stands.
  void aTextThatIsNoNumberIsRefused_data() {
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QString>("brought");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("left");
    QTest::newRow("letters pasted") << false << "abc" << "12" << "12";
    QTest::newRow("a sign dropped") << true << "-" << "12" << "12";
    QTest::newRow("a second comma dropped") << true << ",5,5" << "12" << "12";
    QTest::newRow("a number dropped") << true << ",5" << "12,5" << "13";
  }
  void aTextThatIsNoNumberIsRefused() {
    QFETCH(bool, dropped);
    QFETCH(QString, brought);
    QFETCH(QString, shows);
    QFETCH(QString, left);
    QTest::keyClicks(field, "12");
    if (dropped)
      DropText(field, brought);
    else
      QVERIFY(PasteFromContextMenu(field, brought));
    QCOMPARE(field->text(), shows);
    other->setFocus();
    QCOMPARE(field->text(), left);
  }

  // Erasing always stands, whatever it leaves (a comma alone), so the keys typed next land where
  // the user erased to; leaving then makes a whole number of what they leave.
  void erasingStands_data() {
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<int>("caret");  // -1: at the end
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("left");
    QTest::newRow("Backspace over a comma and its decimal") << ",5" << -1 << "⌫⌫3" << "3" << "3";
    QTest::newRow("Delete before a number and its comma") << "1," << 0 << "⌦3" << "3," << "3";
    QTest::newRow("a comma left alone") << ",5" << -1 << "⌫" << "," << "1";
  }
  void erasingStands() {
    QFETCH(QString, loaded);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, shows);
    QFETCH(QString, left);
    field->setText(loaded);
    field->setCursorPosition(caret < 0 ? int(loaded.size()) : caret);
    PressKeys(field, keys, true);
    QCOMPARE(field->text(), shows);
    other->setFocus();
    QCOMPARE(field->text(), left);
  }

  // A paste refused leaves the field exactly as it was: the number a click selected stays
  // selected, so the digit typed next replaces it; a caret stays where it was.
  void aRefusedPasteLeavesTheFieldAsItWas_data() {
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<int>("caret");  // -1: the number selected by a click
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shows");
    QTest::newRow("the number selected") << "1" << -1 << "3" << "3";
    QTest::newRow("the caret in the middle") << "21" << 1 << "5" << "251";
  }
  void aRefusedPasteLeavesTheFieldAsItWas() {
    QFETCH(QString, loaded);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, shows);
    field->setText(loaded);
    if (caret < 0) {
      other->setFocus();
      ClickInto(field);
      QCOMPARE(field->selectedText(), loaded);
    } else {
      field->setCursorPosition(caret);
    }
    QVERIFY(PasteAndStay(field, "abc"));
    QCOMPARE(field->text(), loaded);
    PressKeys(field, keys);
    QCOMPARE(field->text(), shows);
  }

  // Enter moves the focus to the action button without pressing it; the glow follows the focus.
  void enterMovesToTheAction() {
    auto* glow = static_cast<GlowEffect*>(field->graphicsEffect());
    QCOMPARE(glow->objectName(), QString("effInizio"));
    QCOMPARE(glow->opacity(), 1.0);
    QSignalSpy pressed(action, &QPushButton::clicked);
    QTest::keyClicks(field, "12");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), action);
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(glow->opacity(), 0.0);
    QCOMPARE(field->text(), QString("12"));
  }

  // Tab still moves on, and the editing keys work.
  void windowAndEditingKeysPass() {
    QTest::keyClicks(field, "123");
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QString("13"));
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), other);
  }
};

VELONTRA_TEST(IntegerEntryField)
#include "tst_IntegerEntryField.moc"
