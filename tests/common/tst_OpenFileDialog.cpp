#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/QtUiServices.h"
#include "tests/support/TestMain.h"

// The real open-file dialog of the program: "*.*" names every file, as it does on Windows, so a
// file without a dot in its name is listed too; other filters keep Qt's own meaning.
class OpenFileDialog : public QObject {
  Q_OBJECT

  struct Listed {
    bool dialogSeen = false;
    QStringList files;
  };

  // Runs the real dialog on `folder`, waits until it has listed the folder, notes which of the
  // names it lists and then presses Annulla.
  static QString run(const QString& folder, const QString& filter, const QStringList& names, Listed& listed) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      listed.dialogSeen = true;
      auto* model = dialog->findChild<QFileSystemModel*>();
      // The folder is read in the background. Only the rows it shows are read: asking the model
      // for a file by its path would add that file to the view, past the filter.
      QStringList shown;
      if (model) {
        const QModelIndex dirIndex = model->index(folder);
        for (int row = 0; row < model->rowCount(dirIndex); ++row) shown << model->fileName(model->index(row, 0, dirIndex));
      }
      // The dotted name is listed by either filter once the folder is read.
      if (!shown.contains(QStringLiteral("a.pdf")) && clock.elapsed() < 5000) return;
      poll->stop();
      for (const QString& name : names)
        if (shown.contains(name)) listed.files << name;
      dialog->reject();
    });
    poll->start();
    QtUiServices ui;
    const QString chosen = ui.openFileName(nullptr, QStringLiteral("Selezionare il file da allegare:"), folder, filter);
    delete poll;
    return chosen;
  }

 private slots:
  void filters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("every file") << "Tutti i file (*.*)" << QStringList{"LEGGIMI", "a.pdf"};
    QTest::newRow("one kind") << "Documenti PDF (*.pdf)" << QStringList{"a.pdf"};
  }
  void filters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    QTemporaryDir dir;
    for (const char* name : {"LEGGIMI", "a.pdf"}) {
      QFile f(dir.filePath(QString::fromLatin1(name)));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    Listed seen;
    QCOMPARE(run(dir.path(), filter, {"LEGGIMI", "a.pdf"}, seen), QString());  // Annulla: no file
    QVERIFY(seen.dialogSeen);
    QCOMPARE(seen.files, listed);
  }
};

VELONTRA_TEST(OpenFileDialog)
#include "tst_OpenFileDialog.moc"
