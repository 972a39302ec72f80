/*
 * Drives the section menus reached from the main menu frmAvvio: the plant archive menu, the
 * statistics menu and the inventory menu, each opened by clicking a picture or button on frmAvvio.
 * A choice in a menu stores a marker text in its label lblMemory, and closing the menu reads that
 * marker to pick the window shown next, falling back to the main menu. The inventory menu runs
 * frmRiepilogo as a modal dialog; handlers queued in env->ui.modalHandlers are handed each dialog
 * in turn to inspect or close it, and env->ui.modalsShown records which dialogs ran.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/ChoiceMenu.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmMenuImpianti.h"
#include "app/TfrmMenuRiepilogo.h"
#include "app/TfrmMenuStats.h"
#include "common/FieldEvents.h"
#include "common/WindowSet.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

class SectionMenus : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Opens a menu from the main menu, as the user does.
  void open(const char* image) { QTest::mouseClick(frmAvvio->control(QString::fromLatin1(image)), Qt::LeftButton); }
  // The inventory menu's type field and its wait notice, fetched by name at each call.
  QLineEdit* tipologia() { return frmMenuRiepilogo->control<QLineEdit>("txtTipologia"); }
  QLabel* attendere() { return frmMenuRiepilogo->control<QLabel>("lblAttendere"); }

 private slots:
  // Each test starts with fresh windows and the main menu shown, so opening a menu from it can
  // hide it.
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    frmAvvio->show();
  }
  void cleanup() { env.reset(); }

  // Window titles begin with a blank, as the windows set them.
  void captions() {
    QCOMPARE(frmMenuImpianti->windowTitle(), QString(" Velontra Pro - Archivio Impianti Termici"));
    QCOMPARE(frmMenuStats->windowTitle(), QString(" Velontra Pro - Statistiche incassi annuali"));
    QCOMPARE(frmMenuRiepilogo->windowTitle(), QString(" Velontra Pro - Inventario Merce"));
    QCOMPARE(frmMenuImpianti->control<QPushButton>("btnTipo3")->text(), QString("Apri archivio Scambiatori"));
    QCOMPARE(frmMenuStats->control<QPushButton>("btnStatsRicevute")->text(), QString("Statistiche ricevute emesse"));
  }

  // A picture behaves like its button: the marker is kept and the chosen window opens on close.
  void choicesOpenTheirWindow_data() {
    QTest::addColumn<QString>("menuImage");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("target");
    // For each of the four plant types both the picture imgTipoN and the button btnTipoN are
    // tried; both must leave the marker TipoN and open frmTipoN.
    for (int i = 1; i <= 4; ++i)
      for (const char* kind : {"img", "btn"})
        QTest::newRow(qPrintable(QString("%1Tipo%2").arg(kind).arg(i)))
            << "imgImpianti"
            << "frmMenuImpianti" << QString("%1Tipo%2").arg(kind).arg(i) << QString("Tipo%1").arg(i)
            << QString("frmTipo%1").arg(i);
    // The two statistics buttons mark fatture or ricevute and open the chart window for that kind
    // of document.
    QTest::newRow("btnStatsFatture") << "imgStatistiche"
                                     << "frmMenuStats"
                                     << "btnStatsFatture"
                                     << "fatture"
                                     << "frmStatistiche";
    QTest::newRow("btnStatsRicevute") << "imgStatistiche"
                                      << "frmMenuStats"
                                      << "btnStatsRicevute"
                                      << "ricevute"
                                      << "frmStatisticheRic";
  }
  void choicesOpenTheirWindow() {
    QFETCH(QString, menuImage);
    QFETCH(QString, menu);
    QFETCH(QString, choice);
    QFETCH(QString, marker);
    QFETCH(QString, target);
    open(qPrintable(menuImage));
    QWidget* m = WindowSet::find(menu);
    QVERIFY(m->isVisible());
    // The click alone must store the marker, hide the menu and show the target, with the main menu
    // left hidden.
    QTest::mouseClick(m->findChild<QWidget*>(choice), Qt::LeftButton);
    QCOMPARE(m->findChild<QLabel*>("lblMemory")->text(), marker);
    QVERIFY(!m->isVisible());
    QVERIFY(WindowSet::find(target)->isVisible());
    QVERIFY(!frmAvvio->isVisible());
  }

  // Markers are compared after trimming, letter case included; no marker leaves the user
  // without a window.
  void closeReadsTheMarker_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("shown");
    QTest::newRow("trimmed") << " Tipo4\t"
                             << "frmTipo4";
    QTest::newRow("avvio") << "avvio"
                           << "frmAvvio";
    QTest::newRow("other case") << "tipo4"
                                << "frmAvvio";
    QTest::newRow("unknown") << "Tipo5"
                             << "frmAvvio";
  }
  void closeReadsTheMarker() {
    QFETCH(QString, marker);
    QFETCH(QString, shown);
    open("imgImpianti");
    frmMenuImpianti->control<QLabel>("lblMemory")->setText(marker);
    frmMenuImpianti->close();
    QVERIFY(WindowSet::find(shown)->isVisible());
    QVERIFY(!frmMenuImpianti->isVisible());
    // frmTipo4 opens only for the one marker that names it after trimming; every other row falls
    // back to frmAvvio.
    QCOMPARE(WindowSet::find("frmTipo4")->isVisible(), shown == "frmTipo4");
  }

  // The chart window opens on its start panel with the year field filled and the chart container
  // hidden.
  void statisticsWindowsStartFromTheCurrentYear() {
    open("btnStatistiche");
    QTest::mouseClick(frmMenuStats->control("btnStatsFatture"), Qt::LeftButton);
    QWidget* chart = WindowSet::find("frmStatistiche");
    QCOMPARE(chart->windowTitle(), QString(" Velontra Pro - Statistiche fatture emesse"));
    QCOMPARE(chart->findChild<QLineEdit*>("txtAnno")->text(), QString("2026"));
    QVERIFY(chart->findChild<QWidget*>("panAvvio")->isVisible());
    QVERIFY(!chart->findChild<QWidget*>("panContainer")->isVisible());
  }

  // The type field takes focus and its glow effTipologia lights up; leaving by imgEsci returns to
  // the main menu, and opening the menu again by its other control, btnInventario, finds the field
  // empty.
  void inventoryMenuEmptiesItsFieldAtEachShow() {
    ShowActive(frmAvvio);
    open("imgInventario");
    QVERIFY(QTest::qWaitForWindowActive(frmMenuRiepilogo));
    QCOMPARE(frmMenuRiepilogo->focusWidget(), tipologia());
    QTest::keyClicks(tipologia(), "caldaie");
    auto* glow = tipologia()->graphicsEffect();
    QCOMPARE(glow->objectName(), QString("effTipologia"));
    QCOMPARE(static_cast<GlowEffect*>(glow)->opacity(), 1.0);
    QTest::mouseClick(frmMenuRiepilogo->control("imgEsci"), Qt::LeftButton);
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmMenuRiepilogo->isVisible());
    open("btnInventario");
    QCOMPARE(tipologia()->text(), QString());
  }

  // The wait notice is up before the inventory window shows; the window reads the type from the
  // menu and hides the notice when it closes; the menu stays for the next inventory.
  void inventoriesOpenOneAfterAnother() {
    open("imgInventario");
    tipologia()->setText("  caldaie ");
    QStringList titles;
    QList<bool> waiting;
    // Runs while each dialog is up: records whether the wait notice was visible at that moment and
    // the dialog's title, and checks that the dialog is a child of the menu and holds its record
    // list.
    auto look = [&](QDialog* d) {
      waiting << attendere()->isVisible();
      titles << d->findChild<QLabel*>("titTipologia")->text();
      QCOMPARE(d->parentWidget(), frmMenuRiepilogo);
      QVERIFY(d->findChild<QListView*>("lstRecords"));
    };
    // A handler is queued before each click, one per dialog expected.
    env->ui.modalHandlers << look;
    QTest::mouseClick(frmMenuRiepilogo->control("btnVisualizza"), Qt::LeftButton);
    QVERIFY(!attendere()->isVisible());
    QVERIFY(frmMenuRiepilogo->isVisible());
    // A field of only blanks gives the all-articles title, while "  caldaie " was shown trimmed.
    tipologia()->setText("   ");
    env->ui.modalHandlers << look;
    QTest::mouseClick(frmMenuRiepilogo->control("btnVisualizza"), Qt::LeftButton);
    QCOMPARE(env->ui.modalsShown, QStringList({"frmRiepilogo", "frmRiepilogo"}));
    QCOMPARE(waiting, QList<bool>({true, true}));
    QCOMPARE(titles, QStringList({"caldaie", "Tutti gli articoli in magazzino."}));
    QVERIFY(!attendere()->isVisible());
    QVERIFY(frmMenuRiepilogo->isVisible());
    frmMenuRiepilogo->close();
    QVERIFY(frmAvvio->isVisible());
  }

  // However the inventory window is left, Esci, the Escape key or the title bar, it hides the
  // wait notice.
  void leavingTheInventoryHidesTheNotice_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Esci") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("title bar") << 2;
  }
  void leavingTheInventoryHidesTheNotice() {
    QFETCH(int, way);
    open("imgInventario");
    // way picks how the dialog is left from inside the handler: 0 the Esci button, 1 the Escape
    // key, 2 a close as from the title bar; each must leave it hidden.
    env->ui.modalHandlers << [way](QDialog* d) {
      if (way == 0) QTest::mouseClick(d->findChild<QPushButton*>("btnEsci"), Qt::LeftButton);
      if (way == 1) QTest::keyClick(d, Qt::Key_Escape);
      if (way == 2) d->close();
      QVERIFY(!d->isVisible());
    };
    QTest::mouseClick(frmMenuRiepilogo->control("btnVisualizza"), Qt::LeftButton);
    QVERIFY(!attendere()->isVisible());
  }

  // The notice appears on mouse press, before any dialog runs; the dialog runs only on release,
  // when the click completes, and once it returns the notice is gone.
  void waitNoticeShowsOnMouseDown() {
    open("imgInventario");
    QVERIFY(!attendere()->isVisible());
    QTest::mousePress(frmMenuRiepilogo->control("btnVisualizza"), Qt::LeftButton);
    QVERIFY(attendere()->isVisible());
    QVERIFY(env->ui.modalsShown.isEmpty());
    QTest::mouseRelease(frmMenuRiepilogo->control("btnVisualizza"), Qt::LeftButton);
    QCOMPARE(env->ui.modalsShown, QStringList({"frmRiepilogo"}));
    QVERIFY(!attendere()->isVisible());
  }
};

VELONTRA_TEST(SectionMenus)
#include "tst_SectionMenus.moc"
