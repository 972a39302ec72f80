/*
 * Checks the plant editor's own archive commands, New, Save and the four arrows, against the
 * family's file of fixed-size records. init opens the tipo1 window into w and keeps its
 * PlantFileFormat in f; tests needing another family hide it and call open again. archive fills
 * the file with one record per maker, each with surname Rossi, and storedMaker reads a maker back
 * from a one-based position, so tests can check both what the window shows and what the file
 * holds. Failures are provoked either by putting a folder where the file belongs or through
 * FileFaults, and each test checks the single message the command raises.
 */
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/TfrmAvvio.h"
#include "common/ArchiveEditor.h"
#include "common/FileFaults.h"
#include "tests/plants/PlantFixtures.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// The warning Save shows when the maker is blank; the other message texts come from the included
// headers.
const QString kNoMaker =
    QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il fabbricante dell'impianto.");
}  // namespace

// The plant editor's commands: New, Save with its two checks, the four arrows, and how each
// reports a failed file access.
class PlantEditing : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;
  // Format of the open family: its file name, record size and the byte offset of each field.
  const PlantFileFormat* f = nullptr;

  void open(const QString& marker) {
    f = &PlantFormat(marker);
    w = PlantWindow(marker);
    ShowActive(w);
  }
  QString position() { return TextOf(Control(w, "lblPosizione")); }
  QString text(const char* name) { return TextOf(Control(w, name)); }
  void set(const char* name, const QString& value) { SetTextOf(Control(w, name), value); }
  void click(const char* name) { ClickCommand(w, name); }
  // Replaces the whole archive with one record per maker, in order, so the first maker sits at
  // position 1.
  void archive(const QStringList& makers) {
    QByteArray all;
    for (const QString& m : makers) all += PlantRecordBytes(*f, {{"txtFabbricante", m}, {"txtCognomeResp", "Rossi"}});
    env->writeFile(f->file, all);
  }
  QString storedMaker(int position) {
    // Positions are one-based: position 2 with a record size of S starts at byte S and spans S
    // bytes.
    const QByteArray r = env->readFile(f->file).mid((position - 1) * f->size, f->size);
    // The byte at offset 252 of the record is taken as a length, and that many bytes after it as
    // Latin-1 text.
    return QString::fromLatin1(r.mid(253, r[252]));
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    open("tipo1");
  }
  void cleanup() { env.reset(); }

  void eachShowingStartsANewCard_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("caption");
    QTest::newRow("tipo1") << "tipo1" << " Velontra Pro - Archivio Gruppi Termici";
    QTest::newRow("tipo2") << "tipo2" << " Velontra Pro - Archivio Gruppi Frigo";
    QTest::newRow("tipo3") << "tipo3" << " Velontra Pro - Archivio Scambiatori";
    QTest::newRow("tipo4") << "tipo4" << " Velontra Pro - Archivio Cogeneratori";
  }
  void eachShowingStartsANewCard() {
    QFETCH(QString, marker);
    QFETCH(QString, caption);
    // The tipo1 window from init is hidden before the family's own window is opened.
    w->hide();
    open(marker);
    QCOMPARE(w->windowTitle(), caption);
    for (const auto& [name, at] : f->fields) {
      QWidget* c = Control(w, name);
      if (auto* b = qobject_cast<QCheckBox*>(c))
        b->setChecked(true);
      else
        SetTextOf(c, "x");
    }
    set("lblPosizione", "4");
    // Closing the editor brings back frmAvvio; showing it again must start a new card with every
    // box unchecked, every text empty, no position and the focus on txtCatasto.
    w->close();
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!w->isVisible());
    ShowActive(w);
    for (const auto& [name, at] : f->fields) {
      QWidget* c = Control(w, name);
      if (auto* b = qobject_cast<QCheckBox*>(c))
        QVERIFY2(!b->isChecked(), qPrintable(name));
      else
        QVERIFY2(TextOf(c).isEmpty(), qPrintable(name));
    }
    QCOMPARE(position(), QString());
    QCOMPARE(w->focusWidget(), Control(w, "txtCatasto"));
    QVERIFY(env->ui.messages.isEmpty());
  }

  // The rows fix the order: with both empty the maker message wins, blanks count as empty, and the
  // surname is only checked once a maker is present.
  void saveChecksMakerThenSurnameBeforeOpeningTheFile_data() {
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("nothing") << "" << "" << kNoMaker << "txtFabbricante";
    QTest::newRow("blank maker") << "   " << "Rossi" << kNoMaker << "txtFabbricante";
    QTest::newRow("no surname") << "Riello" << " \t" << kNoSurname << "txtCognomeResp";
  }
  void saveChecksMakerThenSurnameBeforeOpeningTheFile() {
    QFETCH(QString, maker);
    QFETCH(QString, surname);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    set("txtFabbricante", maker);
    set("txtCognomeResp", surname);
    set("txtCatasto", "C1");
    click("cmdSalva");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), message);
    QCOMPARE(w->focusWidget(), Control(w, focus));
    QVERIFY(!env->exists(f->file));  // a rejected card never creates the file
    // A rejected save leaves the card's other text untouched.
    QCOMPARE(text("txtCatasto"), QString("C1"));
  }

  void saveAppendsThenOverwritesInPlace() {
    archive({"Uno"});
    set("txtFabbricante", "Due");
    set("txtCognomeResp", "Rossi");
    // One record exists, so the new card is appended as record 2 and the editor then shows that
    // position.
    click("cmdSalva");
    QCOMPARE(env->ui.lastKind(), MessageKind::Information);
    QCOMPARE(env->ui.lastText(), kInserted);
    QCOMPARE(position(), QString("2"));
    set("txtFabbricante", " Due bis ");
    click("cmdSalva");  // the same card again: overwritten, not appended
    QCOMPARE(env->ui.lastText(), kChanged);
    QCOMPARE(position(), QString("2"));
    // Overwriting in place keeps the file at two records.
    QCOMPARE(env->readFile(f->file).size(), 2 * f->size);
    // The stored maker is trimmed.
    QCOMPARE(storedMaker(2), QString("Due bis"));
    QCOMPARE(text("txtFabbricante"), QString(" Due bis "));  // the card keeps its blanks
    // New clears the position, so the next save appends as record 3 and leaves record 2 alone.
    click("cmdNuovo");
    QCOMPARE(position(), QString());
    set("txtFabbricante", "Tre");
    set("txtCognomeResp", "Rossi");
    click("cmdSalva");
    QCOMPARE(position(), QString("3"));
    QCOMPARE(storedMaker(2), QString("Due bis"));
    QCOMPARE(storedMaker(3), QString("Tre"));
  }

  void arrowsMoveThroughTheFile_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("after");  // position shown after the command; its record's maker
    QTest::newRow("first") << "2" << "cmdPrimo" << "1";
    QTest::newRow("last") << "1" << "cmdUltimo" << "3";
    QTest::newRow("next") << "1" << "cmdAvanti" << "2";
    QTest::newRow("previous") << "3" << "cmdIndietro" << "2";
    QTest::newRow("next on a new card") << "" << "cmdAvanti" << "1";
    QTest::newRow("previous on a new card") << "" << "cmdIndietro" << "1";
    // At either end the arrow stays where it is, and from a new card both Next and Previous load
    // record 1.
    QTest::newRow("next on the last card") << "3" << "cmdAvanti" << "3";
    QTest::newRow("previous on the first card") << "1" << "cmdIndietro" << "1";
  }
  void arrowsMoveThroughTheFile() {
    QFETCH(QString, shown);
    QFETCH(QString, command);
    QFETCH(QString, after);
    // Makers "1" to "3" equal their positions, so the maker shown after the command tells which
    // record was loaded.
    archive({"1", "2", "3"});
    // An empty shown value stands for a new card with no position.
    if (!shown.isEmpty()) {
      set("lblPosizione", shown);
      set("txtFabbricante", shown);
    }
    click(command.toLatin1().constData());
    QCOMPARE(position(), after);
    QCOMPARE(text("txtFabbricante"), after);
    QVERIFY(env->ui.messages.isEmpty());
  }

  void anEmptyArchive_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("after");
    // No archive is written, so each command meets an empty or missing file; all but Previous on
    // record 1 report kEmpty, Next from position 2 also clears the position, and the rest keep
    // what was shown.
    QTest::newRow("first") << "cmdPrimo" << "2" << true << "2";
    QTest::newRow("last") << "cmdUltimo" << "2" << true << "2";
    QTest::newRow("next empties the position") << "cmdAvanti" << "2" << true << "";
    QTest::newRow("next on a new card") << "cmdAvanti" << "" << true << "";
    QTest::newRow("previous") << "cmdIndietro" << "2" << true << "2";
    QTest::newRow("previous on record 1 says nothing") << "cmdIndietro" << "1" << false << "1";
  }
  void anEmptyArchive() {
    QFETCH(QString, command);
    QFETCH(QString, shown);
    QFETCH(bool, message);
    QFETCH(QString, after);
    set("lblPosizione", shown);
    set("txtCatasto", "kept");
    click(command.toLatin1().constData());
    QCOMPARE(env->ui.messages.size(), message ? 1 : 0);
    if (message) {
      QCOMPARE(env->ui.lastKind(), MessageKind::Information);
      QCOMPARE(env->ui.lastText(), kEmpty);
    }
    QCOMPARE(position(), after);
    QCOMPARE(text("txtCatasto"), QString("kept"));
    QVERIFY(env->exists(f->file));  // created empty by the command
    QCOMPARE(env->readFile(f->file).size(), 0);
  }

  // Save and First report a failed access as a warning, the other arrows as an error; the card
  // and its position stay as they were.
  void aFailedAccessIsReportedByItsCommand_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    // Every family with every file command at position 3; the two extra rows cover a new card and
    // the first record.
    for (const char* m : {"tipo1", "tipo2", "tipo3", "tipo4"}) {
      QTest::addRow("%s save", m) << m << "cmdSalva" << int(MessageKind::Warning) << "3";
      QTest::addRow("%s first", m) << m << "cmdPrimo" << int(MessageKind::Warning) << "3";
      QTest::addRow("%s next", m) << m << "cmdAvanti" << int(MessageKind::Error) << "3";
      QTest::addRow("%s previous", m) << m << "cmdIndietro" << int(MessageKind::Error) << "3";
      QTest::addRow("%s last", m) << m << "cmdUltimo" << int(MessageKind::Error) << "3";
    }
    // A new card stays new: no "0" is left behind as its position.
    QTest::newRow("next on a new card") << "tipo2" << "cmdAvanti" << int(MessageKind::Error) << "";
    QTest::newRow("previous on record 1") << "tipo3" << "cmdIndietro" << int(MessageKind::Error) << "1";
  }
  void aFailedAccessIsReportedByItsCommand() {
    QFETCH(QString, marker);
    QFETCH(QString, command);
    QFETCH(int, kind);
    QFETCH(QString, shown);
    w->hide();
    open(marker);
    QVERIFY(QDir(env->dir.path()).mkdir(f->file));  // a folder where the archive should be
    set("lblPosizione", shown);
    set("txtFabbricante", "Riello");
    set("txtCognomeResp", "Rossi");
    click(command.toLatin1().constData());
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(int(env->ui.lastKind()), kind);
    QCOMPARE(env->ui.lastText(), kAccess);
    // The failed command changes neither the position nor the card.
    QCOMPARE(position(), shown);
    QCOMPARE(text("txtFabbricante"), QString("Riello"));
    // The folder is still there, so the command did not replace it with a file.
    QVERIFY(QFileInfo(env->path(f->file)).isDir());
  }

  void aFailedWriteIsNeverReportedAsSaved_data() {
    QTest::addColumn<int>("op");
    QTest::newRow("write") << int(FileOp::Write);
    QTest::newRow("close") << int(FileOp::Close);
  }
  void aFailedWriteIsNeverReportedAsSaved() {
    QFETCH(int, op);
    archive({"Uno"});
    // The chosen operation on the archive is made to fail while one record already exists, so the
    // save would append.
    FileFaults::fail(f->file, FileOp(op));
    set("txtFabbricante", "Due");
    set("txtCognomeResp", "Rossi");
    click("cmdSalva");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), kAccess);
    // The new card is still left without a position.
    QCOMPARE(position(), QString());
  }

  // A position beyond the end of the file (another program shortened it) is not written: the
  // file would get a gap.
  void saveBeyondTheEndIsAnAccessFailure() {
    archive({"Uno"});
    set("lblPosizione", "3");
    set("txtFabbricante", "Tre");
    set("txtCognomeResp", "Rossi");
    click("cmdSalva");
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), kAccess);
    // The file still holds just its one record.
    QCOMPARE(env->readFile(f->file).size(), f->size);
    QCOMPARE(position(), QString("3"));
  }

  void aFailedReadKeepsTheCard() {
    archive({"Uno", "Due"});
    // Reads of the archive fail, so Last cannot load record 2.
    FileFaults::fail(f->file, FileOp::Read);
    set("txtFabbricante", "typed");
    click("cmdUltimo");
    QCOMPARE(env->ui.lastKind(), MessageKind::Error);
    // The typed maker and the empty position survive the failed load.
    QCOMPARE(text("txtFabbricante"), QString("typed"));
    QCOMPARE(position(), QString());
  }

  void thereIsNoDeleteAndNoDuplicate() {
    // Neither command exists as a child of the window, whatever its type.
    QVERIFY(!w->findChild<QWidget*>("cmdElimina"));
    QVERIFY(!w->findChild<QWidget*>("cmdDuplica"));
  }
};

VELONTRA_TEST(PlantEditing)
#include "tst_PlantEditing.moc"
