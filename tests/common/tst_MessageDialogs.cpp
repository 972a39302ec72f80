/*
 * Opens the program's own message boxes through QtUiServices and inspects them while they are
 * modal. run queues a zero-delay timer before the blocking message call, so the timer fires inside
 * the dialog's event loop. It records title, text and button captions into a Seen and clicks the
 * named button. kinds checks each MessageKind's title, buttons and returned answer, and the last
 * test checks how a doubled line break is shown.
 */
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/QtUiServices.h"
#include "tests/support/TestMain.h"

// The real message dialogs of the program: titles, buttons and line breaks.
class MessageDialogs : public QObject {
  Q_OBJECT

  struct Seen {
    QString title, text;
    QStringList buttons;
  };

  // Runs the real dialog, reads it while it is up and presses the button with the given caption.
  static MessageAnswer run(MessageKind kind, const QString& text, const QString& press, Seen& seen) {
    // Capturing seen by reference holds because ui.message does not return until the dialog is
    // closed, which happens inside this lambda.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen.title = box->windowTitle();
      seen.text = box->text();
      for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == press) b->click();
    });
    QtUiServices ui;
    return ui.message(nullptr, kind, text);
  }

 private slots:
  void kinds_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("answer");
    const QStringList okCancel{"OK", "Annulla"};
    // Kind and answer travel as int columns and are cast back to their enums in kinds.
    QTest::newRow("warning ok") << int(MessageKind::Warning) << "Attenzione" << okCancel << "OK" << int(MessageAnswer::Ok);
    QTest::newRow("warning cancel") << int(MessageKind::Warning) << "Attenzione" << okCancel << "Annulla"
                                    << int(MessageAnswer::Cancel);
    QTest::newRow("error") << int(MessageKind::Error) << "Errore" << okCancel << "OK" << int(MessageAnswer::Ok);
    QTest::newRow("information") << int(MessageKind::Information) << "Informazione" << okCancel << "OK"
                                 << int(MessageAnswer::Ok);
    QTest::newRow("question yes") << int(MessageKind::Question) << "Conferma" << QStringList{"Sì", "No"} << "Sì"
                                  << int(MessageAnswer::Yes);
    QTest::newRow("question no") << int(MessageKind::Question) << "Conferma" << QStringList{"Sì", "No"} << "No"
                                 << int(MessageAnswer::No);
    // The plain kind is titled with the program's own name and offers OK alone.
    QTest::newRow("plain") << int(MessageKind::Plain) << "Velontra Pro" << QStringList{"OK"} << "OK"
                           << int(MessageAnswer::Ok);
  }
  void kinds() {
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    QFETCH(QString, press);
    QFETCH(int, answer);
    Seen seen;
    QCOMPARE(int(run(MessageKind(kind), "Testo", press, seen)), answer);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, QString("Testo"));
    // Both lists are sorted so the check ignores the order in which the box lays out its buttons.
    seen.buttons.sort();
    buttons.sort();
    QCOMPARE(seen.buttons, buttons);
  }

  void aPairOfBreaksShowsAsOneBlankLine() {
    Seen seen;
    // The text carries LF CR LF CR between the two lines; the box must show just two LF, that is
    // one blank line.
    run(MessageKind::Error, "Riga uno.\n\r\n\rRiga due.", "OK", seen);
    QCOMPARE(seen.text, QString("Riga uno.\n\nRiga due."));
  }
};

VELONTRA_TEST(MessageDialogs)
#include "tst_MessageDialogs.moc"
