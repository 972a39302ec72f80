#include <QTest>

#include "app/AppWindows.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

class StartUp : public QObject {
  Q_OBJECT
 private slots:
  void createsThePersistentWindowsInOrderAndShowsOnlyTheLogin() {
    TestEnv env;
    QStringList order;
    for (const WindowSlot& slot : PersistentWindows()) order << slot.globalName;
    QCOMPARE(order.mid(0, 3), QStringList({"frmPassword", "frmAvvio", "frmCambiaPassword"}));
    StartWindows();
    QCOMPARE(WindowSet::find("frmAvvio"), frmAvvio);
    QVERIFY(frmPassword->isVisible());
    int visible = 0;
    for (const QString& name : order) visible += WindowSet::find(name)->isVisible();
    QCOMPARE(visible, 1);
    WindowSet::destroyAll();
    QVERIFY(!frmAvvio);
  }
};

VELONTRA_TEST(StartUp)
#include "tst_StartUp.moc"
