/*
 * Tests what showing the schedule window does on its own. Each test gets a fresh TestEnv, writes
 * the current year's archive, calls show, and reads the result from the window and from env->ui.
 * The result is spread over two pictures and the OK button, which signalled folds into one answer.
 * The sound paths, the stop count and the messages env->ui records make up the rest.
 */
#include <QCalendarWidget>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "common/Errors.h"
#include "tests/schedule/ScheduleFixtures.h"
#include "tests/support/TestMain.h"

// Showing the schedule: its start panel, and the check of the current year's appointments
// against their notice, with its pictures, the OK button and the sound.
class NoticeCheck : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // True only when the present picture shows, the absent one is hidden and OK is enabled. Any mix
  // other than the two consistent states leaves a warning in the log, so a failed comparison shows
  // which part was off.
  bool signalled() {
    const bool present = frmScadenzario->control("imgPresenti")->isVisibleTo(frmScadenzario);
    const bool absent = frmScadenzario->control("imgAssenti")->isVisibleTo(frmScadenzario);
    const bool ok = frmScadenzario->control("btnOK")->isEnabled();
    if (present == absent || present != ok) qWarning("pictures %d %d, OK %d", present, absent, ok);
    return present && !absent && ok;
  }
  void show() { frmScadenzario->show(); }
  QString sound() { return env->path("Avviso.mp3"); }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    // The clock is set before createWindows because the window keeps the day it was made for its
    // calendar; the clock's year makes 2014.sca the archive the check reads.
    env->ui.clock = QDateTime(QDate(2014, 3, 15), QTime(9, 0));
    env->createWindows();
    env->writeFile("Avviso.mp3", "ID3");
  }
  void cleanup() { env.reset(); }

  // Due means the date lies from today up to today plus the notice, both ends included. With the
  // clock on the 15th, the 25th is ten days on, so a notice of 10 is due and 9 is not. An
  // unreadable date or notice is never due and shows no message.
  void oneAppointment_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("due");
    QTest::newRow("today, no notice") << "15/03/2014" << "0" << true;
    QTest::newRow("in ten days, ten days' notice") << "25/03/2014" << "10" << true;
    QTest::newRow("in ten days, nine days' notice") << "25/03/2014" << "9" << false;
    QTest::newRow("yesterday") << "14/03/2014" << "5" << false;
    QTest::newRow("a notice of three digits") << "20/12/2014" << "999" << true;
    QTest::newRow("no date") << "" << "5" << false;
    QTest::newRow("a date that does not exist") << "31/02/2014" << "30" << false;
    QTest::newRow("no notice") << "15/03/2014" << "" << false;
    QTest::newRow("a notice that is no number") << "15/03/2014" << "5g" << false;
  }
  void oneAppointment() {
    QFETCH(QString, data);
    QFETCH(QString, notice);
    QFETCH(bool, due);
    // Only Data, Avviso and Cliente hold text, so the check takes the day from the Data text
    // alone.
    env->writeFile("2014.sca", Appointment({{"Data", data}, {"Avviso", notice}, {"Cliente", "Rossi"}}));
    show();
    QCOMPARE(signalled(), due);
    QCOMPARE(frmScadenzario->control("imgAssenti")->isVisibleTo(frmScadenzario), !due);
    QCOMPARE(env->ui.sounds, due ? QStringList{sound()} : QStringList{});
    QVERIFY(env->ui.messages.isEmpty());
  }

  // A record that cannot be read as a date and a notice is passed over; the scan goes on.
  void aDamagedRecordBeforeADueOne() {
    // The second record is one day ahead with one day's notice, so it is signalled only if the
    // scan steps past the first.
    env->writeFile("2014.sca", Appointment({{"Data", "xx/03/2014"}, {"Avviso", "1"}}) +
                                   Appointment({{"Data", "16/03/2014"}, {"Avviso", "1"}}));
    show();
    QVERIFY(signalled());
    QCOMPARE(env->ui.sounds.size(), 1);
  }

  void aMissingArchiveIsMadeEmpty() {
    show();
    QVERIFY(QFileInfo(env->path("2014.sca")).isFile());
    QCOMPARE(QFileInfo(env->path("2014.sca")).size(), 0);
    QVERIFY(!signalled());
    QVERIFY(frmScadenzario->control("imgAssenti")->isVisibleTo(frmScadenzario));
    QVERIFY(env->ui.sounds.isEmpty());
  }

  // An archive that is there but cannot be read says so, and signals nothing either way.
  void anUnreadableArchiveIsReportedAndKept() {
    // A folder in the archive's place cannot be read as a file; the check warns once, shows
    // neither picture and leaves the folder where it is.
    QDir(env->dir.path()).mkdir("2014.sca");
    show();
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
    QVERIFY(!frmScadenzario->control("imgPresenti")->isVisibleTo(frmScadenzario));
    QVERIFY(!frmScadenzario->control("imgAssenti")->isVisibleTo(frmScadenzario));
    QVERIFY(!frmScadenzario->control("btnOK")->isEnabled());
    QVERIFY(env->ui.sounds.isEmpty());
    QVERIFY(QFileInfo(env->path("2014.sca")).isDir());
  }

  void withoutASoundFileTheNoticeIsSilent_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("no file") << false;
    QTest::newRow("a folder of that name") << true;
  }
  void withoutASoundFileTheNoticeIsSilent() {
    QFETCH(bool, folder);
    QFile::remove(sound());
    if (folder) QDir(env->dir.path()).mkdir("Avviso.mp3");
    env->writeFile("2014.sca", Dated("15", "03", "10:00", "0", "Rossi"));
    show();
    QVERIFY(signalled());
    QVERIFY(env->ui.sounds.isEmpty());
    QVERIFY(env->ui.messages.isEmpty());
    frmScadenzario->close();
    // No sound was started, so the close stops none.
    QCOMPARE(env->ui.soundStops, 0);
  }

  // Each showing checks again; a close stops only the sound its showing started.
  void closingStopsTheWindowsOwnSound() {
    env->writeFile("2014.sca", Dated("15", "03", "10:00", "0", "Rossi"));
    show();
    QCOMPARE(env->ui.sounds.size(), 1);
    frmScadenzario->close();
    QCOMPARE(env->ui.soundStops, 1);
    QVERIFY(!frmScadenzario->isVisible());
    // The next day with no notice is not due, so there is no new sound and no further stop. With
    // one day's notice the third showing is due again.
    env->writeFile("2014.sca", Dated("16", "03", "10:00", "0", "Rossi"));
    show();
    QVERIFY(!signalled());
    QCOMPARE(env->ui.sounds.size(), 1);
    frmScadenzario->close();
    QCOMPARE(env->ui.soundStops, 1);
    env->writeFile("2014.sca", Dated("16", "03", "10:00", "1", "Rossi"));
    show();
    QVERIFY(signalled());
    QCOMPARE(env->ui.sounds.size(), 2);
  }

  // On 30 December an appointment of 2 January is in next year's archive, which is not read.
  void onlyTheCurrentYearIsChecked() {
    // The 2015 appointment, three days ahead with five days' notice, would be due if read; opening
    // 2015 first shows that the opened year does not steer the check.
    env->ui.clock = QDateTime(QDate(2014, 12, 30), QTime(9, 0));
    env->writeFile("2015.sca", Appointment({{"Data", "02/01/2015"}, {"Avviso", "5"}, {"Anno", "2015"}}));
    OpenYear("2015");
    frmScadenzario->close();
    show();
    QVERIFY(!signalled());
    QVERIFY(env->exists("2014.sca"));
  }

  void showingOpensTheStartPanel() {
    env->ui.clock = QDateTime(QDate(2016, 1, 2), QTime(9, 0));
    OpenYear("2014");
    SetCard("txtCliente", "Rossi");
    frmScadenzario->close();
    // The close has already dropped the year from the title.
    QCOMPARE(frmScadenzario->windowTitle(), QString(" Velontra Pro - Scadenzario Manutenzioni"));
    ShowActive(frmScadenzario);
    QCOMPARE(frmScadenzario->windowTitle(), QString(" Velontra Pro - Scadenzario Manutenzioni"));
    QVERIFY(frmScadenzario->control("panAvvio")->isVisible());
    QVERIFY(!frmScadenzario->control("panContainer")->isVisible());
    // The year field takes the clock's year, while the card and lblFile keep the 2014 year opened
    // before.
    QCOMPARE(Card("txtAnno"), QString("2016"));
    QCOMPARE(QApplication::focusWidget(), frmScadenzario->control("txtAnno"));
    QCOMPARE(Card("txtCliente"), QString("Rossi"));  // the card keeps what it showed
    QCOMPARE(Card("lblFile"), env->path("2014.sca"));
    // The calendar shows the day the window was made, not the day it is shown.
    QCOMPARE(frmScadenzario->calendarDate(), QDate(2014, 3, 15));
  }
};

VELONTRA_TEST(NoticeCheck)
#include "tst_NoticeCheck.moc"
