/*
 * Drives the plant and client editors through TestEnv to check how a loaded record sets their flag
 * check boxes. Each test gets a fresh environment with its windows created in init and dropped in
 * cleanup. The data-driven test ticks every flag box, loads a record whose flags all hold one
 * stored text, checks that no box stays ticked, then saves and reads the archive back through the
 * same layout. The pick test does the same through a client record filled into a plant editor.
 */
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "clients/ClientRecord.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/ArchiveEditor.h"
#include "common/WindowSet.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

// A loaded card shows the record alone: a flag stored as neither "Sì" nor "No" loads unticked,
// whatever the card showed before, and Save then stores "No".
class LoadedCardFlags : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Collects the box of each Flag field by its object name, "chk" followed by the field name; a
  // flag with no such box is left out, so the list can be shorter than the layout's flags.
  static QList<QCheckBox*> flagBoxes(ArchiveEditor* editor) {
    QList<QCheckBox*> boxes;
    for (const PlacedField& f : editor->layout().fields())
      if (f.kind == FieldKind::Flag)
        if (auto* box = editor->findChild<QCheckBox*>(QStringLiteral("chk") + f.name)) boxes << box;
    return boxes;
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  void storedFlagNeitherSiNorNoLoadsUnticked_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("stored");
    // Five editors times three stored texts give fifteen rows; the empty text is titled "empty" in
    // the row name.
    for (const char* window : {"frmAnagrafica", "frmTipo1", "frmTipo2", "frmTipo3", "frmTipo4"})
      for (const char* stored : {"", "SI", "No"})
        QTest::addRow("%s %s", window, *stored ? stored : "empty") << window << stored;
  }
  void storedFlagNeitherSiNorNoLoadsUnticked() {
    QFETCH(QString, window);
    QFETCH(QString, stored);
    auto* editor = qobject_cast<ArchiveEditor*>(WindowSet::find(window));
    QVERIFY(editor);
    ShowActive(editor);
    const QList<QCheckBox*> boxes = flagBoxes(editor);
    // At least four boxes are required, so an editor whose flag boxes are not found cannot pass by
    // checking nothing.
    QVERIFY(boxes.size() >= 4);
    // Every box starts ticked, so a load that merely left a box as it was would fail the check
    // below.
    for (QCheckBox* box : boxes) box->setChecked(true);

    Record record(editor->layout());
    for (const PlacedField& f : editor->layout().fields())
      record.setText(f.name, f.kind == FieldKind::Flag ? stored : QStringLiteral("x"));
    editor->loadRecord(record, 1);
    for (QCheckBox* box : boxes) QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));

    QTest::mouseClick(editor->control<QPushButton>("cmdSalva"), Qt::LeftButton);
    QFile file(editor->archivePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Record saved(editor->layout(), file.readAll());
    // The archive must be exactly one record long, the size the layout gives.
    QCOMPARE(file.size(), qint64(editor->layout().size()));
    for (const PlacedField& f : editor->layout().fields())
      if (f.kind == FieldKind::Flag) QCOMPARE(saved.text(f.name), NoText());
  }

  // The client pick into a plant editor's responsible party follows the same reading.
  void pickedClientFlagsLoadUnticked() {
    auto* editor = qobject_cast<ArchiveEditor*>(WindowSet::find("frmTipo1"));
    const QStringList titles{"chkProprietario", "chkOccupante", "chkAmministratore", "chkTerzo"};
    // All four start ticked; only Terzo, set as a flag, may stay ticked after the pick, while
    // Proprietario holds an unrecognised text and the other two hold nothing.
    for (const QString& name : titles) editor->control<QCheckBox>(name)->setChecked(true);
    Record client(RecordLayout::of(kClientRecord));
    client.setText("Cognome", "Rossi");
    client.setText("Proprietario", "SI");
    client.setFlag("Terzo", true);
    ClientPickFill("tipo1", client, 1);
    QCOMPARE(editor->control<QCheckBox>("chkProprietario")->isChecked(), false);
    QCOMPARE(editor->control<QCheckBox>("chkOccupante")->isChecked(), false);
    QCOMPARE(editor->control<QCheckBox>("chkAmministratore")->isChecked(), false);
    QCOMPARE(editor->control<QCheckBox>("chkTerzo")->isChecked(), true);
  }
};

VELONTRA_TEST(LoadedCardFlags)
#include "tst_LoadedCardFlags.moc"
