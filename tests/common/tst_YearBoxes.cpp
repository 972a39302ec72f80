#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/FileFaults.h"
#include "common/Forms.h"
#include "common/WindowSet.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// Types a year into the box that has the focus, Enter to the open button and Enter to press it,
// with no click.
void TypeAndOpen(const QString& year) {
  QWidget* box = QApplication::focusWidget();
  QVERIFY(box);
  QTest::keyClicks(box, year);
  QTest::keyClick(box, Qt::Key_Return);
  QWidget* button = QApplication::focusWidget();
  QVERIFY(qobject_cast<QPushButton*>(button));
  QTest::keyClick(button, Qt::Key_Return);
  QApplication::processEvents();
}
}  // namespace

// The year boxes of the windows on yearly archives open on the current year. The first click
// into one selects the year, so the year typed after it replaces it instead of joining it (and
// being cut away at four digits). An identifier made of digits keeps the cursor where the click
// put it.
class YearBoxes : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  void aClickIntoTheYearSelectsIt_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("schedule") << "frmScadenzario" << "txtAnno" << "2026" << "2014" << "2014";
    QTest::newRow("work-sheet menu") << "frmLavoro" << "txtAllegatoIII" << "2026" << "2014" << "2014";
    QTest::newRow("document start panel") << "frmPreventivi" << "txtAnno" << "2026" << "2014" << "2014";
    QTest::newRow("a VAT number is no figure") << "frmAnagrafica" << "txtPartitaIva" << "0123" << "4" << "01234";
  }
  void aClickIntoTheYearSelectsIt() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QWidget* w = WindowSet::find(window);
    ShowActive(w);
    w->showNormal();
    w->resize(1016, 713);
    QApplication::processEvents();
    auto* field = Control<QLineEdit>(w, box);
    if (field->text().isEmpty()) field->setText(shown);
    QCOMPARE(field->text(), shown);
    ClickAndType(field, typed);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
    QCOMPARE(field->text(), kept);
  }

  // A window that opens on a preset year opens with the year selected in the box that has the
  // focus, the first time and again after another year was opened: the year typed with no click
  // replaces it, and Enter, Enter opens that year's archive.
  void theYearTypedIsTheYearOpened_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shownWith");  // the window that holds the archive opened
    for (const char* w : {"frmScadenzario", "frmPreventivi", "frmRicevute", "frmFatture", "frmStatistiche",
                          "frmStatisticheRic"})
      QTest::newRow(w) << w << "txtAnno" << w;
    QTest::newRow("frmLavoro") << "frmLavoro" << "txtAllegatoII" << "frmAllegatoII";
  }
  void theYearTypedIsTheYearOpened() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, shownWith);
    QWidget* w = WindowSet::find(window);
    QWidget* shown = WindowSet::find(shownWith);
    for (const QString year : {"2015", "2014"}) {
      ShowActive(w);
      auto* field = Control<QLineEdit>(w, box);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
      QCOMPARE(field->selectedText(), QString("2026"));
      TypeAndOpen(year);
      QVERIFY2(Control<QLabel>(shown, "lblFile")->text().contains(year), qPrintable(year));
      shown->close();
      w->close();
    }
  }

  // Tab, and Shift+Tab back from the button, select the year of the box they move to, in a
  // window that is active and in one that nothing made active (no window manager).
  void tabSelectsTheYear_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("active");
    for (const bool active : {true, false}) {
      const QByteArray how = active ? "" : ", window not active";
      QTest::newRow("the next year of the work-sheet menu" + how)
          << "frmLavoro" << "btnAllegatoII" << "txtAllegatoIII" << false << active;
      QTest::newRow("back from Apri" + how) << "frmPreventivi" << "btnApri" << "txtAnno" << true << active;
    }
  }
  void tabSelectsTheYear() {
    QFETCH(QString, window);
    QFETCH(QString, from);
    QFETCH(QString, box);
    QFETCH(bool, back);
    QFETCH(bool, active);
    QWidget* w = WindowSet::find(window);
    ShowActive(w);
    QWidget* start = Control(w, from);
    start->setFocus();
    QWidget elsewhere;
    if (!active) {
      ShowActive(&elsewhere);
      QVERIFY(!w->isActiveWindow());
    }
    QTest::keyClick(start, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(w->focusWidget(), Control(w, box));
    QCOMPARE(Control<QLineEdit>(w, box)->selectedText(), QString("2026"));
    // The year typed replaces the one shown.
    QTest::keyClicks(Control(w, box), "2015");
    QCOMPARE(Control<QLineEdit>(w, box)->text(), QString("2015"));
  }

  // A year refused, or one whose archive could not be read, is given back to the user
  // selected: what is typed next replaces it, straight away or after one click into the box. The
  // message box is the active window while the year is given back, as it is with or without a
  // window manager, and the window is active again only after it.
  void aRefusedYearIsGivenBackSelected_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("click");
    for (const bool click : {false, true}) {
      const QByteArray how = click ? ", one click" : "";
      QTest::newRow("three digits" + how) << "frmPreventivi" << "txtAnno" << "btnApri" << "201" << click;
      QTest::newRow("three digits, work-sheet menu" + how)
          << "frmLavoro" << "txtAllegatoIV" << "btnAllegatoIV" << "201" << click;
      QTest::newRow("an archive that cannot be read" + how)
          << "frmStatistiche" << "txtAnno" << "btnApri" << "2026" << click;
    }
  }
  void aRefusedYearIsGivenBackSelected() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, button);
    QFETCH(QString, year);
    QFETCH(bool, click);
    env->writeFile("2026.fat", QByteArray());
    FileFaults::fail("2026.fat", FileOp::Open);
    QWidget* w = WindowSet::find(window);
    ShowActive(w);
    auto* field = Control<QLineEdit>(w, box);
    ClickAndType(field, QString());
    field->setText(year);
    QWidget messageBox;
    env->ui.whileMessage = [&] { ShowActive(&messageBox); };
    QTest::mouseClick(Control<QPushButton>(w, button), Qt::LeftButton);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    messageBox.close();
    ShowActive(w);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
    QCOMPARE(field->selectedText(), year);
    if (click) QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 4, field->height() / 2));
    QCOMPARE(field->selectedText(), year);
    QTest::keyClicks(field, "2014");
    QCOMPARE(field->text(), QString("2014"));
  }
};

VELONTRA_TEST(YearBoxes)
#include "tst_YearBoxes.moc"
