#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/plants/PlantFixtures.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// The field of the format that holds byte `at`, to say where two records differ.
QString fieldAt(const PlantFileFormat& f, int at) {
  QString name = QStringLiteral("(before the first field)");
  for (const auto& [control, offset] : f.fields)
    if (offset <= at) name = control;
  return name;
}

void compareRecords(const PlantFileFormat& f, const QByteArray& actual, const QByteArray& expected) {
  QCOMPARE(actual.size(), expected.size());
  for (int i = 0; i < actual.size(); ++i)
    if (actual[i] != expected[i])
      QFAIL(qPrintable(QString("byte %1 differs, in %2").arg(i).arg(fieldAt(f, i))));
}

// A distinct text for each field, as long as `length`.
QString fill(const QString& control, int length) {
  QString t = control.mid(3);
  while (t.size() < length) t += QString::number(t.size() % 10);
  return t.left(length);
}
}  // namespace

// The four plant records on disk: every field at the offset and with the length the file format
// gives, the flags in record order, and what a load and a save change.
class PlantRecords : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  void aTypedCardIsStoredFieldByField_data() { AddPlantFamilies(); }
  void aTypedCardIsStoredFieldByField() {
    QFETCH(QString, marker);
    const PlantFileFormat& f = PlantFormat(marker);
    QWidget* w = PlantWindow(marker);
    ShowActive(w);
    QList<QPair<int, QByteArray>> expected;
    int flags = 0;
    for (qsizetype i = 0; i < f.fields.size(); ++i) {
      const auto& [name, at] = f.fields[i];
      const int end = i + 1 < f.fields.size() ? f.fields[i + 1].second : f.size;
      QWidget* c = Control(w, name);
      if (name.startsWith("chk")) {
        QCOMPARE(end - at, 3);
        // Alternate ticks in record order, so that two flags swapped on disk show.
        const bool ticked = flags++ % 2 == 0;
        qobject_cast<QCheckBox*>(c)->setChecked(ticked);
        expected.append({at, ticked ? QByteArray("S\xEC") : QByteArray("No")});
        continue;
      }
      const int capacity = end - at - 1;
      QString typed = fill(name, capacity), stored = typed;
      if (name == "txtNomeResp") typed = "  Nicol\u00f2 ", stored = "Nicol\u00f2";  // trimmed; ò is F2
      if (name == "txtRagioneResp") typed = stored = fill(name, capacity + 10);      // pasted, never left
      if (name == "txtIvaResp") typed = stored = "01234567890";
      SetTextOf(c, typed);
      expected.append({at, stored.left(capacity).toLatin1()});
    }
    // One field typed key by key, with blanks around it.
    Control(w, "txtCatasto")->setFocus();
    SetTextOf(Control(w, "txtCatasto"), QString());
    QTest::keyClicks(Control(w, "txtCatasto"), " CAT 9 ");
    expected[0].second = "CAT 9";

    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    QCOMPARE(TextOf(Control(w, "lblPosizione")), QString("1"));
    const QByteArray saved = env->readFile(f.file);
    compareRecords(f, saved, RecordBytes(f.size, expected));

    // Back from the file into a new card and saved again: nothing changes.
    ClickCommand(w, "cmdNuovo");
    ClickCommand(w, "cmdPrimo");
    QCOMPARE(TextOf(Control(w, "txtNomeResp")), QString::fromUtf8("Nicolò"));
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), QString("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    compareRecords(f, env->readFile(f.file), saved);
  }

  void aCardWithMakerAndSurnameOnly_data() { AddPlantFamilies(); }
  void aCardWithMakerAndSurnameOnly() {
    QFETCH(QString, marker);
    const PlantFileFormat& f = PlantFormat(marker);
    QWidget* w = PlantWindow(marker);
    ShowActive(w);
    SetTextOf(Control(w, "txtFabbricante"), "Riello");
    SetTextOf(Control(w, "txtCognomeResp"), "Rossi");
    ClickCommand(w, "cmdSalva");
    ClickCommand(w, "cmdNuovo");
    SetTextOf(Control(w, "txtFabbricante"), "Vaillant");
    SetTextOf(Control(w, "txtCognomeResp"), "Bianchi");
    ClickCommand(w, "cmdSalva");
    const QByteArray file = env->readFile(f.file);
    QCOMPARE(file.size(), 2 * f.size);
    compareRecords(f, file.left(f.size), PlantRecordBytes(f, {{"txtFabbricante", "Riello"}, {"txtCognomeResp", "Rossi"}}));
    // Loading it clears every box the card had ticked.
    for (QCheckBox* b : w->findChildren<QCheckBox*>()) b->setChecked(true);
    ClickCommand(w, "cmdPrimo");
    for (QCheckBox* b : w->findChildren<QCheckBox*>()) QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
  }

  // The supply flags of heat exchangers and cogenerators lie on disk in another order than their
  // boxes on the card.
  void supplyFlagsKeepTheirRecordOrder_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QList<int>>("others");
    QTest::newRow("steam") << "tipo3" << "chkVaporeAli" << 726 << QList<int>{723, 729, 732};
    QTest::newRow("superheated water") << "tipo3" << "chkSurriscaldaAli" << 729 << QList<int>{723, 726, 732};
    QTest::newRow("LPG") << "tipo4" << "chkGPL" << 730 << QList<int>{727, 733, 736};
    QTest::newRow("gas oil") << "tipo4" << "chkGasolio" << 733 << QList<int>{727, 730, 736};
  }
  void supplyFlagsKeepTheirRecordOrder() {
    QFETCH(QString, marker);
    QFETCH(QString, box);
    QFETCH(int, offset);
    QFETCH(QList<int>, others);
    const PlantFileFormat& f = PlantFormat(marker);
    QWidget* w = PlantWindow(marker);
    ShowActive(w);
    SetTextOf(Control(w, "txtFabbricante"), "Riello");
    SetTextOf(Control(w, "txtCognomeResp"), "Rossi");
    Control<QCheckBox>(w, box)->setChecked(true);
    ClickCommand(w, "cmdSalva");
    const QByteArray saved = env->readFile(f.file);
    QCOMPARE(saved.mid(offset, 3), QByteArray("\x02S\xEC"));
    for (int o : others) QCOMPARE(saved.mid(o, 3), QByteArray("\x02No"));
    // And back: only that box is ticked.
    ClickCommand(w, "cmdNuovo");
    ClickCommand(w, "cmdPrimo");
    for (QCheckBox* b : w->findChildren<QCheckBox*>()) QCOMPARE(b->isChecked(), b->objectName() == box);
  }

  // A record written by another program changes only as reading allows: texts trimmed, bytes
  // after a text zeroed, a length byte beyond its field clamped, and a flag that reads neither Sì
  // nor No loaded unticked and stored as No, whatever the card showed before.
  void aForeignRecordChangesOnlyByTheReadingRules() {
    const PlantFileFormat& f = PlantFormat("tipo1");
    QByteArray foreign = PlantRecordBytes(f, {{"txtCatasto", "  C-7  "}, {"txtFabbricante", "Riello"},
                                             {"txtCognomeResp", "Rossi"}, {"txtGruppo", "GT1"}},
                                          {"chkSingolo"});
    foreign.replace(1 + 7, 3, "ZZZ");                      // leftovers after the cadastre code
    foreign[314] = char(40);                               // a serial number "longer" than its field
    foreign.replace(315, 30, QByteArray(30, 'M'));
    foreign.replace(369, 3, QByteArray("\0\0\0", 3));      // Modulare: empty
    foreign.replace(372, 3, "\x02SI");                     // Tubo: capitals
    foreign.replace(814, 3, QByteArray("\0\0\0", 3));      // Terzo: empty
    env->writeFile(f.file, foreign);
    QWidget* w = PlantWindow("tipo1");
    ShowActive(w);
    Control<QCheckBox>(w, "chkModulare")->setChecked(true);
    Control<QCheckBox>(w, "chkTerzo")->setChecked(true);
    SetTextOf(Control(w, "txtDataInst"), "typed before");
    ClickCommand(w, "cmdPrimo");
    QCOMPARE(TextOf(Control(w, "txtCatasto")), QString("C-7"));
    QCOMPARE(TextOf(Control(w, "txtMatricola")), QString(30, u'M'));
    QCOMPARE(TextOf(Control(w, "txtDataInst")), QString());  // every text is overwritten
    QVERIFY(!Control<QCheckBox>(w, "chkModulare")->isChecked());
    QVERIFY(!Control<QCheckBox>(w, "chkTubo")->isChecked());
    QVERIFY(!Control<QCheckBox>(w, "chkTerzo")->isChecked());
    ClickCommand(w, "cmdSalva");
    compareRecords(f, env->readFile(f.file),
                   PlantRecordBytes(f, {{"txtCatasto", "C-7"}, {"txtFabbricante", "Riello"}, {"txtCognomeResp", "Rossi"},
                                        {"txtGruppo", "GT1"}, {"txtMatricola", QString(30, u'M')}},
                                    {"chkSingolo"}));
  }

  void aFileOfOddLengthShowsItsWholeRecordsOnly() {
    const PlantFileFormat& f = PlantFormat("tipo2");
    env->writeFile(f.file, PlantRecordBytes(f, {{"txtFabbricante", "Uno"}, {"txtCognomeResp", "A"}}) + "tail");
    QWidget* w = PlantWindow("tipo2");
    ShowActive(w);
    ClickCommand(w, "cmdUltimo");
    QCOMPARE(TextOf(Control(w, "lblPosizione")), QString("1"));
    ClickCommand(w, "cmdNuovo");
    SetTextOf(Control(w, "txtFabbricante"), "Due");
    SetTextOf(Control(w, "txtCognomeResp"), "B");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(TextOf(Control(w, "lblPosizione")), QString("2"));
    QCOMPARE(env->readFile(f.file).size(), 2 * f.size);  // the tail is overwritten
  }
};

VELONTRA_TEST(PlantRecords)
#include "tst_PlantRecords.moc"
