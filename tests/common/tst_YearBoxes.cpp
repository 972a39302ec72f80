#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "common/Forms.h"
#include "common/WindowSet.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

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
};

VELONTRA_TEST(YearBoxes)
#include "tst_YearBoxes.moc"
