/*
 * Tests the main menu: the list of persistent windows, its layout, and navigation to sections and
 * section menus and back. init shows frmAvvio over freshly built windows, and windows are looked
 * up by global name through WindowSet. Section menus keep their choice in a lblMemory label that
 * the main menu resets. Tests check visibility, the maximised state, the termination counter, and
 * the shell commands, URLs and modal dialogs recorded by TestEnv.
 */
#include <QLabel>
#include <QTest>
#include <memory>

#include "app/AppWindows.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmGuida.h"
#include "common/WindowSet.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
QWidget* window(const char* globalName) { return WindowSet::find(QString::fromLatin1(globalName)); }
}  // namespace

class MainMenu : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  void click(const char* control) {
    QTest::mouseClick(frmAvvio->control(QString::fromLatin1(control)), Qt::LeftButton);
  }
  QLabel* memory(const char* menu) { return window(menu)->findChild<QLabel*>("lblMemory"); }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    frmAvvio->show();
  }
  void cleanup() { env.reset(); }

  // The persistent windows, in their order of creation; every other window is a dialog.
  void persistentWindowsInCreationOrder() {
    QStringList order;
    // The order compared is the order PersistentWindows returns, one global name per slot.
    for (const WindowSlot& slot : PersistentWindows()) order << slot.globalName;
    QCOMPARE(order, QStringList({"frmPassword",      "frmAvvio",       "frmCambiaPassword", "frmMagazzino",
                                 "frmMenuRiepilogo", "frmLavoro",      "frmAllegatoII",     "frmAllegatoIII",
                                 "frmAllegatoIV",    "frmAllegatoV",   "frmAnagrafica",     "frmFatture",
                                 "frmMenuStats",     "frmStatistiche", "frmRicevute",       "frmStatisticheRic",
                                 "frmPreventivi",    "frmScadenzario", "frmMenuImpianti",   "frmTipo1",
                                 "frmTipo2",         "frmTipo3",       "frmTipo4"}));
  }

  // Every clickable picture and button shows a pointing hand and never takes focus.
  void looksAsDesigned() {
    QCOMPARE(frmAvvio->windowTitle(), QString(" Velontra Pro"));
    QVERIFY(frmAvvio->windowState() & Qt::WindowMaximized);
    for (const char* name : {"imgClienti", "btnClienti", "imgGuida", "imgEsci", "imgSito"}) {
      QWidget* c = frmAvvio->control(QString::fromLatin1(name));
      QCOMPARE(c->cursor().shape(), Qt::PointingHandCursor);
      QCOMPARE(c->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(frmAvvio->control("imgClienti")->size(), QSize(182, 155));
    QCOMPARE(frmAvvio->control("btnClienti")->geometry(), QRect(24, 324, 180, 36));
    QCOMPARE(frmAvvio->control("imgStatistiche")->pos(), QPoint(791, 393));
  }

  // Both images of a pair open the section; its close brings the main menu back.
  void eachPictureOpensItsSection_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("target");
    // Each pair yields two rows, "img" and "btn" joined to the name, so both controls are tested
    // against the same section.
    const char* const pairs[][2] = {{"Clienti", "frmAnagrafica"},       {"Impianti", "frmMenuImpianti"},
                                    {"Scadenzario", "frmScadenzario"},  {"Magazzino", "frmMagazzino"},
                                    {"Inventario", "frmMenuRiepilogo"}, {"Lavoro", "frmLavoro"},
                                    {"Preventivi", "frmPreventivi"},    {"Ricevute", "frmRicevute"},
                                    {"Fatture", "frmFatture"},          {"Statistiche", "frmMenuStats"}};
    for (const auto& p : pairs)
      for (const char* kind : {"img", "btn"})
        QTest::newRow(qPrintable(kind + QString::fromLatin1(p[0]))) << kind + QString::fromLatin1(p[0]) << p[1];
  }
  // Opening a section maximises it and hides the main menu. Closing it brings the menu back
  // without terminating.
  void eachPictureOpensItsSection() {
    QFETCH(QString, image);
    QFETCH(QString, target);
    QWidget* section = WindowSet::find(target);
    QTest::mouseClick(frmAvvio->control(image), Qt::LeftButton);
    QVERIFY(section->isVisible());
    QVERIFY(section->windowState() & Qt::WindowMaximized);
    QVERIFY(!frmAvvio->isVisible());
    section->close();  // by the title bar; a section menu closes with nothing chosen
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!section->isVisible());
    QCOMPARE(env->ui.terminated, 0);
  }

  // A choice left over in a menu is forgotten: the main menu writes "avvio" before showing it.
  void menusStartWithoutAChoice_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("stale");
    QTest::addColumn<QString>("staleWindow");
    QTest::newRow("plants") << "imgImpianti"
                            << "frmMenuImpianti"
                            << "Tipo2"
                            << "frmTipo2";
    QTest::newRow("work sheets") << "btnLavoro"
                                 << "frmLavoro"
                                 << "AllegatoIII"
                                 << "frmAllegatoIII";
    QTest::newRow("statistics") << "imgStatistiche"
                                << "frmMenuStats"
                                << "fatture"
                                << "frmStatistiche";
  }
  // A stale choice written into the menu's memory is overwritten with "avvio" when the menu opens.
  // Leaving by imgEsci then returns to the main menu, and the stale window stays hidden.
  void menusStartWithoutAChoice() {
    QFETCH(QString, image);
    QFETCH(QString, menu);
    QFETCH(QString, stale);
    QFETCH(QString, staleWindow);
    QWidget* m = WindowSet::find(menu);
    m->findChild<QLabel*>("lblMemory")->setText(stale);
    QTest::mouseClick(frmAvvio->control(image), Qt::LeftButton);
    QCOMPARE(m->findChild<QLabel*>("lblMemory")->text(), QString("avvio"));
    QTest::mouseClick(m->findChild<QWidget*>("imgEsci"), Qt::LeftButton);
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!m->isVisible());
    QVERIFY(!WindowSet::find(staleWindow)->isVisible());
  }

  // Whatever menu a section window came from, its close goes back to the main menu.
  void sectionWindowsReturnToTheMainMenuNotToTheirMenu_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("target");
    QTest::newRow("plants") << "btnImpianti"
                            << "frmMenuImpianti"
                            << "btnTipo3"
                            << "frmTipo3";
    QTest::newRow("work sheets") << "imgLavoro"
                                 << "frmLavoro"
                                 << "btnAllegatoIV"
                                 << "frmAllegatoIV";
    QTest::newRow("statistics") << "btnStatistiche"
                                << "frmMenuStats"
                                << "btnStatsRicevute"
                                << "frmStatisticheRic";
  }
  // Choosing an entry hides the section menu. Closing the section shows the main menu, and the
  // section menu stays hidden.
  void sectionWindowsReturnToTheMainMenuNotToTheirMenu() {
    QFETCH(QString, image);
    QFETCH(QString, menu);
    QFETCH(QString, choice);
    QFETCH(QString, target);
    QTest::mouseClick(frmAvvio->control(image), Qt::LeftButton);
    QWidget* m = WindowSet::find(menu);
    QTest::mouseClick(m->findChild<QWidget*>(choice), Qt::LeftButton);
    QWidget* section = WindowSet::find(target);
    QVERIFY(section->isVisible());
    QVERIFY(!m->isVisible());
    section->close();
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!m->isVisible());
    QVERIFY(!section->isVisible());
  }

  void exitImageAndTitleBarEndTheProgram_data() {
    QTest::addColumn<bool>("image");
    QTest::newRow("imgEsci") << true;
    QTest::newRow("title bar") << false;
  }
  // The exit picture and closing by the title bar each terminate exactly once.
  void exitImageAndTitleBarEndTheProgram() {
    QFETCH(bool, image);
    if (image)
      click("imgEsci");
    else
      frmAvvio->close();
    QCOMPARE(env->ui.terminated, 1);
  }

  void siteInfoAndSplash() {
    click("imgSito");
    QCOMPARE(env->ui.shellCommands, QStringList{"www.example.com"});  // the one text passed unquoted
    QCOMPARE(env->ui.opened, QList<QUrl>{QUrl("http://www.example.com")});
    click("imgInfo");
    click("imgCopyright");
    QCOMPARE(env->ui.modalsShown, QStringList({"frmInfo", "frmSplash"}));
    QVERIFY(frmAvvio->isVisible());
  }

  // The sections not built yet, and those that keep other data, must not touch the company data
  // the document editors keep.
  void placeholdersLeaveTheConfigurationAlone() {
    // The file is compared byte for byte after the placeholder sections are opened and closed and
    // the editors are shown and closed.
    const QByteArray ini =
        "[Ditta Emittente]\r\nRagione=Termoidraulica Rossi\r\n[Impresa Manutentrice]\r\nPiva=123\r\n";
    env->writeFile("Velontra.ini", ini);
    const char* const sections[][2] = {{"imgScadenzario", "frmScadenzario"}, {"imgMagazzino", "frmMagazzino"}};
    for (const auto& s : sections) {
      click(s[0]);
      window(s[1])->close();
      QVERIFY(frmAvvio->isVisible());
    }
    for (const char* editor : {"frmTipo1", "frmStatistiche"}) {
      window(editor)->show();
      window(editor)->close();
    }
    QCOMPARE(env->readFile("Velontra.ini"), ini);
  }
};

VELONTRA_TEST(MainMenu)
#include "tst_MainMenu.moc"
