/*
 * Checks that a row's article button opens the warehouse picker modally over the editor, handing
 * it the row's marker and the row's quantity. The card must stay exactly as it was: same page,
 * same amounts, no messages. Each case runs once per document kind.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "documents/DocumentEditor.h"
#include "tests/documents/DocumentFixtures.h"
#include "tests/support/TestMain.h"

// The article button at the end of each row opens the article picker for that row.
class QuoteArticleButtons : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

 private slots:
  void initTestCase_data() { AddDocumentKinds(); }
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    w = OpenDocuments();
  }
  void cleanup() { env.reset(); }

  // The quantity is handed over trimmed, blank or empty text becomes "0", and a decimal comma
  // passes as typed.
  void thePickerIsToldTheRowAndItsQuantity_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("handed");
    QTest::newRow("row 17, blanks around") << 17 << " 3 " << "3";
    QTest::newRow("row 17, blank") << 17 << "   " << "0";
    QTest::newRow("row 1, empty") << 1 << "" << "0";
    QTest::newRow("row 30, as typed") << 30 << "2,5" << "2,5";
  }
  void thePickerIsToldTheRowAndItsQuantity() {
    QFETCH(int, row);
    QFETCH(QString, quantity);
    QFETCH(QString, handed);
    auto* editor = static_cast<DocumentEditor*>(w);
    // There are five rows per page, counted from zero: row 17 gives (17-1)/5 = 3, and row 30 gives
    // 5.
    const int page = (row - 1) / 5;
    editor->showPage(page);
    SetTextOf(Control(w, "txtQuant" + Row(row)), quantity);
    SetTextOf(Control(w, "txtImporto" + Row(row)), "9,00");
    QWidget* focused = Control(w, "txtNote");
    focused->setFocus();
    QString marker, shownQuantity;
    QWidget* owner = nullptr;
    // The picker's fields can only be read while it is open, so they are copied out here.
    env->ui.modalHandlers << [&](QDialog* d) {
      marker = d->findChild<QLabel*>("lblMemory")->text();
      shownQuantity = d->findChild<QLineEdit*>("txtQuant")->text();
      owner = d->parentWidget();
    };
    ClickCommand(w, "impMag" + Row(row));
    QCOMPARE(env->ui.modalsShown, QStringList{"frmImportaMagazzino"});
    QCOMPARE(marker, CurrentKind().articleMarker + Row(row));
    QCOMPARE(shownQuantity, handed);
    QCOMPARE(owner, w);
    // Nothing recalculated, nothing moved, the picker freed.
    QCOMPARE(editor->shownPage(), page);
    QCOMPARE(TextOf(Control(w, "txtImporto" + Row(row))), QString("9,00"));
    QCOMPARE(TextOf(Control(w, "txtQuant" + Row(row))), quantity);
    // Once closed, the picker is no longer a child of the editor.
    QVERIFY(!w->findChild<QDialog*>("frmImportaMagazzino"));
    QVERIFY(env->ui.messages.isEmpty());
  }
};

VELONTRA_TEST(QuoteArticleButtons)
#include "tst_QuoteArticleButtons.moc"
