#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "common/CardBinding.h"
#include "common/Forms.h"
#include "common/RecordLayout.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
constexpr RecordField kAppointment[] = {TextField("Data", 10), TextField("Ora", 5)};
}  // namespace

// A window's controls are found by name among its own children only: a dialog the window owns
// may hold controls of the same names (a search's criteria named like the card's fields), and a
// lookup or a pick that entered it would write the dialog's box instead of the card's.
class ControlLookup : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

 private slots:
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() { env.reset(); }

  void aPickWritesTheWindowsOwnControls() {
    Form window(QStringLiteral("frmProva"));
    // The dialog is made before the card's panel, so it comes first among the children.
    auto* dialog = new DialogForm(QStringLiteral("frmTrova"), &window);
    auto* criterionDate = new QLineEdit(dialog);
    criterionDate->setObjectName(QStringLiteral("txtData"));
    auto* criterionTime = new QLineEdit(dialog);
    criterionTime->setObjectName(QStringLiteral("txtOra"));
    auto* panel = new QWidget(&window);
    auto* cardDate = new QLabel(panel);
    cardDate->setObjectName(QStringLiteral("lblData"));
    auto* cardTime = new QLabel(panel);
    cardTime->setObjectName(QStringLiteral("lblOra"));
    window.show();
    dialog->show();

    QCOMPARE(FindControl(&window, QStringLiteral("txtData")), nullptr);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, Control(&window, QStringLiteral("txtOra")));
    QCOMPARE(FindControl<QLabel>(&window, QStringLiteral("lblData")), cardDate);
    QCOMPARE(Control<QLineEdit>(dialog, QStringLiteral("txtData")), criterionDate);

    Record record(RecordLayout::of(kAppointment));
    record.setText(QStringLiteral("Data"), QStringLiteral("05/03/2014"));
    record.setText(QStringLiteral("Ora"), QStringLiteral("09:30"));
    LoadRecordIntoCard(&window, record);
    QCOMPARE(cardDate->text(), QString("05/03/2014"));
    QCOMPARE(cardTime->text(), QString("09:30"));
    QCOMPARE(criterionDate->text(), QString());
    QCOMPARE(criterionTime->text(), QString());
  }
};

VELONTRA_TEST(ControlLookup)
#include "tst_ControlLookup.moc"
