#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "common/ArchiveEditor.h"
#include "common/RecordLayout.h"
#include "tests/reports/ReportFixtures.h"
#include "tests/support/TestMain.h"

namespace {
// A record with a value of its own in every field, written byte by byte at the file format's
// offsets: each text as long as its field allows ("<offset>x..."; the date a real one, which Save
// asks for), the flags alternately Sì and No.
QByteArray DistinctRecord(const ReportFileFormat& f, QMap<QString, QString>& texts, QStringList& ticked) {
  QList<QPair<int, QByteArray>> bytes;
  bool tick = true;
  for (const auto& [name, at] : f.fields) {
    if (name.startsWith("chk")) {
      bytes.append({at, tick ? QByteArray("S\xEC") : QByteArray("No")});
      if (tick) ticked << name;
      tick = !tick;
      continue;
    }
    const QString text = name == "txtData" ? QStringLiteral("15/03/2014")
                                           : (QString::number(at) + QString(250, u'x')).left(f.capacity(name));
    texts[name] = text;
    bytes.append({at, text.toLatin1()});
  }
  return RecordBytes(f.size, bytes);
}
}  // namespace

// The report record byte for byte: the layout of every field, what Save writes into a new
// archive, and a record read and written back unchanged.
class ReportRecord : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  // Each field of the record is one control of the card, at the file format's offset, with the
  // capacity the next offset leaves it.
  void everyFieldHasItsPlace_data() { AddReportTypes(); }
  void everyFieldHasItsPlace() {
    QFETCH(QString, marker);
    const ReportFileFormat& f = ReportFormat(marker);
    const RecordLayout& layout = static_cast<ArchiveEditor*>(ReportWindow(marker))->layout();
    QCOMPARE(layout.size(), f.size);
    QCOMPARE(layout.fields().size(), f.fields.size());
    for (const auto& [name, at] : f.fields) {
      const PlacedField& field = layout.field(name.mid(3));
      QVERIFY2(field.offset == at, qPrintable(name));
      QVERIFY2(field.capacity == f.capacity(name), qPrintable(name));
      QCOMPARE(field.kind == FieldKind::Flag, name.startsWith("chk"));
    }
    // Every box and every text field of the card is a field of the record, and no other.
    QWidget* w = ReportWindow(marker);
    QStringList boxes;
    for (QCheckBox* b : w->findChildren<QCheckBox*>()) boxes << b->objectName();
    boxes.sort();
    QStringList flags = f.controls("chk");
    flags.sort();
    QCOMPARE(boxes, flags);
    for (const QString& text : f.controls("txt")) QVERIFY2(w->findChild<QWidget*>(text), qPrintable(text));
  }

  void theRecordCounts_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("texts");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("maintainer");
    QTest::newRow("AllegatoII") << "AllegatoII" << 55 << 82 << 655;
    QTest::newRow("AllegatoIV") << "AllegatoIV" << 51 << 61 << 643;
    QTest::newRow("AllegatoV") << "AllegatoV" << 56 << 60 << 643;
  }
  void theRecordCounts() {
    QFETCH(QString, marker);
    QFETCH(int, texts);
    QFETCH(int, flags);
    QFETCH(int, maintainer);
    const ReportFileFormat& f = ReportFormat(marker);
    QCOMPARE(f.controls("txt").size(), texts);
    QCOMPARE(f.controls("chk").size(), flags);
    QCOMPARE(static_cast<ArchiveEditor*>(ReportWindow(marker))->layout().blockOffset("MaintainerBlock"), maintainer);
  }

  // The chiller record: 54 texts and 55 flags, whose head is the heat-generator record's byte for
  // byte, and whose checks stand where the file puts them, not where the card shows them.
  void theChillerRecordKeepsTheHeadAndItsOwnOrder() {
    const ReportFileFormat& f = ReportFormat("AllegatoIII");
    QCOMPARE(f.controls("txt").size(), 54);
    QCOMPARE(f.controls("chk").size(), 55);
    const QList<QPair<QString, QString>> head{
        {"txtNumRapporto", "7"}, {"txtData", "15/03/2014"}, {"txtCognomeResp", "Rossi"}};
    for (const char* marker : {"AllegatoII", "AllegatoIII"}) {
      QWidget* w = OpenReport(*env, marker);
      for (const auto& [name, text] : head) SetTextOf(Control(w, name), text);
      if (QString(marker) == "AllegatoIII") {
        Control<QCheckBox>(w, "chkTrattamentoNR")->setChecked(true);
        Control<QCheckBox>(w, "chkLocaleNc")->setChecked(true);
      }
      ClickCommand(w, "cmdSalva");
      QCOMPARE(env->ui.lastText(), kInserted);
      w->close();
    }
    const QByteArray chiller = env->readFile(ArchiveName(f));
    QCOMPARE(chiller.size(), 2543);
    QCOMPARE(chiller, ReportRecordBytes(f, head, {"chkTrattamentoNR", "chkLocaleNc"}));
    for (const int at : {1190, 1363}) QVERIFY2(chiller.mid(at, 3) == QByteArray("\x02S\xEC", 3), qPrintable(QString::number(at)));
    for (const int at : {1109, 1357, 1360}) QVERIFY2(chiller.mid(at, 3) == QByteArray("\x02No", 3), qPrintable(QString::number(at)));
    const QByteArray generator = env->readFile(ArchiveName(ReportFormat("AllegatoII")));
    QCOMPARE(chiller.left(1109), generator.left(1109));
  }

  // The first Save of a year without configuration file: the number, the date, the surname
  // with a character Windows-1252 lacks, an observation one character too long; every other text
  // empty, every flag "No", every unused byte zero.
  void aFirstSaveWritesOneWholeRecord_data() { AddReportTypes(); }
  void aFirstSaveWritesOneWholeRecord() {
    QFETCH(QString, marker);
    QWidget* w = OpenReport(*env, marker);
    const ReportFileFormat& f = ReportFormat(marker);
    SetTextOf(Control(w, "txtNumRapporto"), "1");
    SetTextOf(Control(w, "txtData"), "15/03/2014");
    SetTextOf(Control(w, "txtCognomeResp"), QString::fromUtf8("Rossił"));
    const QString observation = QString(250, u'o') + u'X';
    SetTextOf(Control(w, "txtOsservazioni"), observation);
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Information);
    QCOMPARE(env->ui.lastText(), kInserted);
    QCOMPARE(TextOf(Control(w, "lblPosizione")), QString("1"));
    QVERIFY(!env->exists("Velontra.ini"));
    const QByteArray expected = ReportRecordBytes(
        f, {{"txtNumRapporto", "1"}, {"txtData", "15/03/2014"}, {"txtCognomeResp", "Rossi?"},
            {"txtOsservazioni", observation.left(250)}});
    QCOMPARE(env->readFile(ArchiveName(f)), expected);
    QCOMPARE(expected.count(QByteArray("\x02No", 3)), f.controls("chk").size());

    // Read back and saved again, the record stays as it was.
    ClickCommand(w, "cmdPrimo");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kChanged);
    QCOMPARE(env->readFile(ArchiveName(f)), expected);
  }

  // A record with a distinct value in every field loads each into its control and is written
  // back byte for byte.
  void everyFieldLoadsAndStoresInPlace_data() { AddReportTypes(); }
  void everyFieldLoadsAndStoresInPlace() {
    QFETCH(QString, marker);
    const ReportFileFormat& f = ReportFormat(marker);
    QMap<QString, QString> texts;
    QStringList ticked;
    const QByteArray record = DistinctRecord(f, texts, ticked);
    env->writeFile(ArchiveName(f), record);
    QWidget* w = OpenReport(*env, marker);
    ClickCommand(w, "cmdUltimo");
    for (const auto& [name, at] : f.fields) {
      if (name.startsWith("chk"))
        QVERIFY2(Ticked(w, name) == ticked.contains(name), qPrintable(name));
      else
        QVERIFY2(TextOf(Control(w, name)) == texts[name], qPrintable(name));
    }
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kChanged);
    QCOMPARE(env->readFile(ArchiveName(f)), record);
  }

  // Texts are stored trimmed and cut to their field; a three-letter province keeps two.
  void textsAreStoredTrimmedAndCut() {
    QWidget* w = OpenReport(*env, "AllegatoII");
    const ReportFileFormat& f = ReportFormat("AllegatoII");
    SetTextOf(Control(w, "txtNumRapporto"), "  7 ");
    SetTextOf(Control(w, "txtData"), " 1/3/2014 ");
    SetTextOf(Control(w, "txtCognomeResp"), "\tRossi");
    SetTextOf(Control(w, "txtProvImp"), "MIX");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->readFile(ArchiveName(f)),
             ReportRecordBytes(f, {{"txtNumRapporto", "7"}, {"txtData", "1/3/2014"}, {"txtCognomeResp", "Rossi"},
                                   {"txtProvImp", "MI"}}));
    QCOMPARE(TextOf(Control(w, "txtNumRapporto")), QString("  7 "));  // the card keeps what was typed
  }

  // Saving record 3 of 5 rewrites exactly its own bytes.
  void overwritingARecordChangesOnlyItsBytes() {
    const ReportFileFormat& f = ReportFormat("AllegatoII");
    QByteArray file;
    for (int i = 1; i <= 5; ++i)
      file += ReportRecordBytes(f, {{"txtNumRapporto", QString::number(i)}, {"txtData", "01/02/2014"},
                                    {"txtCognomeResp", "Rossi"}});
    env->writeFile(ArchiveName(f), file);
    QWidget* w = OpenReport(*env, "AllegatoII");
    ClickCommand(w, "cmdUltimo");
    ClickCommand(w, "cmdIndietro");
    ClickCommand(w, "cmdIndietro");
    QCOMPARE(TextOf(Control(w, "lblPosizione")), QString("3"));
    SetTextOf(Control(w, "txtTecnico"), "Bianchi");
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kChanged);
    const QByteArray after = env->readFile(ArchiveName(f));
    QCOMPARE(after.size(), 13135);
    QCOMPARE(after.left(5254), file.left(5254));
    QCOMPARE(after.mid(7881), file.mid(7881));
    QCOMPARE(after.mid(5254, 2627),
             ReportRecordBytes(f, {{"txtNumRapporto", "3"}, {"txtData", "01/02/2014"}, {"txtCognomeResp", "Rossi"},
                                   {"txtTecnico", "Bianchi"}}));
  }

  // A flag that reads neither Sì nor No (a damaged record) loads unticked: no tick passes from
  // the card shown before into the record loaded.
  void aDamagedFlagLoadsUnticked() {
    const ReportFileFormat& f = ReportFormat("AllegatoII");
    QByteArray record = ReportRecordBytes(f, {{"txtCognomeResp", "Rossi"}}, {"chkConformeSi"});
    record.replace(f.offset("chkConformeNo"), 3, QByteArray("\x02Nx", 3));
    record[f.offset("chkLocaleSi")] = char(0);
    env->writeFile(ArchiveName(f), record);
    QWidget* w = OpenReport(*env, "AllegatoII");
    for (const char* box : {"chkConformeSi", "chkConformeNo", "chkLocaleSi", "chkLocaleNo"})
      Control<QCheckBox>(w, box)->setChecked(true);
    ClickCommand(w, "cmdPrimo");
    QVERIFY(Ticked(w, "chkConformeSi"));
    QVERIFY(!Ticked(w, "chkConformeNo"));
    QVERIFY(!Ticked(w, "chkLocaleSi"));
    QVERIFY(!Ticked(w, "chkLocaleNo"));
  }
};

VELONTRA_TEST(ReportRecord)
#include "tst_ReportRecord.moc"
