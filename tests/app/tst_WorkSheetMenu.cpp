/*
 * Drives the work-sheet menu frmLavoro, reached by clicking imgLavoro on frmAvvio, with a fresh
 * TestEnv for each case. Each report block, II to V, has a year field txtAllegato<block> and a
 * button btnAllegato<block>. The env's ui records messages, shell commands and opened URLs, and
 * supplies the clock that sets the default year. A year of four digits opens that block's report
 * editor on a file named after it. Any other text brings one warning and keeps the menu open.
 * Other cases cover key filtering in the year fields, Enter, and the two PDF links.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/TfrmAvvio.h"
#include "app/TfrmLavoro.h"
#include "common/Controls.h"
#include "common/FieldEvents.h"
#include "common/ImageControls.h"
#include "common/WindowSet.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// The single warning the menu shows whenever a year text is refused.
const QString kYearWarning = "Attenzione: indicare l'anno solare utilizzando quattro cifre.";
}

class WorkSheetMenu : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // For example, block "III" gives txtAllegatoIII; the button helper gives btnAllegatoIII.
  QLineEdit* year(const QString& block) { return frmLavoro->control<QLineEdit>("txtAllegato" + block); }
  QPushButton* button(const QString& block) { return frmLavoro->control<QPushButton>("btnAllegato" + block); }
  // frmAvvio must be active for the click to reach it. The wait lets the focus checks that follow
  // see frmLavoro's own focus widget.
  void openMenu() {
    ShowActive(frmAvvio);
    QTest::mouseClick(frmAvvio->control("imgLavoro"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(frmLavoro));
  }

 private slots:
  // Every case starts from freshly created persistent windows, and cleanup drops the environment
  // again.
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  void showsTheCurrentYearInEveryBlock() {
    // The environment's clock decides the year that every block shows on opening.
    env->ui.clock = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 1));
    openMenu();
    QCOMPARE(frmLavoro->windowTitle(), QString(" Velontra Pro - Schede di Lavoro"));
    for (const char* b : {"II", "III", "IV", "V"}) QCOMPARE(year(b)->text(), QString("2027"));
    // Focus starts in the first block's year field.
    QCOMPARE(frmLavoro->focusWidget(), year("II"));
    QCOMPARE(frmLavoro->control<QLabel>("intAllegatoIII")->text(),
             QString("RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 2 (gruppi frigo):"));
  }

  void opensTheReportEditorOfTheYear_data() {
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("file");
    // The file is the typed year plus ".al" and the block's number in digits: II gives .al2 and V
    // gives .al5. Row III types another year, which shows that the typed text, not the clock,
    // names the file and the title.
    QTest::newRow("II") << "II"
                        << "2014"
                        << "frmAllegatoII"
                        << "2014.al2";
    QTest::newRow("III") << "III"
                         << "2013"
                         << "frmAllegatoIII"
                         << "2013.al3";
    QTest::newRow("IV") << "IV"
                        << "2014"
                        << "frmAllegatoIV"
                        << "2014.al4";
    QTest::newRow("V") << "V"
                       << "2014"
                       << "frmAllegatoV"
                       << "2014.al5";
  }
  void opensTheReportEditorOfTheYear() {
    QFETCH(QString, block);
    QFETCH(QString, typed);
    QFETCH(QString, editor);
    QFETCH(QString, file);
    openMenu();
    // The field is cleared first, so the typed digits replace the clock's year instead of adding
    // to it.
    year(block)->clear();
    QTest::keyClicks(year(block), typed);
    QTest::mouseClick(button(block), Qt::LeftButton);
    // No message means the year was accepted.
    QVERIFY(env->ui.messages.isEmpty());
    QWidget* e = WindowSet::find(editor);
    QVERIFY(e->isVisible());
    QVERIFY(!frmLavoro->isVisible());
    // lblMemory records which block was opened.
    QCOMPARE(frmLavoro->control<QLabel>("lblMemory")->text(), "Allegato" + block);
    QCOMPARE(e->windowTitle(), " Velontra Pro - Emissione Allegato " + block + " - Anno " + typed);
    // lblFile holds the full path, made of the environment folder, a slash and the year file.
    QCOMPARE(e->findChild<QLabel*>("lblFile")->text(), env->dir.path() + '/' + file);
    QCOMPARE(e->focusWidget(), e->findChild<QWidget*>("txtNumRapporto"));
    // Closing the editor goes back to frmAvvio, and the menu stays hidden.
    e->close();
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmLavoro->isVisible());
  }

  // Four decimal digits make a year, however the text got there.
  void refusesWhatIsNotAYear_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("three digits") << "201";
    QTest::newRow("letter inside") << "20a4";
    QTest::newRow("pasted path") << "../x";
    // A leading blank is refused, even though four characters are digits.
    QTest::newRow("pasted blanks") << " 201";
    // Digits outside the ASCII range do not count as a year.
    QTest::newRow("other digits") << QString::fromUtf8("٢٠١٤");
    QTest::newRow("empty") << "";
  }
  void refusesWhatIsNotAYear() {
    QFETCH(QString, text);
    openMenu();
    // setText puts the text in as a paste would, past the per-key filter.
    year("III")->setText(text);
    QTest::mouseClick(button("III"), Qt::LeftButton);
    // After a refusal, focus returns to the field and lblMemory keeps "avvio". The editor stays
    // hidden and its lblFile is never filled.
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), kYearWarning);
    QVERIFY(frmLavoro->isVisible());
    QCOMPARE(frmLavoro->focusWidget(), year("III"));
    QCOMPARE(frmLavoro->control<QLabel>("lblMemory")->text(), QString("avvio"));
    QWidget* editor = WindowSet::find("frmAllegatoIII");
    QVERIFY(!editor->isVisible());
    QCOMPARE(editor->findChild<QLabel*>("lblFile")->text(), QString());
  }

  void yearFieldsTakeDigitsOnly() {
    openMenu();
    QLineEdit* f = year("IV");
    f->setFocus();
    // A focused year field carries its own GlowEffect at full opacity.
    QCOMPARE(static_cast<GlowEffect*>(f->graphicsEffect())->opacity(), 1.0);
    QCOMPARE(f->graphicsEffect()->objectName(), QString("effAllegatoIV"));
    f->clear();
    // The letter and the blank are dropped by the key filter, leaving "201".
    QTest::keyClicks(f, "2a0 1");
    QCOMPARE(f->text(), QString("201"));
    QTest::keyClick(f, Qt::Key_Tab);
    QTest::keyClick(f, Qt::Key_Home);
    QCOMPARE(frmLavoro->focusWidget(), f);
    // "201" plus "45" would make five digits; the key release cuts the fifth.
    QTest::keyClicks(f, "45");
    QCOMPARE(f->text(), QString("2014"));  // the fifth digit is cut when the key is released
    // Left moves the cursor before the last digit. Backspace then drops the 1 and Delete drops the
    // 4.
    QTest::keyClick(f, Qt::Key_Left);
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClick(f, Qt::Key_Delete);
    QCOMPARE(f->text(), QString("20"));
    QTest::keyClicks(f, "15");
    QCOMPARE(f->text(), QString("2015"));
  }

  void enterMovesToTheButtonWithoutOpening() {
    openMenu();
    // Return in a year field only moves focus to that block's button.
    QTest::keyClick(year("V"), Qt::Key_Return);
    QCOMPARE(frmLavoro->focusWidget(), button("V"));
    QVERIFY(frmLavoro->isVisible());
    QVERIFY(!WindowSet::find("frmAllegatoV")->isVisible());
    QTest::keyClick(button("V"), Qt::Key_Return);  // a focused button is pressed by Enter
    QVERIFY(WindowSet::find("frmAllegatoV")->isVisible());
  }

  void tooLongPasteIsCutWhenTheFieldIsLeft() {
    openMenu();
    year("II")->setFocus();
    // A five-digit paste stays whole while the field keeps focus. It is cut only when focus moves
    // to block III.
    year("II")->setText("20145");
    year("III")->setFocus();
    QCOMPARE(year("II")->text(), QString("2014"));
  }

  // The links hand the quoted path of their PDF to the shell opener; missing files are its
  // business.
  void linksOpenTheirPdf_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("file");
    // The label and its button open the same PDF and tint the same label.
    QTest::newRow("lnkLibretto") << "lnkLibretto"
                                 << "lnkLibretto"
                                 << "Libretto_impianto.pdf";
    QTest::newRow("btnLibretto") << "btnLibretto"
                                 << "lnkLibretto"
                                 << "Libretto_impianto.pdf";
    QTest::newRow("lnkNote") << "lnkNote"
                             << "lnkNote"
                             << "Note_per_compilazione.pdf";
    QTest::newRow("btnNote") << "btnNote"
                             << "lnkNote"
                             << "Note_per_compilazione.pdf";
  }
  void linksOpenTheirPdf() {
    QFETCH(QString, control);
    QFETCH(QString, link);
    QFETCH(QString, file);
    openMenu();
    auto* l = frmLavoro->control<QLabel>(link);
    // The label is dark blue at rest and orange while the mouse is held down. The open is checked
    // only after the release.
    QCOMPARE(TextColor(l), Colors::darkBlue());
    QTest::mousePress(frmLavoro->control(control), Qt::LeftButton);
    QCOMPARE(TextColor(l), Colors::orange());
    QTest::mouseRelease(frmLavoro->control(control), Qt::LeftButton);
    QCOMPARE(TextColor(l), Colors::darkBlue());
    // The shell opener receives the path in quotes and opens it as one local file URL.
    QCOMPARE(env->ui.shellCommands, QStringList{'"' + env->dir.path() + '/' + file + '"'});
    QCOMPARE(env->ui.opened, QList<QUrl>{QUrl::fromLocalFile(env->dir.path() + '/' + file)});
    QVERIFY(env->ui.messages.isEmpty());
    QVERIFY(frmLavoro->isVisible());
  }
};

VELONTRA_TEST(WorkSheetMenu)
#include "tst_WorkSheetMenu.moc"
