#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/Printing.h"
#include "tests/reports/PrintoutFixtures.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestMain.h"

// The print window of the control reports, opened by the editor's print command: its look, the
// copies field, one job per copy and what ends a print.
class ReportPrintDialog : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  static QLineEdit* copies(QDialog* d) { return Control<QLineEdit>(d, "txtCopie"); }
  // Empties the copies field and types into it, as the user does.
  static void type(QDialog* d, const QString& keys) {
    QLineEdit* field = copies(d);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, keys);
  }
  QStringList printed() const { return QDir(env->ui.printFolder).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    w = OpenReport(*env, "AllegatoII");
  }
  void cleanup() { env.reset(); }

  // On a new card the print command opens the window over the editor: its texts, size, tab order,
  // no title-bar buttons; Annulla closes it and prints nothing.
  void theEditorOpensItOverItself_data() { AddReportTypes(); }
  void theEditorOpensItOverItself() {
    QFETCH(QString, marker);
    w = OpenReport(*env, marker);
    const QString caption = "Stampa Allegato " + ReportFormat(marker).numeral;
    SetTextOf(Control(w, "txtCatasto"), "kept");
    bool checked = false;
    RunPrintWindow(*env, w, [&](QDialog* d) {
      QCOMPARE(d->parentWidget(), w);
      QCOMPARE(d->windowTitle(), caption);
      QCOMPARE(d->size(), QSize(364, 287));
      QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
      QVERIFY(!(d->windowFlags() & Qt::WindowMinMaxButtonsHint));
      // Centred on the editor, up to the window frame's own offsets.
      QVERIFY((d->geometry().center() - w->geometry().center()).manhattanLength() <= 6);
      QStringList texts;
      for (const char* name : {"lblTitolo", "lblInfo01", "lblInfo02", "lblInfo03", "titCopie"})
        texts << Control<QLabel>(d, name)->text();
      QCOMPARE(texts, (QStringList{caption, "Indicare il numero di copie nel",
                                   "campo sottostante e premere il", "il pulsante Stampa.", "Copie da stampare:"}));
      QCOMPARE(copies(d)->text(), QString("1"));
      QCOMPARE(Control<QPushButton>(d, "btnAnnulla")->text(), QString("Annulla"));
      QCOMPARE(Control<QPushButton>(d, "btnStampa")->text(), QString("Stampa"));
      QCOMPARE(QApplication::focusWidget()->objectName(), QString("btnAnnulla"));
      QStringList order;
      for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
      }
      QCOMPARE(order, (QStringList{"btnStampa", "txtCopie", "btnAnnulla"}));
      QTest::mouseClick(Control<QPushButton>(d, "btnAnnulla"), Qt::LeftButton);
      QVERIFY(!d->isVisible());
      checked = true;
    });
    QVERIFY(checked);
    QCOMPARE(env->ui.modalsShown, QStringList{"frmStampaAllegato" + ReportFormat(marker).numeral});
    QVERIFY(env->ui.printFiles.isEmpty());
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(TextOf(Control(w, "txtCatasto")), QString("kept"));
  }

  // The copies field decides the number of jobs, whatever the dialog holds; each job is one page
  // and copy k > 1 goes to " (k)"; the window closes after the print.
  void copiesMakeOneJobEach_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("files");
    for (const QString& m : ReportMarkers()) {
      TypeRow(m, "three") << "3" << "3" << QStringList{"job-1 (2).pdf", "job-1 (3).pdf", "job-1.pdf"};
      TypeRow(m, "none") << "0" << "0" << QStringList{};
      TypeRow(m, "emptied") << "" << "1" << QStringList{"job-1.pdf"};
    }
  }
  void copiesMakeOneJobEach() {
    QFETCH(QString, marker);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QStringList, files);
    w = OpenReport(*env, marker);
    env->ui.printCopies = 1;
    bool closed = false;
    RunPrintWindow(*env, w, [&](QDialog* d) {
      type(d, typed);
      PressPrint(d);
      QCOMPARE(copies(d)->text(), field);
      closed = !d->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(env->ui.printFiles.size(), 1);  // the dialog was shown once
    QCOMPARE(printed(), files);
    for (const QString& f : files) QCOMPARE(PdfPageCount(env->ui.printFolder + '/' + f), 1);
    QVERIFY(env->ui.messages.isEmpty());
  }

  // A click into the copies field selects the "1" it shows: "3" typed after it prints three
  // copies, not thirteen, also after a paste the field refused.
  void aClickIntoTheCopiesReplacesThem_data() {
    QTest::addColumn<QString>("pasted");
    QTest::newRow("typed") << "";
    QTest::newRow("typed after a refused paste") << "abc";
  }
  void aClickIntoTheCopiesReplacesThem() {
    QFETCH(QString, pasted);
    RunPrintWindow(*env, w, [&](QDialog* d) {
      ClickInto(copies(d));
      if (!pasted.isEmpty()) QVERIFY(PasteAndStay(copies(d), pasted));
      PressKeys(copies(d), "3", pasted.isEmpty());
      PressPrint(d);
    });
    QCOMPARE(printed(), (QStringList{"job-1 (2).pdf", "job-1 (3).pdf", "job-1.pdf"}));
  }

  // A cancelled print dialog prints nothing and leaves the window open as it was.
  void aCancelledDialogLeavesTheWindowOpen() {
    env->ui.printAccepted = false;
    bool open = false;
    RunPrintWindow(*env, w, [&](QDialog* d) {
      type(d, "3");
      PressPrint(d);
      open = d->isVisible();
      QCOMPARE(copies(d)->text(), QString("3"));
    });
    QVERIFY(open);
    QVERIFY(printed().isEmpty());
    QVERIFY(env->ui.messages.isEmpty());
  }

  // The copies field is a whole-number field whose action button is Stampa.
  void theCopiesFieldTakesAWholeNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("leading zeros go on leaving") << "007" << "7";
    QTest::newRow("six digits keep five") << "123456" << "12345";
    QTest::newRow("a letter is swallowed") << "4a2" << "42";
  }
  void theCopiesFieldTakesAWholeNumber() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    RunPrintWindow(*env, w, [&](QDialog* d) {
      type(d, typed);
      QTest::keyClick(copies(d), Qt::Key_Tab);
      QCOMPARE(copies(d)->text(), text);
    });
    QVERIFY(printed().isEmpty());
  }

  // Return moves the focus to Stampa without pressing it; Esc is Annulla.
  void returnGoesToStampaAndEscapeCancels() {
    bool open = false, closed = false;
    RunPrintWindow(*env, w, [&](QDialog* d) {
      type(d, "2");
      QTest::keyClick(copies(d), Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString("btnStampa"));
      open = d->isVisible();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      closed = !d->isVisible();
    });
    QVERIFY(open);
    QVERIFY(closed);
    QVERIFY(env->ui.printFiles.isEmpty());
  }

  // A print file that cannot be written stops the printing with the error and closes the window;
  // the copies already written stay and no further one is written.
  void anUnwritableFileStopsThePrinting_data() {
    QTest::addColumn<QString>("copiesText");
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("the only copy") << "1" << "job-1.pdf" << QStringList{};
    QTest::newRow("the second of three") << "3" << "job-1 (2).pdf" << QStringList{"job-1.pdf"};
  }
  void anUnwritableFileStopsThePrinting() {
    QFETCH(QString, copiesText);
    QFETCH(QString, blocked);
    QFETCH(QStringList, files);
    QVERIFY(QDir(env->ui.printFolder).mkdir(blocked));  // a folder where the file should go
    bool closed = false;
    RunPrintWindow(*env, w, [&](QDialog* d) {
      type(d, copiesText);
      PressPrint(d);
      closed = !d->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Error);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kPrintFailureText));
    QCOMPARE(printed(), files);
    QVERIFY(!QFile::exists(env->ui.printFolder + "/job-1 (3).pdf"));
  }
};

VELONTRA_TEST(ReportPrintDialog)
#include "tst_ReportPrintDialog.moc"
