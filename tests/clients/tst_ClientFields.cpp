#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "clients/TfrmAnagrafica.h"
#include "common/FieldEvents.h"
#include "common/FieldTable.h"
#include "tests/clients/ClientFixtures.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

// Keys typed into the client card's fields: what the field then holds and where the focus is.
class ClientFields : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  QWidget* field(const QString& name) { return frmAnagrafica->control(name); }

  // Types a script: "\n" is Enter, "\t" Tab, "^H" Home, "^E" End, "^L"/"^R" arrows, "^B" Backspace.
  void type(QWidget* w, const QString& keys) {
    for (qsizetype i = 0; i < keys.size(); ++i) {
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
      if (keys[i] == u'^' && i + 1 < keys.size()) {
        const QChar c = keys[++i];
        const Qt::Key k = c == u'H'   ? Qt::Key_Home
                          : c == u'E' ? Qt::Key_End
                          : c == u'L' ? Qt::Key_Left
                          : c == u'R' ? Qt::Key_Right
                          : c == u'U' ? Qt::Key_Up
                                      : Qt::Key_Backspace;
        QTest::keyClick(target, k);
      } else if (keys[i] == u'\n') {
        QTest::keyClick(target, Qt::Key_Return);
      } else if (keys[i] == u'\t') {
        QTest::keyClick(target, Qt::Key_Tab);
      } else if (keys[i].unicode() > 127) {  // beyond what keyClicks knows
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(keys[i]), Qt::NoModifier);
      } else {
        QTest::keyClicks(target, QString(keys[i]));
      }
    }
  }

 private slots:
  void init() { env = OpenClientEditor(); }
  void cleanup() { env.reset(); }

  void typing_data() {
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus");
    QTest::newRow("plain field keeps blanks inside") << "txtCognome" << "De Luca " << "De Luca " << "txtCognome";
    QTest::newRow("province upper-cased and cut") << "txtProv" << "rmx" << "RM" << "txtProv";
    QTest::newRow("fiscal code upper-cased") << "txtCodFisc" << "rss mra" << "RSSMRA" << "txtCodFisc";
    QTest::newRow("accented letters keep their case") << "txtIban" << QString::fromUtf16(u"àbì") << QString::fromUtf16(u"àBì") << "txtIban";
    QTest::newRow("iban in groups loses its blanks") << "txtIban" << "it60 x054" << "IT60X054" << "txtIban";
    QTest::newRow("email loses a typed blank") << "txtEmail" << "a b@c.it" << "ab@c.it" << "txtEmail";
    QTest::newRow("card swallows letters, signs, blank, tab, home, end")
        << "txtCarta" << "4a5-6 7\t^H^E^U8" << "45678" << "txtCarta";
    QTest::newRow("card keeps editing keys") << "txtCarta" << "123^L^B9" << "193" << "txtCarta";
    QTest::newRow("home does not move the caret") << "txtCarta" << "12^H3" << "123" << "txtCarta";
    QTest::newRow("end does not move the caret") << "txtPartitaIva" << "12^L^E3" << "132" << "txtPartitaIva";
    QTest::newRow("home works in other fields") << "txtCap" << "12^H3" << "312" << "txtCap";
    QTest::newRow("vat number digits only") << "txtPartitaIva" << "12,34.5" << "12345" << "txtPartitaIva";
    QTest::newRow("enter moves on from a digits field") << "txtCarta" << "1\n" << "1" << "txtScadeCarta";
    QTest::newRow("enter moves on") << "txtCognome" << "Rossi\n" << "Rossi" << "txtNome";
    QTest::newRow("enter wraps from the last field") << "txtNote" << "x\n" << "x" << "txtCognome";
    QTest::newRow("enter from the province list") << "txtProv" << "mi\n" << "MI" << "txtCap";
  }
  void typing() {
    QFETCH(QString, fieldName);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, focus);
    QWidget* f = field(fieldName);
    f->setFocus();
    type(f, keys);
    QCOMPARE(FieldText(f), text);
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
  }

  void provinceIsRuledAgainOnLeaving() {
    auto* prov = frmAnagrafica->control<QComboBox>("txtProv");
    prov->setFocus();
    prov->setCurrentText(" mi ");  // set without a key release
    field("txtCap")->setFocus();
    QCOMPARE(prov->currentText(), QString("MI"));
    QCOMPARE(prov->count(), 112);  // nothing typed became an item
  }

  void aPasteIsCutOnTheNextReleaseOrOnLeaving() {
    auto* note = frmAnagrafica->control<QLineEdit>("txtNote");
    note->setFocus();
    note->setText(QString(300, u'n'));
    QCOMPARE(note->text().size(), 300);
    field("txtCognome")->setFocus();
    QCOMPARE(note->text().size(), 250);

    auto* iban = frmAnagrafica->control<QLineEdit>("txtIban");
    iban->setFocus();
    iban->setText("IT60 X054 2811 1010 0000 0123 456");  // pasted: inner blanks stay
    QTest::keyClick(iban, Qt::Key_End);
    QCOMPARE(iban->text(), QString("IT60 X054 2811 1010 0000 01"));
  }

  // Keys as the window system delivers them reach the window first, then the box: they type as
  // keys sent to the box do. A blank held while the next letter goes down and up stays in the
  // IBAN, since the trim comes at each key's release and the blank is no longer at the end then.
  void aRolledBlankStaysInTheIban_data() {
    QTest::addColumn<bool>("toWindow");
    QTest::newRow("keys sent to the box") << false;
    QTest::newRow("keys as the window system delivers them") << true;
  }
  void aRolledBlankStaysInTheIban() {
    QFETCH(bool, toWindow);
    auto* iban = frmAnagrafica->control<QLineEdit>("txtIban");
    iban->setFocus();
    const auto press = [&](char key) { SendKey(iban, toWindow, QTest::Press, key); };
    const auto release = [&](char key) { SendKey(iban, toWindow, QTest::Release, key); };
    for (const char key : {'i', 't', '6', '0'}) {
      press(key);
      release(key);
    }
    press(' ');
    press('x');
    release('x');
    QCOMPARE(iban->text(), QString("IT60 X"));
    release(' ');
    QCOMPARE(iban->text(), QString("IT60 X"));
    press(' ');
    release(' ');
    QCOMPARE(iban->text(), QString("IT60 X"));
  }

  // A text the program puts into a box drops the reshaping owed to a paste of the user's before
  // it, in the same turn: what the program wrote is never put in capitals.
  void aProgramWriteDropsTheReshapingOwed() {
    auto* cf = frmAnagrafica->control<QLineEdit>("txtCodFisc");
    cf->setFocus();
    QVERIFY(PasteFromContextMenu(cf, "rssmra", false));
    QCOMPARE(cf->text(), QString("rssmra"));
    SetFieldText(cf, "abc");  // as a record loaded in the same turn
    QCoreApplication::processEvents();
    QCOMPARE(cf->text(), QString("abc"));
    FinishAllTyping();
    QCOMPARE(cf->text(), QString("abc"));
  }

  // The context menu takes the focus for a moment, which is no leaving: the province's exit rule
  // does not run under it, so its Paste replaces the loaded text selected.
  void aPasteFromTheMenuReplacesTheSelectedProvince() {
    auto* prov = frmAnagrafica->control<QComboBox>("txtProv");
    SetFieldText(prov, "fc");  // as a record loaded
    prov->setFocus();
    prov->lineEdit()->selectAll();
    QVERIFY(PasteFromContextMenu(prov->lineEdit(), "bo"));
    QCOMPARE(prov->currentText(), QString("BO"));
  }

  // Shift pressed in the province and let go once its context menu is open: the release goes to
  // the menu, so the menu's Paste comes with no key held and gets its capitals in the same turn,
  // before anything else happens to the window.
  void aKeyHeldAsTheMenuOpensIsHeldNoMore() {
    auto* prov = frmAnagrafica->control<QComboBox>("txtProv");
    prov->setFocus();
    QTest::keyPress(prov, Qt::Key_Shift);
    const auto letGo = [](QMenu* menu) { QTest::keyRelease(menu, Qt::Key_Shift); };
    QVERIFY(PasteFromContextMenu(prov->lineEdit(), "mi", false, letGo));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(prov->currentText(), QString("MI"));
  }

  // A key rolled into Tab: leaving the box first gives it what the key's release owes it, so it
  // shows its capitals at once, before any other key or command settles it.
  void aKeyRolledIntoTabLeavesTheBoxReshaped() {
    QWidget* box = field("txtCodFisc");
    box->setFocus();
    TypeKeys(box, "rss");
    QWidget* focus = ReleaseElsewhere(box, 'x', MoveOn::Tab);
    QVERIFY(focus && focus != box);
    QCOMPARE(TextOf(box), QString("RSSX"));
  }

  void theRuleKeepsTheCaret() {
    auto* cf = frmAnagrafica->control<QLineEdit>("txtCodFisc");
    cf->setFocus();
    QTest::keyClicks(cf, "abcdef");
    QTest::keyClick(cf, Qt::Key_Left);
    QTest::keyClick(cf, Qt::Key_Left);
    QTest::keyClicks(cf, "x");
    QCOMPARE(cf->text(), QString("ABCDXEF"));
    QCOMPARE(cf->cursorPosition(), 5);
  }

  void glowFollowsTheFocus() {
    auto* glow = frmAnagrafica->findChild<GlowEffect*>("effNome");
    QVERIFY(glow);
    field("txtNome")->setFocus();
    QCOMPARE(glow->opacity(), 1.0);
    QCOMPARE(glow->softness(), 0.5);
    field("txtCognome")->setFocus();
    QCOMPARE(glow->opacity(), 0.0);
  }
};

VELONTRA_TEST(ClientFields)
#include "tst_ClientFields.moc"
