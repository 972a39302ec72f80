/*
 * Drives one report editor at a time through its New, Save and move commands and checks what each
 * leaves: the position label, the card's texts, the message shown and the archive's bytes. Each
 * test gets a fresh environment with the windows made and the clock fixed. open() must come first,
 * because it sets both the window and the file format that every helper and size check below
 * relies on. An archive is a run of fixed-size records, so a record's place in the file is always
 * its position times the format's size.
 */
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include "common/FileFaults.h"
#include "tests/reports/ReportFixtures.h"
#include "tests/support/TestMain.h"

namespace {
// Shown by Save when the report number is empty or only blanks; it is checked before the date and
// the surname.
const QString kNoNumber = QString::fromUtf8(
    "Attenzione: per salvare la scheda è necessario indicare il numero del Rapporto di Controllo.");
// Shown by Save when the number is given but the date is empty or only blanks.
const QString kNoDate =
    QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la data del controllo.");
// Shown for a date that does not exist or is not written with slashes; the odd "\n\r\n\r" breaks
// are part of the expected text and are compared as they stand.
const QString kBadDate = QString::fromUtf8(
    "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
    "valida nel formato gg/mm/anno.");
// Message kind meaning that no message is expected; checkMessage then requires the message list to
// be empty.
constexpr int kNone = -1;
}  // namespace

// New, Save and the four moves of the report editor: positions, messages and their kinds,
// numbering, and what a failed archive leaves behind.
class ReportCommands : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  // The editor window that open() showed; null until then.
  QWidget* w = nullptr;
  // Format of the opened type; archive(), storedNumber() and the size checks use its record size.
  const ReportFileFormat* f = nullptr;

  // Sets the format before opening, so helpers see the same type as the window; the default is the
  // first type.
  void open(const QString& marker = "AllegatoII") {
    f = &ReportFormat(marker);
    w = OpenReport(*env, marker);
  }
  // The record number shown on the card; empty while the card is new.
  QString position() { return TextOf(Control(w, "lblPosizione")); }
  QString text(const QString& name) { return TextOf(Control(w, name)); }
  void set(const QString& name, const QString& value) { SetTextOf(Control(w, name), value); }
  void click(const QString& name) { ClickCommand(w, name); }
  // An archive of records numbered R1, R2...
  QByteArray archive(int records) {
    // Replaces the type's archive with `records` whole records; with 0 it writes an empty archive
    // rather than none.
    QByteArray all;
    for (int i = 1; i <= records; ++i)
      all += ReportRecordBytes(*f, {{"txtNumRapporto", "R" + QString::number(i)}, {"txtData", "01/02/2014"},
                                    {"txtCognomeResp", "Rossi"}});
    // The returned bytes let a test check later that a command left the file untouched.
    env->writeFile(ArchiveName(*f), all);
    return all;
  }
  QString storedNumber(const QByteArray& file, int position) {
    // Position is 1-based: with a 2627-byte record, position 3 starts at byte 5254 and takes the
    // next 2627 bytes.
    const QByteArray r = file.mid((position - 1) * f->size, f->size);
    // The record's first byte holds the length of the number stored after it, so "R2" is read as
    // length 2 and then the two characters.
    return QString::fromLatin1(r.mid(1, r[0]));
  }
  // Fills the three fields that Save checks, so that Save gets past its checks and reaches the
  // archive.
  void fillCard(const QString& number) {
    set("txtNumRapporto", number);
    set("txtData", "15/03/2014");
    set("txtCognomeResp", "Rossi");
  }
  // True when the panel and the tab of section `section` (0 is A, up to F) are the only ones
  // visible among the six.
  bool onlySectionShown(int section) {
    for (int i = 0; i < 6; ++i) {
      const QString letter(QChar(u'A' + i));
      if (Control(w, "panSezione" + letter)->isVisible() != (i == section)) return false;
      if (Control(w, "tmpSezione" + letter)->isVisible() != (i == section)) return false;
    }
    return true;
  }
  // With kNone, fails on any message and prints the last text; otherwise exactly one message of
  // the given kind and text.
  void checkMessage(int kind, const QString& message) {
    if (kind == kNone) {
      QVERIFY2(env->ui.messages.isEmpty(), qPrintable(env->ui.lastText()));
      return;
    }
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(int(env->ui.lastKind()), kind);
    QCOMPARE(env->ui.lastText(), message);
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    // New proposes this day as the report date, so tests expect 05/03/2014.
    env->ui.clock = QDateTime(QDate(2014, 3, 5), QTime(10, 0));
  }
  void cleanup() { env.reset(); }

  // Where each command leaves the card: the record it loads (0: none; for Save, the record it
  // writes), the position shown after it, its message.
  void theSummaryOfPositions_data() {
    // shown is the position set before the command; records is the archive's size; record is the
    // record loaded (0 for none) or written; kind is kNone when no message is expected.
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    const int info = int(MessageKind::Information);
    // Every row is repeated for each report type.
    for (const QString& m : ReportMarkers()) {
      TypeRow(m, "first") << "cmdPrimo" << "2" << 3 << 1 << "1" << kNone << "";
      TypeRow(m, "first on a new card") << "cmdPrimo" << "" << 3 << 1 << "1" << kNone << "";
      TypeRow(m, "last") << "cmdUltimo" << "1" << 3 << 3 << "3" << kNone << "";
      // Previous on the first record loads nothing and says nothing.
      TypeRow(m, "previous on record 1") << "cmdIndietro" << "1" << 3 << 0 << "1" << kNone << "";
      TypeRow(m, "previous on a new card") << "cmdIndietro" << "" << 3 << 1 << "1" << kNone << "";
      TypeRow(m, "previous on record 2") << "cmdIndietro" << "2" << 3 << 1 << "1" << kNone << "";
      // Blanks around the shown position are ignored: " 3 " goes back to record 2.
      TypeRow(m, "previous on record 3") << "cmdIndietro" << " 3 " << 3 << 2 << "2" << kNone << "";
      TypeRow(m, "next on a new card") << "cmdAvanti" << "" << 3 << 1 << "1" << kNone << "";
      TypeRow(m, "next on record 2") << "cmdAvanti" << "2" << 3 << 3 << "3" << kNone << "";
      TypeRow(m, "next on the last") << "cmdAvanti" << "3" << 3 << 0 << "3" << kNone << "";
      // Next from a position past the end loads nothing and keeps that position.
      TypeRow(m, "next past the last") << "cmdAvanti" << "5" << 3 << 0 << "5" << kNone << "";
      TypeRow(m, "first, empty archive") << "cmdPrimo" << "2" << 0 << 0 << "2" << info << kEmpty;
      TypeRow(m, "last, empty archive") << "cmdUltimo" << "2" << 0 << 0 << "2" << info << kEmpty;
      TypeRow(m, "previous, empty archive") << "cmdIndietro" << "2" << 0 << 0 << "2" << info << kEmpty;
      // From record 1 an empty archive brings no message, unlike Previous from record 2.
      TypeRow(m, "previous on record 1, empty archive") << "cmdIndietro" << "1" << 0 << 0 << "1" << kNone << "";
      // Unlike First, Last and Previous, Next on an empty archive clears the position.
      TypeRow(m, "next, empty archive") << "cmdAvanti" << "2" << 0 << 0 << "" << info << kEmpty;
      TypeRow(m, "next on a new card, empty archive") << "cmdAvanti" << "" << 0 << 0 << "" << info << kEmpty;
      TypeRow(m, "save a new card") << "cmdSalva" << "" << 3 << 4 << "4" << info << kInserted;
      TypeRow(m, "save a new card, empty archive") << "cmdSalva" << "" << 0 << 1 << "1" << info << kInserted;
      TypeRow(m, "save record 2") << "cmdSalva" << "2" << 3 << 2 << "2" << info << kChanged;
      // A shown position just past the end is written there as a change, and the file grows by one
      // record.
      TypeRow(m, "save just past the end") << "cmdSalva" << "4" << 3 << 4 << "4" << info << kChanged;
      // Saving further past the end is refused with a warning, so no gap opens in the file.
      TypeRow(m, "save beyond the end") << "cmdSalva" << "5" << 3 << 0 << "5" << int(MessageKind::Warning)
                                        << kAccess;
    }
  }
  void theSummaryOfPositions() {
    QFETCH(QString, marker);
    QFETCH(QString, command);
    QFETCH(QString, shown);
    QFETCH(int, records);
    QFETCH(int, record);
    QFETCH(QString, after);
    QFETCH(int, kind);
    QFETCH(QString, message);
    open(marker);
    const QByteArray before = archive(records);
    set("lblPosizione", shown);
    // The number "card" tells the typed card apart from the stored numbers R1, R2 and so on.
    fillCard("card");
    click(command);
    checkMessage(kind, message);
    QCOMPARE(position(), after);
    const QByteArray file = env->readFile(ArchiveName(*f));
    if (command != "cmdSalva") {
      // A move that loads record n shows R<n>; when it loads nothing the typed card stays.
      QCOMPARE(text("txtNumRapporto"), record ? "R" + QString::number(record) : QString("card"));
      QCOMPARE(file, before);
    } else if (record == 0) {
      QCOMPARE(file, before);  // nothing written: no gap in the file
    } else {
      // For example, 3 records saved at position 4 leave 4 records; saved at 2, the file keeps its
      // 3.
      QCOMPARE(file.size(), qMax(records, record) * f->size);
      QCOMPARE(storedNumber(file, record), QString("card"));
      for (int i = 1; i <= records; ++i)
        if (i != record) QCOMPARE(storedNumber(file, i), "R" + QString::number(i));
    }
    // Every command, whether it loads, saves or fails, ends on section A.
    QVERIFY(onlySectionShown(0));
  }

  // A folder where the year's archive should be: each command reports the access text, Save and
  // First as a warning, the others as an error; card and position stay as they were.
  void aFolderInPlaceOfTheArchive_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kind");
    const int error = int(MessageKind::Error), warning = int(MessageKind::Warning);
    QTest::newRow("new") << "cmdNuovo" << "3" << error;
    QTest::newRow("save") << "cmdSalva" << "3" << warning;
    QTest::newRow("save a new card") << "cmdSalva" << "" << warning;
    QTest::newRow("first") << "cmdPrimo" << "3" << warning;
    QTest::newRow("previous") << "cmdIndietro" << "3" << error;
    QTest::newRow("previous on record 1") << "cmdIndietro" << "1" << error;
    QTest::newRow("next") << "cmdAvanti" << "3" << error;
    QTest::newRow("next on a new card") << "cmdAvanti" << "" << error;  // no "0" is left behind
    QTest::newRow("last") << "cmdUltimo" << "3" << error;
  }
  void aFolderInPlaceOfTheArchive() {
    QFETCH(QString, command);
    QFETCH(QString, shown);
    QFETCH(int, kind);
    open();
    // A folder with the archive's name makes every open of the archive fail.
    QVERIFY(QDir(env->dir.path()).mkdir(ArchiveName(*f)));
    set("lblPosizione", shown);
    fillCard("card");
    set("txtCatasto", "kept");
    click(command);
    checkMessage(kind, kAccess);
    QCOMPARE(position(), shown);
    QCOMPARE(text("txtNumRapporto"), QString("card"));
    QCOMPARE(text("txtCatasto"), QString("kept"));
    // No command removes or replaces the folder.
    QVERIFY(QFileInfo(env->path(ArchiveName(*f))).isDir());
  }

  // Next on a new card fails on a folder and leaves the card new: once the archive can be made,
  // Save appends.
  void aNewCardStaysNewAfterAFailedMove() {
    open();
    QVERIFY(QDir(env->dir.path()).mkdir(ArchiveName(*f)));
    fillCard("card");
    click("cmdAvanti");
    checkMessage(int(MessageKind::Error), kAccess);
    // The failed Next keeps the position empty, so the card is still new.
    QCOMPARE(position(), QString());
    // Once the folder is gone Save can make the archive; it appends the card as record 1, one
    // record long.
    QVERIFY(QDir(env->dir.path()).rmdir(ArchiveName(*f)));
    click("cmdSalva");
    QCOMPARE(env->ui.lastText(), kInserted);
    QCOMPARE(position(), QString("1"));
    QCOMPARE(env->readFile(ArchiveName(*f)).size(), f->size);
  }

  // A partial record after the last is no record: New counts whole ones, and Save writes over
  // the partial tail.
  void aPartialTailIsNoRecord() {
    open();
    const QByteArray two = archive(2);
    // Two whole records followed by 100 stray bytes, fewer than a record.
    env->writeFile(ArchiveName(*f), two + QByteArray(100, 'x'));
    click("cmdNuovo");
    // No configuration means a start of 1; 1 plus the 2 whole records gives 3, and the stray bytes
    // are not counted.
    QCOMPARE(text("txtNumRapporto"), QString("3"));
    set("txtCognomeResp", "Rossi");
    click("cmdSalva");
    QCOMPARE(position(), QString("3"));
    const QByteArray file = env->readFile(ArchiveName(*f));
    // Record 3 is written over the stray tail, so the file ends exactly after it.
    QCOMPARE(file.size(), 3 * f->size);
    QCOMPARE(file.left(2 * f->size), two);
    QCOMPARE(storedNumber(file, 3), QString("3"));
  }

  // The archive shortened by another program under a shown record: Save writes nothing.
  void aRecordNoLongerInTheFileIsNotWritten() {
    open();
    archive(5);
    click("cmdUltimo");
    QCOMPARE(position(), QString("5"));
    // The archive shrinks to 2 records while the card still shows record 5.
    const QByteArray two = archive(2);
    click("cmdSalva");
    // Position 5 is now beyond the end: a warning, and the file keeps its 2 records.
    checkMessage(int(MessageKind::Warning), kAccess);
    QCOMPARE(env->readFile(ArchiveName(*f)), two);
    QCOMPARE(position(), QString("5"));
  }

  // A position that is not a plain decimal number is a failure, never a record.
  void aPositionThatIsNotANumberFails_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kind");
    // Letters, signs, a hexadecimal prefix and a value beyond the int range are all refused.
    for (const char* shown : {"abc", "-1", "+2", "0x2", "99999999999"}) {
      QTest::addRow("save %s", shown) << "cmdSalva" << shown << int(MessageKind::Warning);
      QTest::addRow("next %s", shown) << "cmdAvanti" << shown << int(MessageKind::Error);
    }
    // Zero is no record either; Previous from it fails.
    QTest::newRow("previous 0") << "cmdIndietro" << "0" << int(MessageKind::Error);
  }
  void aPositionThatIsNotANumberFails() {
    QFETCH(QString, command);
    QFETCH(QString, shown);
    QFETCH(int, kind);
    open();
    const QByteArray before = archive(3);
    set("lblPosizione", shown);
    fillCard("card");
    click(command);
    checkMessage(kind, kAccess);
    QCOMPARE(position(), shown);
    QCOMPARE(text("txtNumRapporto"), QString("card"));
    QCOMPARE(env->readFile(ArchiveName(*f)), before);
  }

  // A failed write or close is reported and never confirmed; the card stays new.
  void aFailedWriteIsNeverReportedAsSaved_data() {
    QTest::addColumn<int>("op");
    QTest::newRow("write") << int(FileOp::Write);
    QTest::newRow("close") << int(FileOp::Close);
  }
  void aFailedWriteIsNeverReportedAsSaved() {
    QFETCH(int, op);
    open();
    archive(1);
    // The chosen write or close of the archive fails; Save must warn and not report an insertion.
    FileFaults::fail(ArchiveName(*f), FileOp(op));
    fillCard("card");
    click("cmdSalva");
    checkMessage(int(MessageKind::Warning), kAccess);
    // The position stays empty: the failed insert did not make the card a stored record.
    QCOMPARE(position(), QString());
  }

  // Save's checks come in this order; the first that fails says so, shows section A, puts the
  // focus on its field and touches no file.
  void saveChecksBeforeTouchingTheArchive_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("nothing") << "" << "" << "" << kNoNumber << "txtNumRapporto";
    QTest::newRow("blank number") << " \t" << "15/03/2014" << "Rossi" << kNoNumber << "txtNumRapporto";
    // The surname is empty too, but the date fails first: the order is number, date, surname.
    QTest::newRow("no date") << "1" << "" << "" << kNoDate << "txtData";
    QTest::newRow("blank date") << "1" << "  " << "Rossi" << kNoDate << "txtData";
    QTest::newRow("no such day") << "1" << "31/02/2014" << "" << kBadDate << "txtData";
    QTest::newRow("dashes") << "1" << "15-03-2014" << "Rossi" << kBadDate << "txtData";
    // A date with blanks around it passes, and a surname of a single blank fails.
    QTest::newRow("no surname") << "1" << " 15/03/2014 " << " " << kNoSurname << "txtCognomeResp";
  }
  void saveChecksBeforeTouchingTheArchive() {
    QFETCH(QString, number);
    QFETCH(QString, date);
    QFETCH(QString, surname);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    open();
    // Starts on section E to show that a failed Save switches back to A.
    ClickCommand(w, "cmdSezioneE");
    set("txtNumRapporto", number);
    set("txtData", date);
    set("txtCognomeResp", surname);
    set("txtGruppo", "kept");
    click("cmdSalva");
    checkMessage(int(MessageKind::Warning), message);
    QVERIFY(onlySectionShown(0));
    QCOMPARE(w->focusWidget(), Control(w, focus));
    // No archive is created, not even an empty one.
    QVERIFY(!env->exists(ArchiveName(*f)));
    QCOMPARE(text("txtGruppo"), QString("kept"));
    // The date field keeps its text as typed, blanks included.
    QCOMPARE(text("txtData"), date);
  }

  // New proposes the start number plus the records stored and today's date, on an empty card.
  void newProposesTheNextNumber_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("number");
    const QList<ReportFileFormat>& formats = ReportFormats();
    for (qsizetype i = 0; i < formats.size(); ++i) {
      const ReportFileFormat& f = formats[i];
      const QByteArray own = "[" + f.numberingSection.toLatin1() + "]\r\n";
      // The start number of the next type in the list, which is not this type's.
      const QByteArray other = "[" + formats[(i + 1) % formats.size()].numberingSection.toLatin1() + "]\r\n";
      // records -1 means no archive file at all; 0 means an empty one.
      TypeRow(f.marker, "no configuration, no archive") << QByteArray() << -1 << "1";
      TypeRow(f.marker, "no configuration") << QByteArray() << 4 << "5";
      // The proposed number is the start plus the whole records stored: 100 + 3 gives 103.
      TypeRow(f.marker, "start 100") << own + "Inizio=100\r\n" << 3 << "103";
      TypeRow(f.marker, "start 120") << own + "Inizio=120\r\n" << 3 << "123";
      // A blank start counts as 1: 1 + 2 gives 3.
      TypeRow(f.marker, "blank start") << own + "Inizio=  \r\n" << 2 << "3";
      // Section and key are matched whatever their case and the value is read without its blanks,
      // so a start of 0 over no records proposes 0.
      TypeRow(f.marker, "start 0") << (own + "inizio= 0 \r\n").toLower() << 0 << "0";
      // Another type's section is ignored: the default start 1 plus 1 record gives 2.
      TypeRow(f.marker, "another type's start") << other + "Inizio=50\r\n" << 1 << "2";
      // 2147483644 + 3 reaches the largest int exactly and is still accepted.
      TypeRow(f.marker, "the largest number") << own + "Inizio=2147483644\r\n" << 3 << "2147483647";
    }
  }
  void newProposesTheNextNumber() {
    QFETCH(QString, marker);
    QFETCH(QByteArray, ini);
    QFETCH(int, records);
    QFETCH(QString, number);
    if (!ini.isEmpty()) env->writeFile("Velontra.ini", ini);
    open(marker);
    if (records >= 0) archive(records);
    set("lblPosizione", "2");
    set("txtCatasto", "old");
    click("cmdNuovo");
    checkMessage(kNone, "");
    QCOMPARE(text("txtNumRapporto"), number);
    QCOMPARE(text("txtData"), QString("05/03/2014"));
    QCOMPARE(position(), QString());
    QCOMPARE(text("txtCatasto"), QString());
    QCOMPARE(w->focusWidget(), Control(w, "txtNumRapporto"));
    QVERIFY(env->exists(ArchiveName(*f)));  // a missing archive is made, empty
    // New makes a missing archive but writes no record into it.
    QCOMPARE(env->readFile(ArchiveName(*f)).size(), qMax(records, 0) * f->size);
    // New twice proposes the same number: nothing was stored.
    click("cmdNuovo");
    QCOMPARE(text("txtNumRapporto"), number);
  }

  // Each type counts from its own start over its own archive: the chiller reports read neither
  // the heat-generator reports' start nor their archive.
  void eachTypeNumbersApart() {
    env->writeFile("Velontra.ini",
                   "[Numerazione Allegati II]\r\nInizio=500\r\n[Numerazione Allegati III]\r\nInizio=100\r\n");
    open("AllegatoII");
    archive(2);
    // After this open, f and w belong to the second type.
    open("AllegatoIII");
    archive(4);
    click("cmdNuovo");
    // Start 100 plus that type's 4 records; the other type's start of 500 and its 2 records play
    // no part.
    QCOMPARE(text("txtNumRapporto"), QString("104"));
    set("txtCognomeResp", "Rossi");
    click("cmdSalva");
    checkMessage(int(MessageKind::Information), kInserted);
    QCOMPARE(position(), QString("5"));
    // 2543 and 2627 are the record sizes of the second and the first type.
    QCOMPARE(env->readFile(ArchiveName(*f)).size(), 5 * 2543);
    QCOMPARE(storedNumber(env->readFile(ArchiveName(*f)), 5), QString("104"));
    QCOMPARE(env->readFile(ArchiveName(ReportFormat("AllegatoII"))).size(), 2 * 2627);
  }

  // A start number that is not a whole number of the integer range (or that overflows with the
  // records) fails New after the card was emptied: no number, no date.
  void aStartThatIsNotANumberFailsNew_data() {
    QTest::addColumn<QString>("start");
    QTest::newRow("letters") << "abc";
    QTest::newRow("too many digits") << "99999999999";
    QTest::newRow("sign") << "-5";
    QTest::newRow("hexadecimal") << "0x10";
    // 2147483645 + 3 records goes past the largest int.
    QTest::newRow("overflows with the records") << "2147483645";
  }
  void aStartThatIsNotANumberFailsNew() {
    QFETCH(QString, start);
    env->writeFile("Velontra.ini", ("[Numerazione Allegati II]\r\nInizio=" + start + "\r\n").toLatin1());
    open();
    archive(3);
    set("lblPosizione", "2");
    fillCard("old");
    click("cmdNuovo");
    checkMessage(int(MessageKind::Error), kAccess);
    // The card is emptied before the start is read, so the failure leaves it blank.
    QCOMPARE(text("txtNumRapporto"), QString());
    QCOMPARE(text("txtData"), QString());
    QCOMPARE(text("txtCognomeResp"), QString());
    QCOMPARE(position(), QString());
    // The label shows the start just as the configuration file holds it.
    QCOMPARE(TextOf(Control(w, "lblInizio")), start);
  }

  // New on a loaded card empties every text and box but the maintainer firm, and shows A.
  void newKeepsOnlyTheMaintainerFirm_data() { AddReportTypes(); }
  void newKeepsOnlyTheMaintainerFirm() {
    QFETCH(QString, marker);
    open(marker);
    QList<QPair<QString, QString>> texts;
    // Each text gets two letters of its own name, for example "Ca" for txtCatasto, so a kept text
    // can be recognised.
    for (const QString& name : f->controls("txt")) texts.append({name, name.mid(3, 2)});
    texts.append({QStringLiteral("txtData"), QStringLiteral("01/02/2014")});
    // The record also ticks every box, so New has to untick all of them.
    env->writeFile(ArchiveName(*f), ReportRecordBytes(*f, texts, f->controls("chk")));
    click("cmdPrimo");
    // Shows section F so that New's return to A can be seen.
    ClickCommand(w, "cmdSezioneF");
    click("cmdNuovo");
    QVERIFY(onlySectionShown(0));
    int emptied = 0;
    for (const QString& name : f->controls("txt")) {
      if (std::find(std::begin(kMaintainerControls), std::end(kMaintainerControls), name) !=
          std::end(kMaintainerControls)) {
        QCOMPARE(text(name), name.mid(3, 2));
      } else if (name != "txtNumRapporto" && name != "txtData") {
        QVERIFY2(text(name).isEmpty(), qPrintable(name));
        ++emptied;
      }
    }
    // Number and date plus the six firm texts account for every other text, so each of the rest
    // must have been found empty.
    QCOMPARE(emptied + 2, f->controls("txt").size() - 6);
    for (const QString& box : f->controls("chk")) QVERIFY2(!Ticked(w, box), qPrintable(box));
    QCOMPARE(position(), QString());
  }
};

VELONTRA_TEST(ReportCommands)
#include "tst_ReportCommands.moc"
