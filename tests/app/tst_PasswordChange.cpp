/*
 * Drives the password-change window through its widgets as a user would, and checks what it shows,
 * where focus goes and what it leaves in the access file unins000.dll. Each test starts from a
 * fresh TestEnv: the first-access file is written, the windows are created, the login gets some
 * text typed, and its change-password button is clicked, so the change window is open over a
 * hidden login. The messages the program raises are read back from env->ui, so a test can count
 * them and check their kind and text. Faults injected through FileFaults, or a really full disk,
 * check that a failed write keeps the old file byte for byte.
 */
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/PasswordCipher.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "common/FieldEvents.h"
#include "common/FileFaults.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// The access file before any change; its value is the hex string the cipher tests pair with
// MARZAPANEVOLTO, which is why marzapanevolto, in any letter case and with blanks around it,
// passes as the old password here.
const QByteArray kFirstAccessFile = "[Accesso]\r\nValore=6E153460B211FF2BCED5C44A69A2\r\n";
// Expected text when writing the new file fails at any step; the tests compare it after fromUtf8
// because it holds accented letters.
const char* const kChangeError =
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si consiglia di "
    "reinstallare il software.";
// Expected text when the new password and its confirmation differ, letter case included.
const char* const kNotConfirmed =
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario reinserire entrambi i "
    "valori.";
}  // namespace

class PasswordChange : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Looks the widget up by object name at each call, so a test always reaches the live control of
  // the change window.
  QLineEdit* field(const char* name) { return frmCambiaPassword->control<QLineEdit>(name); }
  QPushButton* ok() { return frmCambiaPassword->control<QPushButton>("cmdOK"); }

  // Types each value into its field after giving it focus, in the window's order, so the program
  // sees real key events and focus changes as it would from a user.
  void fill(const QString& oldPw, const QString& newPw, const QString& confirm) {
    const QList<QPair<const char*, QString>> values{{"txtPasswordOld", oldPw}, {"txtPasswordNew", newPw},
                                                   {"txtConferma", confirm}};
    for (const auto& [name, text] : values) {
      field(name)->setFocus();
      QTest::keyClicks(field(name), text);
    }
  }

  // Tries a password at the login window; true when the main menu opened.
  bool login(const QString& password) {
    auto* txt = frmPassword->control<QLineEdit>("txtPassword");
    txt->clear();
    QTest::keyClicks(txt, password);
    // Return submits the login; the main menu frmAvvio being visible afterwards is the only sign
    // of success used here.
    QTest::keyClick(txt, Qt::Key_Return);
    const bool in = frmAvvio->isVisible();
    // Hiding the main menu and showing the login again puts the windows back as they were, so
    // login can be called several times in a row.
    frmAvvio->hide();
    frmPassword->show();
    return in;
  }

 private slots:
  // Every test begins here: first-access file, windows, then the login with abc typed and the
  // change button clicked, so the change window opens whatever the login field held.
  void init() {
    env = std::make_unique<TestEnv>();
    env->writeFile("unins000.dll", kFirstAccessFile);
    env->createWindows();
    ShowActive(frmPassword);
    QTest::keyClicks(frmPassword->control<QLineEdit>("txtPassword"), "abc");
    QTest::mouseClick(frmPassword->control<QPushButton>("btnCambiaPassword"), Qt::LeftButton);
    // Makes the change window the active one, so focusWidget checks see its focus and not the
    // login's.
    QApplication::setActiveWindow(frmCambiaPassword);
  }
  void cleanup() { env.reset(); }

  // The login is hidden, not closed, while the change window is up; the window opens with focus on
  // the old password and OK disabled, since all three fields are empty.
  void opensEmptyOverAHiddenLogin() {
    QVERIFY(frmCambiaPassword->isVisible());
    QVERIFY(!frmPassword->isVisible());
    QCOMPARE(frmCambiaPassword->windowTitle(), QString(" Modifica Password"));
    QCOMPARE(frmCambiaPassword->size(), QSize(434, 371));
    QCOMPARE(frmCambiaPassword->focusWidget(), field("txtPasswordOld"));
    QVERIFY(!ok()->isEnabled());
  }

  // A lone blank in the confirmation does not count as filled while one more letter does, so each
  // field is judged after trimming; setText on the old field disables OK again, so the check runs
  // on every text change, not only on keystrokes.
  void okNeedsAllThreeFields() {
    fill("a", "b", " ");
    QVERIFY(!ok()->isEnabled());
    QTest::keyClick(field("txtConferma"), Qt::Key_C);
    QVERIFY(ok()->isEnabled());
    field("txtPasswordOld")->setText("  ");  // the program's own changes count too
    QVERIFY(!ok()->isEnabled());
  }

  // Return moves focus to the next field and wraps from the confirmation back to the old password;
  // it never submits, so no message appears and the file keeps its first-access bytes.
  void enterCyclesAndNeverChanges() {
    fill("marzapanevolto", "nuova", "nuova");
    QTest::keyClick(field("txtConferma"), Qt::Key_Return);
    QCOMPARE(frmCambiaPassword->focusWidget(), field("txtPasswordOld"));
    QTest::keyClick(field("txtPasswordOld"), Qt::Key_Return);
    QCOMPARE(frmCambiaPassword->focusWidget(), field("txtPasswordNew"));
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(env->readFile("unins000.dll"), kFirstAccessFile);
  }

  // Each password field has its own glow effect; the focused field's glow is fully opaque, and the
  // one that loses focus drops to zero.
  void glowFollowsTheFocus() {
    auto* glowOld = frmCambiaPassword->findChild<GlowEffect*>("effPasswordOld");
    auto* glowNew = frmCambiaPassword->findChild<GlowEffect*>("effPasswordNew");
    QVERIFY(glowOld && glowNew);
    QCOMPARE(glowOld->opacity(), 1.0);
    QCOMPARE(glowOld->softness(), 0.5);
    field("txtPasswordNew")->setFocus();
    QCOMPARE(glowOld->opacity(), 0.0);
    QCOMPARE(glowNew->opacity(), 1.0);
  }

  void successRewritesTheFile() {
    // Blanks around every value are dropped and the new password is stored upper-cased: " Nuova
    // Chiave " is written as EncodePassword("NUOVA CHIAVE"), and the trimmed confirmation matches
    // it.
    fill(" MarzapaneVolto ", " Nuova Chiave ", "Nuova Chiave");
    QTest::mouseClick(ok(), Qt::LeftButton);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Plain);
    QCOMPARE(env->ui.lastText(), QString("Modifica della password completata con successo."));
    QCOMPARE(env->readFile("unins000.dll"), "[Accesso]\r\nValore=" + EncodePassword("NUOVA CHIAVE").toLatin1() + "\r\n");
    // Back at an empty login.
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
    QCOMPARE(frmPassword->control<QLineEdit>("txtPassword")->text(), QString());
    QCOMPARE(frmPassword->control<QLabel>("lblMemory")->text(), QString());
    QCOMPARE(frmPassword->focusWidget(), frmPassword->control<QLineEdit>("txtPassword"));
    // The new password logs in in any letter case, and the old one no longer does.
    QVERIFY(login("nuova chiave"));
    QVERIFY(login("NUOVA Chiave"));
    QVERIFY(!login("marzapanevolto"));
  }

  // emptied lists the fields a refusal clears; the others keep their text. A confirmation that
  // differs only by case is refused even though the stored password is upper-cased, so the two new
  // values are compared exactly.
  void refusals_data() {
    QTest::addColumn<QString>("oldPw");
    QTest::addColumn<QString>("newPw");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("emptied");
    QTest::newRow("wrong old") << "marzapane" << "x" << "x" << "Attenzione: vecchia password errata."
                               << "txtPasswordOld" << QStringList{"txtPasswordOld"};
    QTest::newRow("confirmation differs in case") << "MARZAPANEVOLTO" << "Nuova" << "nuova" << kNotConfirmed
                                                  << "txtPasswordNew" << QStringList{"txtPasswordNew", "txtConferma"};
  }
  void refusals() {
    QFETCH(QString, oldPw);
    QFETCH(QString, newPw);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QStringList, emptied);
    fill(oldPw, newPw, confirm);
    QTest::mouseClick(ok(), Qt::LeftButton);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Plain);
    QCOMPARE(env->ui.lastText(), message);
    for (const char* name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
      QCOMPARE(field(name)->text().isEmpty(), emptied.contains(name));
    QCOMPARE(frmCambiaPassword->focusWidget(), field(focus.toLatin1().constData()));
    QVERIFY(frmCambiaPassword->isVisible());
    QCOMPARE(env->readFile("unins000.dll"), kFirstAccessFile);
  }

  // More than 255 characters, or a character outside Latin-1 such as the euro sign, is refused
  // with a warning rather than a plain message, and the file stays as it was.
  void unstorablePasswordsAreRefused_data() {
    QTest::addColumn<QString>("newPw");
    QTest::newRow("256 characters") << QString(256, u'a');
    QTest::newRow("beyond Latin-1") << QString::fromUtf16(u"caffè€");
  }
  void unstorablePasswordsAreRefused() {
    QFETCH(QString, newPw);
    // fill leaves the new fields empty; setText then puts the values in whole.
    fill("marzapanevolto", "", "");
    field("txtPasswordNew")->setText(newPw);
    field("txtConferma")->setText(newPw);
    QTest::mouseClick(ok(), Qt::LeftButton);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QVERIFY(env->ui.lastText().startsWith("Attenzione: la nuova password"));
    QCOMPARE(env->readFile("unins000.dll"), kFirstAccessFile);
    QVERIFY(frmCambiaPassword->isVisible());
  }

  void longestStorablePasswordWorks() {
    fill("marzapanevolto", "", "");
    // 255 characters, the first one at the top of Latin-1, still store and log in: the upper limit
    // that works.
    const QString pw = QString::fromUtf16(u"ÿ") + QString(254, u'z');
    field("txtPasswordNew")->setText(pw);
    field("txtConferma")->setText(pw);
    QTest::mouseClick(ok(), Qt::LeftButton);
    QCOMPARE(env->ui.lastText(), QString("Modifica della password completata con successo."));
    QVERIFY(login(pw));
  }

  void aFileThatCannotBeWrittenGivesTheError_data() {
    QTest::addColumn<int>("op");
    QTest::newRow("write") << int(FileOp::Write);
    QTest::newRow("close") << int(FileOp::Close);
    QTest::newRow("flush") << int(FileOp::Flush);
    QTest::newRow("rename") << int(FileOp::Rename);
  }
  // Whichever file step fails, the user gets the one change error, stays on the change window, and
  // the file keeps its old bytes.
  void aFileThatCannotBeWrittenGivesTheError() {
    QFETCH(int, op);
    FileFaults::fail("unins000.dll", FileOp(op));
    fill("marzapanevolto", "nuova", "nuova");
    QTest::mouseClick(ok(), Qt::LeftButton);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kChangeError));
    QVERIFY(frmCambiaPassword->isVisible());
    QCOMPARE(env->readFile("unins000.dll"), kFirstAccessFile);
  }

  // On a real full disk the new file cannot be flushed: the user keeps the old password.
  void aFullDiskKeepsTheOldPassword() {
    // FullDisk provides a small real volume when the machine allows it; otherwise the test is
    // skipped with its reason.
    FullDisk disk;
    if (!disk.available()) QSKIP(qPrintable(disk.why()));
    env->moveTo(disk.path());
    // The access file is rewritten on the new volume before the disk is filled, so the old file
    // exists but a new one cannot be flushed.
    env->writeFile("unins000.dll", kFirstAccessFile);
    disk.fill();
    fill("marzapanevolto", "nuova", "nuova");
    QTest::mouseClick(ok(), Qt::LeftButton);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kChangeError));
    QCOMPARE(env->readFile("unins000.dll"), kFirstAccessFile);
    // Only the filler and the old file remain, so the failed write left no temporary copy behind.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), QStringList({".filler", "unins000.dll"}));
    QVERIFY(login("marzapanevolto"));
  }

  // With no access file every old password counts as wrong, and the change does not create the
  // file.
  void withoutAFileNoChangeSucceeds() {
    QFile::remove(env->path("unins000.dll"));
    fill("marzapanevolto", "nuova", "nuova");
    QTest::mouseClick(ok(), Qt::LeftButton);
    QCOMPARE(env->ui.lastText(), QString("Attenzione: vecchia password errata."));
    QVERIFY(!env->exists("unins000.dll"));
  }

  void closingAlwaysReturnsToAnEmptyLogin_data() {
    QTest::addColumn<bool>("button");
    QTest::newRow("Chiudi") << true;
    QTest::newRow("window manager") << false;
  }
  // Both the Chiudi button and a close from the window manager bring back the login with its field
  // emptied, and neither ends the program, as terminated stays at 0.
  void closingAlwaysReturnsToAnEmptyLogin() {
    QFETCH(bool, button);
    frmPassword->control<QLineEdit>("txtPassword")->setText("resto");
    if (button)
      QTest::mouseClick(frmCambiaPassword->control<QPushButton>("cmdEsci"), Qt::LeftButton);
    else
      frmCambiaPassword->close();
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
    QCOMPARE(frmPassword->control<QLineEdit>("txtPassword")->text(), QString());
    QCOMPARE(env->ui.terminated, 0);
  }
};

VELONTRA_TEST(PasswordChange)
#include "tst_PasswordChange.moc"
