#include <QLineEdit>
#include <QTest>

#include "common/Controls.h"
#include "common/FieldEvents.h"
#include "common/Forms.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

class FieldEvents : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  std::unique_ptr<Form> form;
  QLineEdit *a, *b, *c;
  CommandButton* button;
  int clicks = 0;

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    form = std::make_unique<Form>("frmProva");
    a = MakeEdit(form.get(), "txtA", {10, 10, 100, 24});
    b = MakeEdit(form.get(), "txtB", {10, 40, 100, 24});
    c = MakeEdit(form.get(), "txtC", {10, 70, 100, 24});
    button = MakeButton(form.get(), "cmdVai", "Vai", {10, 100, 100, 24});
    clicks = 0;
    connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
    ShowActive(form.get());
  }
  void cleanup() {
    form.reset();
    env.reset();
  }

  void glowFollowsTheFocus() {
    GlowEffect* ga = AttachGlow(a, "effA", Colors::gold());
    GlowEffect* gb = AttachGlow(b, "effB", Colors::gold());
    QCOMPARE(form->findChild<GlowEffect*>("effA"), ga);
    button->setFocus();
    QCOMPARE(ga->opacity(), 0.0);
    a->setFocus();
    QCOMPARE(ga->opacity(), 1.0);
    QCOMPARE(ga->softness(), 0.5);
    QVERIFY(ga->isEnabled());
    b->setFocus();
    QCOMPARE(ga->opacity(), 0.0);
    QCOMPARE(ga->softness(), 0.0);
    QVERIFY(!ga->isEnabled());
    QCOMPARE(gb->opacity(), 1.0);
  }

  void enterChains_data() {
    QTest::addColumn<bool>("cyclic");
    QTest::newRow("cyclic") << true;
    QTest::newRow("open") << false;
  }
  void enterChains() {
    QFETCH(bool, cyclic);
    AttachEnterChain({a, b, c}, cyclic);
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    QCOMPARE(form->focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form->focusWidget(), c);
    QTest::keyClick(c, Qt::Key_Return);
    QCOMPARE(form->focusWidget(), cyclic ? static_cast<QWidget*>(a) : c);
    QCOMPARE(clicks, 0);  // Enter never presses a button behind the user's back
  }

  void focusedButtonIsPressedBySpaceAndEnter() {
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(clicks, 2);
    QVERIFY(!button->autoDefault());
  }

  void hooksSeeKeysAndCanSwallowThem() {
    QStringList seen;
    AttachHooks(a, {[&](QKeyEvent* e) { return e->key() == Qt::Key_X; }, [&](QKeyEvent* e) { seen << e->text(); },
                    nullptr, nullptr});
    a->setFocus();
    QTest::keyClicks(a, "axb");
    QCOMPARE(a->text(), QString("ab"));
    QCOMPARE(seen, QStringList({"a", "x", "b"}));
  }

  // The first click into a number box selects its figure, so that what is typed replaces it:
  // the click that enters it, or the first click into a box that got the focus otherwise (Tab
  // selects by itself); a second click, or a click after a key, places the cursor, a drag keeps
  // its own selection, and a box that is no number box keeps the cursor where the click put it.
  void aClickIntoANumberBoxSelectsItsFigure_data() {
    QTest::addColumn<bool>("numberBox");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::newRow("one click") << true << "click" << "12,50";
    QTest::newRow("tab") << true << "tab" << "12,50";
    QTest::newRow("tab, then a click") << true << "tab click" << "12,50";
    QTest::newRow("a second click places the cursor") << true << "click click" << "0,0012,50";
    QTest::newRow("a drag over the first two characters") << true << "drag" << "12,5000";
    QTest::newRow("a click into another box") << false << "click" << "0,0012,50";
    QTest::newRow("the first click into a box the program focused") << true << "focus click" << "12,50";
    QTest::newRow("a click after a key") << true << "focus key click" << "0,0012,50";
  }
  void aClickIntoANumberBoxSelectsItsFigure() {
    QFETCH(bool, numberBox);
    QFETCH(QString, entry);
    QFETCH(QString, text);
    if (numberBox) SelectAllOnFirstClick(b);
    b->setText("0,00");
    a->setFocus();
    const int middle = b->height() / 2;
    // Past the text, and just after "0," of it.
    const QPoint end(b->width() - 4, middle), afterComma(b->fontMetrics().horizontalAdvance("0,") + 4, middle);
    for (const QString& step : entry.split(' ')) {
      if (step == "tab") QTest::keyClick(a, Qt::Key_Tab);
      if (step == "focus") b->setFocus();
      if (step == "key") QTest::keyClick(b, Qt::Key_End);
      if (step == "click") QTest::mouseClick(b, Qt::LeftButton, {}, end);
      if (step != "drag") continue;
      QTest::mousePress(b, Qt::LeftButton, {}, QPoint(2, middle));
      QTest::mouseMove(b, afterComma);
      QTest::mouseRelease(b, Qt::LeftButton, {}, afterComma);
    }
    QCOMPARE(form->focusWidget(), b);
    QTest::keyClicks(b, "12,50");
    QCOMPARE(b->text(), text);
  }

  // With no window manager a window the program shows is never made active, so Qt would send
  // no focus events into it: the box that Tab, Shift+Tab, Enter or a first click moves to must
  // select its figure all the same, and the box it leaves must lose its glow.
  void aBoxOfAWindowNotActiveSelectsItsFigure_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("tab") << "tab";
    QTest::newRow("shift+tab") << "backtab";
    QTest::newRow("enter") << "enter";
    QTest::newRow("one click") << "click";
    QTest::newRow("the first click into a box the program focused") << "focus click";
    QTest::newRow("a click back after a key and a click elsewhere") << "focus key away click";
    QTest::newRow("a click back after a key and a warning") << "focus key warned click";
  }
  void aBoxOfAWindowNotActiveSelectsItsFigure() {
    QFETCH(QString, entry);
    SelectAllOnFirstClick(b);
    AttachEnterChain({a, b, c}, false);
    GlowEffect* glow = AttachGlow(a, "effA", Colors::gold());
    b->setText("0,00");
    a->setFocus();
    QWidget elsewhere;
    elsewhere.setGeometry(400, 400, 100, 100);
    ShowActive(&elsewhere);
    QVERIFY(!form->isActiveWindow());
    if (entry == "backtab") c->setFocus();
    for (const QString& step : entry.split(' ')) {
      if (step == "tab") QTest::keyClick(a, Qt::Key_Tab);
      if (step == "backtab") QTest::keyClick(c, Qt::Key_Backtab, Qt::ShiftModifier);
      if (step == "enter") QTest::keyClick(a, Qt::Key_Return);
      if (step == "focus") b->setFocus();
      if (step == "key") QTest::keyClick(b, Qt::Key_End);
      if (step == "away") QTest::mouseClick(c, Qt::LeftButton);
      if (step == "warned") {
        // The warning was answered in a window of its own; the focus went back to where it was.
        ShowActive(&elsewhere);
        a->setFocus();
      }
      if (step == "click") QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 4, b->height() / 2));
    }
    QCOMPARE(form->focusWidget(), b);
    QTest::keyClicks(b, "12,50");
    QCOMPARE(b->text(), QString("12,50"));
    QCOMPARE(glow->opacity(), 0.0);
  }
};

VELONTRA_TEST(FieldEvents)
#include "tst_FieldEvents.moc"
