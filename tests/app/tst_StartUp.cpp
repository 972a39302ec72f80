#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "app/AppWindows.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "common/Application.h"
#include "common/QtUiServices.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// The texts of the next modal dialog Qt shows: its buttons' and its labels', without the
// shortcut marks. The dialog is then cancelled.
struct DialogTexts {
  QStringList buttons, labels;
};

DialogTexts TextsOfTheNextDialog(const std::function<void()>& open) {
  DialogTexts texts;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll.stop();
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
      for (QAbstractButton* b : box->buttons())
        if (b->isVisible()) texts.buttons << b->text().remove(u'&');
    for (QLabel* l : dialog->findChildren<QLabel*>())
      if (l->isVisible() && !l->text().isEmpty()) texts.labels << l->text().remove(u'&');
    dialog->reject();
  });
  poll.start();
  open();
  return texts;
}

// The program started as main starts it, in a test's data folder; afterwards the windows are
// gone and Qt's texts are English again, as the other tests read them.
struct StartedProgram {
  TestEnv env;
  QTranslator* italian = StartProgram();
  ~StartedProgram() {
    WindowSet::destroyAll();
    if (italian) {
      QCoreApplication::removeTranslator(italian);
      delete italian;
    }
  }
};
}  // namespace

class StartUp : public QObject {
  Q_OBJECT
 private slots:
  // Qt's own dialogs, as the program shows them, speak Italian once the program has started:
  // the print dialog behind every "Stampa" and the file chooser.
  void qtDialogsSpeakItalian_data() {
    QTest::addColumn<bool>("print");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("print dialog") << true << QStringList{"Stampa", "Annulla", "Opzioni >>"}
                                  << QStringList{"Nome:", "Posizione:", "Tipo:", "File di output:"};
    QTest::newRow("file chooser") << false << QStringList{"Apri", "Annulla"}
                                  << QStringList{"Cerca in:", "Nome del file:", "File di tipo:"};
  }
  void qtDialogsSpeakItalian() {
    QFETCH(bool, print);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, labels);
    DialogTexts texts;
    {
      const StartedProgram program;
      QVERIFY2(program.italian, "no qtbase_it.qm in Qt's translations folder (Debian: qt6-translations-l10n)");
      QtUiServices ui;
      QPrinter printer;
      texts = TextsOfTheNextDialog([&] {
        if (print)
          ui.choosePrinter(nullptr, printer);
        else
          ui.openFileName(nullptr, "Selezionare il file da allegare:", QDir::tempPath(), "Tutti i file (*.*)");
      });
    }
    QCOMPARE(texts.buttons, buttons);
    for (const QString& l : labels) QVERIFY2(texts.labels.contains(l), qPrintable(texts.labels.join(" | ")));
  }

  // The start writes the manual beside the program, creates the persistent windows in their
  // order and shows the login alone.
  void createsThePersistentWindowsInOrderAndShowsOnlyTheLogin() {
    QStringList order;
    for (const WindowSlot& slot : PersistentWindows()) order << slot.globalName;
    QCOMPARE(order.mid(0, 3), QStringList({"frmPassword", "frmAvvio", "frmCambiaPassword"}));
    {
      const StartedProgram program;
      QVERIFY(program.env.readFile("Guida.pdf").startsWith("%PDF"));
      QCOMPARE(WindowSet::find("frmAvvio"), frmAvvio);
      QVERIFY(frmPassword->isVisible());
      int visible = 0;
      for (const QString& name : order) visible += WindowSet::find(name)->isVisible();
      QCOMPARE(visible, 1);
    }
    QVERIFY(!frmAvvio);
  }
};

VELONTRA_TEST(StartUp)
#include "tst_StartUp.moc"
