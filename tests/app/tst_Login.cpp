/*
 * Tests the login window against a password stored as a hex value under [Accesso] Valore= in a
 * file in the test directory. init builds all windows and shows frmPassword active. Each test
 * types through the keyboard, then checks recorded messages, window visibility, field state and
 * the termination counter. A missing value counts as a wrong password, while an undecodable or
 * unreadable one gives a separate reading error.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/AppWindows.h"
#include "app/PasswordCipher.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// This message appears only when the stored value cannot be read or decoded, never for a plain
// mismatch.
const char* const kReadError =
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. Si consiglia di "
    "reinstallare il software.";
}

class Login : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QLineEdit* txt() { return frmPassword->control<QLineEdit>("txtPassword"); }
  QPushButton* ok() { return frmPassword->control<QPushButton>("cmdOK"); }

  // Writes the key with CRLF line ends, replacing any earlier content of the file.
  void storePassword(const QByteArray& value) { env->writeFile("unins000.dll", "[Accesso]\r\nValore=" + value + "\r\n"); }
  // Focus comes first so the keystrokes reach the field as they would from a user.
  void type(const QString& text) {
    txt()->setFocus();
    QTest::keyClicks(txt(), text);
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    ShowActive(frmPassword);
  }
  void cleanup() { env.reset(); }

  void startsWithTheLoginAlone() {
    QVERIFY(frmPassword->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    QVERIFY(!frmCambiaPassword->isVisible());
    QCOMPARE(frmPassword->windowTitle(), QString(" Velontra Pro - Accesso"));
    QCOMPARE(frmPassword->size(), QSize(434, 419));
    QCOMPARE(frmPassword->focusWidget(), txt());
    QVERIFY(!ok()->isEnabled());
    QCOMPARE(frmPassword->control<QLabel>("lblRigo04")->text(),
             QString("usare la password \"marzapanevolto\" (senza le virgolette)."));
    QCOMPARE(txt()->echoMode(), QLineEdit::Password);
  }

  // Case and surrounding blanks are ignored when the typed text is compared.
  void firstAccessInAnyCase_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("as quoted") << "marzapanevolto";
    QTest::newRow("mixed case, blanks") << "  MarzapaneVolto ";
    QTest::newRow("upper") << "MARZAPANEVOLTO";
  }
  void firstAccessInAnyCase() {
    QFETCH(QString, typed);
    // This stored value is the one every accepting test writes.
    storePassword("6EFCBA33652BC081A80B3D2E33A9");
    type(typed);
    QTest::keyClick(txt(), Qt::Key_Return);
    QVERIFY(env->ui.messages.isEmpty());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmPassword->isVisible());
  }

  void wrongPasswordEmptiesTheFieldAndKeepsTheFocus() {
    storePassword("6EFCBA33652BC081A80B3D2E33A9");
    type("marzapane");
    QVERIFY(ok()->isEnabled());
    QTest::mouseClick(ok(), Qt::LeftButton);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), QString("Attenzione: password errata."));
    QCOMPARE(txt()->text(), QString());
    QCOMPARE(frmPassword->focusWidget(), txt());
    QVERIFY(!ok()->isEnabled());  // an empty password can never be tried
    QVERIFY(frmPassword->isVisible());
    QVERIFY(!frmAvvio->isVisible());
  }

  // A field holding only blanks keeps OK disabled, and Return neither tries the password nor
  // warns.
  void enterWithABlankFieldDoesNothing() {
    storePassword("6EFCBA33652BC081A80B3D2E33A9");
    type("   ");
    QVERIFY(!ok()->isEnabled());
    QTest::keyClick(txt(), Qt::Key_Return);
    QVERIFY(env->ui.messages.isEmpty());
    QVERIFY(frmPassword->isVisible());
  }

  // A missing file, an empty value or a wrong section each give the wrong-password warning, not
  // the reading error.
  void withoutAPasswordFileNothingIsAccepted_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("empty key") << QByteArray("[Accesso]\r\nValore=\r\n");
    QTest::newRow("other section") << QByteArray("[Altro]\r\nValore=6EFCBA33652BC081A80B3D2E33A9\r\n");
  }
  void withoutAPasswordFileNothingIsAccepted() {
    QFETCH(QByteArray, file);
    if (!file.isEmpty()) env->writeFile("unins000.dll", file);
    type("marzapanevolto");
    QTest::keyClick(txt(), Qt::Key_Return);
    QCOMPARE(env->ui.lastText(), QString("Attenzione: password errata."));
    QVERIFY(!frmAvvio->isVisible());
  }

  // A bad hex pair, or a folder where the file should be, gives one plain message and leaves the
  // typed text in place.
  void unreadableStoredValueShowsTheReadingError_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("bad hex pair") << false;
    QTest::newRow("file cannot be read") << true;
  }
  void unreadableStoredValueShowsTheReadingError() {
    QFETCH(bool, folder);
    if (folder)
      QDir(env->dir.path()).mkdir("unins000.dll");
    else
      storePassword("6E1534ZZ");
    type("marzapanevolto");
    QTest::keyClick(txt(), Qt::Key_Return);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Plain);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kReadError));
    QCOMPARE(txt()->text(), QString("marzapanevolto"));  // the window stays as it was
    QVERIFY(frmPassword->isVisible());
  }

  void exitEndsTheProgram_data() {
    QTest::addColumn<bool>("button");
    QTest::newRow("Esci") << true;
    QTest::newRow("window manager") << false;
  }
  // The Esci button and closing by the window manager each call termination exactly once.
  void exitEndsTheProgram() {
    QFETCH(bool, button);
    if (button)
      QTest::mouseClick(frmPassword->control<QPushButton>("cmdEsci"), Qt::LeftButton);
    else
      frmPassword->close();
    QCOMPARE(env->ui.terminated, 1);
  }

  // A successful login hides frmPassword without terminating. Qt's quit on last window closed is
  // off, so only an explicit termination ends the program.
  void hidingWindowsNeverEndsTheProgram() {
    storePassword("6EFCBA33652BC081A80B3D2E33A9");
    type("marzapanevolto");
    QTest::keyClick(txt(), Qt::Key_Return);
    QCOMPARE(env->ui.terminated, 0);
    QVERIFY(!QApplication::quitOnLastWindowClosed());
    frmAvvio->close();  // closing the main menu does
    QCOMPARE(env->ui.terminated, 1);
  }
};

VELONTRA_TEST(Login)
#include "tst_Login.moc"
