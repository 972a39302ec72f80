/*
 * Tests the appointment card inside an opened year. Each test gets a fresh TestEnv with the
 * windows made, opens a year through the start panel, fills the card with SetCard and presses
 * commands with Click. It then checks the last message's kind and text, the position label, the
 * focused control and the bytes of the year's .sca file. That file is a run of 1263-byte records
 * of length-prefixed texts at fixed offsets, so expected records are built with the fixtures'
 * Appointment and Dated and compared whole.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "clients/ClientRecord.h"
#include "common/ArchiveEditor.h"
#include "common/Errors.h"
#include "common/FileFaults.h"
#include "common/RecordLayout.h"
#include "tests/schedule/ScheduleFixtures.h"
#include "tests/support/TestMain.h"

namespace {
// kAppended follows a Save of a card with no position, which adds it at the end; kOverwritten
// follows a Save of a card with a position, which is written in place.
const QString kAppended = QString::fromUtf8("La scheda corrente è stata salvata in archivio.");
const QString kOverwritten = QString::fromUtf8("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Tail shared by the refusals of a month or a date.
const QString kValidDate = QString::fromUtf8("Per poter salvare la scheda è necessario indicare una data valida.");
}  // namespace

// The appointment card: Apri, Save and its checks, the arrows, Duplicate, the client import.
class ScheduleEditor : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Positions count from 1, so position 2 is bytes 1263 to 2525; a position past the end gives a
  // short or empty array.
  QByteArray stored(int position) { return env->readFile("2014.sca").mid((position - 1) * kAppointmentSize, kAppointmentSize); }
  QString position() { return Card("lblPosizione"); }
  QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
  // Every field Save requires, making a valid day; the year comes from Apri, not from the card.
  void fillValidCard() {
    SetCard("txtGiorno", "05");
    SetCard("txtMese", "Marzo");
    SetCard("txtOreApp", "09");
    SetCard("txtMinutiApp", "30");
    SetCard("txtAvviso", "7");
    SetCard("txtCliente", "Rossi Mario");
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  void aSavedAppointmentByteForByte() {
    OpenYear("2014");
    fillValidCard();
    Click("cmdSalva");
    QCOMPARE(env->ui.lastKind(), MessageKind::Information);
    QCOMPARE(env->ui.lastText(), kAppended);
    QCOMPARE(position(), QString("1"));
    const QByteArray file = env->readFile("2014.sca");
    QCOMPARE(file.size(), kAppointmentSize);
    QCOMPARE(file, Appointment({{"Giorno", "05"}, {"Mese", "Marzo"}, {"Anno", "2014"}, {"Data", "05/03/2014"},
                                {"OreApp", "09"}, {"MinutiApp", "30"}, {"Ora", "09:30"}, {"Avviso", "7"},
                                {"Cliente", "Rossi Mario"}}));
    // The date Save composes sits at offset 19 after a length byte of 10.
    QCOMPARE(file.mid(19, 11), QByteArray("\x0A" "05/03/2014"));
    // The offsets of the texts the card left empty hold a length of zero.
    for (int empty : {97, 218, 269, 320, 371, 402, 653, 904, 955, 1006}) QCOMPARE(int(file[empty]), 0);
    QCOMPARE(file.mid(1257), QByteArray("\x02No\x02No"));

    auto* box = frmScadenzario->control<QCheckBox>("chkConfermato");
    // The click lands six pixels in at mid height, on the box itself, so the tick arrives through
    // the mouse.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    // With position 1, Save rewrites that record in place: the file stays one record and only
    // Confermato changes, to the bytes of Sì in cp1252.
    Click("cmdSalva");
    QCOMPARE(env->ui.lastText(), kOverwritten);
    QCOMPARE(position(), QString("1"));
    const QByteArray again = env->readFile("2014.sca");
    QCOMPARE(again.size(), kAppointmentSize);
    QCOMPARE(again.mid(1257, 3), QByteArray("\x02S\xEC"));
    QCOMPARE(again.left(1257), file.left(1257));
  }

  // Each check in its turn: the card is completed one step after each warning. The texts of
  // one character come from code, as from a record, into fields the focus is not in; Save
  // checks them as they stand.
  void saveWarnsInOrderWithTheFocus() {
    OpenYear("2014");
    // An opened card holds 00 in both time fields, so they are blanked for the hour and minute
    // checks to be reached.
    SetCard("txtOreApp", "");
    SetCard("txtMinutiApp", "");
    const struct {
      const char* fill;  // control=value set before pressing Save
      const char* message;
      const char* focus;
    } steps[] = {
        {"", "il giorno della scadenza.", "txtGiorno"},
        {"txtGiorno=5", "il giorno della scadenza usando due cifre.", "txtGiorno"},
        {"txtGiorno=05", "il mese della scadenza.", "txtMese"},
        {"txtMese=Marzo", "l'ora dell'appuntamento.", "txtOreApp"},
        {"txtOreApp=9", "i minuti dell'ora dell'appuntamento.", "txtMinutiApp"},
        {"txtMinutiApp=3", "l'ora dell'appuntamento usando due cifre.", "txtOreApp"},
        {"txtOreApp=09", "i minuti dell'ora dell'appuntamento usando due cifre.", "txtMinutiApp"},
        {"txtMinutiApp=30", "i giorni di preavviso.", "txtAvviso"},
        {"txtAvviso=0", "il nome del Cliente.", "txtCliente"},
    };
    // Focus goes to txtNote before each Save, so the focus check proves Save moved it to the field
    // at fault. The order shows both time fields are checked for emptiness before either is
    // checked for digits: with hours 9 and minutes empty, the minutes are reported first.
    for (const auto& step : steps) {
      const QString fill = QString::fromUtf8(step.fill);
      frmScadenzario->control("txtNote")->setFocus();
      if (!fill.isEmpty()) SetCard(fill.section('=', 0, 0), fill.section('=', 1));
      Click("cmdSalva");
      QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
      QCOMPARE(env->ui.lastText(),
               QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ") + QString::fromUtf8(step.message));
      QCOMPARE(focused(), QString(step.focus));
      // No refusal makes or writes the archive.
      QVERIFY(!env->exists("2014.sca"));
    }
    QCOMPARE(env->ui.messages.size(), 9);
    SetCard("txtCliente", "Rossi");
    Click("cmdSalva");
    QCOMPARE(env->ui.lastText(), kAppended);
    // A notice of 0 passes; only an empty notice is refused.
    QCOMPARE(stored(1).mid(42, 2), QByteArray("\x01" "0"));  // no notice at all is a notice
  }

  // The month is matched regardless of case and outer blanks, but it is stored trimmed as written,
  // and a shortened month is refused with a warning on txtMese. A day and month that make no date
  // are refused as a plain message with the focus on txtGiorno. These include a 29 February
  // outside a leap year, and a day of letters that passes the two-character check.
  void theMonthAndTheDate_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("data");     // stored; empty: refused
    QTest::addColumn<QString>("message");  // the refusal
    QTest::addColumn<QString>("focus");
    const QString monthWarning = "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r" + kValidDate;
    QTest::newRow("capitals from code") << "2014" << "05" << "MARZO" << "05/03/2014" << "" << "";
    QTest::newRow("small letters and a blank") << "2014" << "05" << "marzo " << "05/03/2014" << "" << "";
    QTest::newRow("december") << "2014" << "31" << "Dicembre" << "31/12/2014" << "" << "";
    QTest::newRow("a month cut short") << "2014" << "05" << "Marz" << "" << monthWarning << "txtMese";
    QTest::newRow("31 April") << "2014" << "31" << "Aprile" << ""
                              << "Attenzione: la data 31/04/2014 non esiste.\n\r\n\r" + kValidDate << "txtGiorno";
    QTest::newRow("29 February 2014") << "2014" << "29" << "Febbraio" << ""
                                      << "Attenzione: la data 29/02/2014 non esiste.\n\r\n\r" + kValidDate << "txtGiorno";
    QTest::newRow("29 February 2016") << "2016" << "29" << "Febbraio" << "29/02/2016" << "" << "";
    QTest::newRow("a day that is no number") << "2014" << "ab" << "Marzo" << ""
                                             << "Attenzione: la data ab/03/2014 non esiste.\n\r\n\r" + kValidDate << "txtGiorno";
  }
  void theMonthAndTheDate() {
    QFETCH(QString, year);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, data);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    OpenYear(year);
    fillValidCard();
    SetCard("txtGiorno", day);
    SetCard("txtMese", month);
    Click("cmdSalva");
    const QString file = year + ".sca";
    if (data.isEmpty()) {
      QCOMPARE(env->ui.lastText(), message);
      QCOMPARE(env->ui.lastKind(), focus == "txtMese" ? MessageKind::Warning : MessageKind::Plain);
      QCOMPARE(focused(), focus);
      QVERIFY(!env->exists(file));
      // A refused card keeps no position.
      QCOMPARE(position(), QString());
      return;
    }
    QCOMPARE(env->ui.lastText(), kAppended);
    const QByteArray r = env->readFile(file);
    // r[19] is the date's length byte, so exactly the stored date text is compared.
    QCOMPARE(r.mid(20, r[19]), data.toLatin1());
    QCOMPARE(r.mid(4, r[3]), Cp1252Bytes(month.trimmed()));  // the month as written
    QCOMPARE(Card("lblData"), data);
    QCOMPARE(Card("lblOra"), QString("09:30"));
  }

  // Apri takes only four digits. Letters and blanks go in by paste, and the check that the field
  // holds exactly what was put in makes sure the refusal comes from Apri. The refusal keeps the
  // start panel, puts the focus back on the year and names no file.
  void apriNeedsFourDigits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("three digits") << "201" << false;
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("a pasted letter") << "20a4" << true;
    QTest::newRow("pasted blanks") << " 201" << true;
  }
  void apriNeedsFourDigits() {
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    ShowActive(frmScadenzario);
    auto* year = frmScadenzario->control<QLineEdit>("txtAnno");
    year->clear();
    if (pasted) {
      QApplication::clipboard()->setText(typed);
      year->paste();
    } else {
      year->setFocus();
      QTest::keyClicks(year, typed);
    }
    QCOMPARE(year->text(), typed);
    Click("btnApri");
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), QString("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    QCOMPARE(focused(), QString("txtAnno"));
    QVERIFY(frmScadenzario->control("panAvvio")->isVisible());
    QCOMPARE(Card("lblFile"), QString());
  }

  // Four zeros open too: Apri checks the digits, not the value of the year.
  void apriOpensTheYearWithoutMakingItsFile_data() {
    QTest::addColumn<QString>("year");
    QTest::newRow("2014") << "2014";
    QTest::newRow("0000") << "0000";
  }
  void apriOpensTheYearWithoutMakingItsFile() {
    QFETCH(QString, year);
    env->ui.clock = QDateTime(QDate(2014, 3, 15), QTime(9, 0));
    ShowActive(frmScadenzario);
    // Files are listed before the year is opened, so the later comparison shows Apri adds none.
    const QStringList before = QDir(env->dir.path()).entryList(QDir::Files);
    SetCard("txtGiorno", "07");
    // Day and position are set beforehand so the assertions show that Apri clears both.
    SetCard("lblPosizione", "4");
    OpenYear(year);
    QCOMPARE(frmScadenzario->windowTitle(), " Velontra Pro - Scadenzario Manutenzioni anno " + year);
    QVERIFY(!frmScadenzario->control("panAvvio")->isVisible());
    QVERIFY(frmScadenzario->control("panContainer")->isVisible());
    QCOMPARE(Card("lblFile"), env->path(year + ".sca"));
    QCOMPARE(Card("lblAnno"), year);
    QCOMPARE(Card("txtGiorno"), QString());
    QCOMPARE(Card("txtOreApp"), QString("00"));
    QCOMPARE(position(), QString());
    QCOMPARE(focused(), QString("txtGiorno"));
    QCOMPARE(QDir(env->dir.path()).entryList(QDir::Files), before);  // only the notice check's own archive
    QCOMPARE(env->exists(year + ".sca"), year == "2014");
  }

  // With an empty archive every move reports kEmpty but one: previous from position 1 does nothing
  // and says nothing. First leaves no position, last keeps its position, and next empties it. With
  // three records, next or previous from a card without a position both load record 1, and a move
  // past either end keeps the card. The client keep marks a card left as it was.
  void navigation_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("client");  // on the card after
    QTest::addColumn<QString>("message");
    QTest::newRow("first, empty") << 0 << "" << "cmdPrimo" << "" << "keep" << kEmpty;
    QTest::newRow("last, empty") << 0 << "2" << "cmdUltimo" << "2" << "keep" << kEmpty;
    QTest::newRow("next, empty, empties the position") << 0 << "2" << "cmdAvanti" << "" << "keep" << kEmpty;
    QTest::newRow("previous on 1, empty: nothing") << 0 << "1" << "cmdIndietro" << "1" << "keep" << "";
    QTest::newRow("previous, empty") << 0 << "" << "cmdIndietro" << "" << "keep" << kEmpty;
    QTest::newRow("next from a new card") << 3 << "" << "cmdAvanti" << "1" << "C1" << "";
    QTest::newRow("previous from a new card") << 3 << "" << "cmdIndietro" << "1" << "C1" << "";
    QTest::newRow("first") << 3 << "2" << "cmdPrimo" << "1" << "C1" << "";
    QTest::newRow("last") << 3 << "1" << "cmdUltimo" << "3" << "C3" << "";
    QTest::newRow("next") << 3 << "1" << "cmdAvanti" << "2" << "C2" << "";
    QTest::newRow("next on the last: nothing") << 3 << "3" << "cmdAvanti" << "3" << "keep" << "";
    QTest::newRow("previous") << 3 << "3" << "cmdIndietro" << "2" << "C2" << "";
    QTest::newRow("previous on the first: nothing") << 3 << "1" << "cmdIndietro" << "1" << "keep" << "";
  }
  void navigation() {
    QFETCH(int, records);
    QFETCH(QString, from);
    QFETCH(QString, command);
    QFETCH(QString, to);
    QFETCH(QString, client);
    QFETCH(QString, message);
    QByteArray all;
    // Record n is dated day 0n of March with client Cn, so the card shows which record was loaded.
    for (int i = 1; i <= records; ++i) all += Dated("0" + QString::number(i), "03", "09:30", "1", "C" + QString::number(i));
    env->writeFile("2014.sca", all);
    OpenYear("2014");
    SetCard("txtCliente", "keep");
    SetCard("lblPosizione", from);
    // Messages from opening are dropped, so an expected empty text means the command showed none.
    env->ui.messages.clear();
    Click(command.toLatin1().constData());
    QCOMPARE(position(), to);
    QCOMPARE(Card("txtCliente"), client);
    QCOMPARE(env->ui.lastText(), message);
    if (client != "keep") {
      QCOMPARE(Card("lblAnno"), QString("2014"));
      QCOMPARE(Card("lblData"), QString("0" + to + "/03/2014"));
      QCOMPARE(Card("txtGiorno"), QString("0" + to));
      QCOMPARE(Card("txtMese"), QString("Marzo"));
    }
  }

  void duplicateCopiesAllButTheDateAndTime() {
    const QByteArray first = Dated("05", "03", "09:30", "7", "Rossi Mario",
                                   {{"Intervento", "Pulizia caldaia"}, {"Confermato", Si()}, {"Fascia", "mattina"}});
    env->writeFile("2014.sca", first);
    OpenYear("2014");
    // Just opened, the card has no position, so Duplicate refuses.
    Click("cmdDuplica");
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                                   "che questa è stata inserita in archivio."));
    Click("cmdPrimo");
    // From record 1, Duplicate clears the day, month and position and sets the time to 00. It
    // keeps every other field and the tick, and puts the focus on the day.
    Click("cmdDuplica");
    QCOMPARE(env->ui.lastKind(), MessageKind::Information);
    QCOMPARE(env->ui.lastText(), QString("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                         "Al termine premere Salva per inserire la scheda in archivio."));
    QCOMPARE(position(), QString());
    QCOMPARE(Card("txtGiorno"), QString());
    QCOMPARE(Card("txtMese"), QString());
    QCOMPARE(Card("txtOreApp"), QString("00"));
    QCOMPARE(Card("txtMinutiApp"), QString("00"));
    QCOMPARE(Card("txtCliente"), QString("Rossi Mario"));
    QCOMPARE(Card("txtAvviso"), QString("7"));
    QVERIFY(frmScadenzario->control<QCheckBox>("chkConfermato")->isChecked());
    QCOMPARE(focused(), QString("txtGiorno"));
    SetCard("txtGiorno", "12");
    SetCard("txtMese", "Aprile");
    SetCard("txtOreApp", "10");
    SetCard("txtMinutiApp", "15");
    // Save appends at position 2 and leaves record 1 alone. Record 2 matches Dated with the new
    // day, month and time, so Mese, Data and Ora are composed again from the card.
    Click("cmdSalva");
    QCOMPARE(env->ui.lastText(), kAppended);
    QCOMPARE(position(), QString("2"));
    QCOMPARE(stored(1), first);
    QCOMPARE(stored(2), Dated("12", "04", "10:15", "7", "Rossi Mario",
                              {{"Intervento", "Pulizia caldaia"}, {"Confermato", Si()}, {"Fascia", "mattina"}}));
  }

  // A tick never passes from the card shown before into a record that does not hold it.
  void aFlagThatIsNeitherSiNorNoLoadsUnticked() {
    // A lowercase si and an empty flag both load unticked, clearing the ticks set by hand before
    // cmdPrimo.
    env->writeFile("2014.sca", Dated("05", "03", "09:30", "1", "Rossi", {{"Confermato", "si"}, {"Ricontatta", ""}}));
    OpenYear("2014");
    frmScadenzario->control<QCheckBox>("chkConfermato")->setChecked(true);
    frmScadenzario->control<QCheckBox>("chkRicontatta")->setChecked(true);
    Click("cmdPrimo");
    QVERIFY(!frmScadenzario->control<QCheckBox>("chkConfermato")->isChecked());
    QVERIFY(!frmScadenzario->control<QCheckBox>("chkRicontatta")->isChecked());
  }

  void aFailingArchiveForEveryCommand_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("positionAfter");
    QTest::newRow("save") << "cmdSalva" << "2";
    QTest::newRow("first") << "cmdPrimo" << "2";
    QTest::newRow("last") << "cmdUltimo" << "2";
    QTest::newRow("next") << "cmdAvanti" << "2";
    QTest::newRow("previous") << "cmdIndietro" << "2";
    QTest::newRow("duplicate") << "cmdDuplica" << "";
  }
  void aFailingArchiveForEveryCommand() {
    QFETCH(QString, command);
    QFETCH(QString, positionAfter);
    OpenYear("2015");
    // The folder is made after OpenYear, which makes no file and so succeeds; from then on every
    // command fails to open the archive and shows kAccess as an error.
    QDir(env->dir.path()).mkdir("2015.sca");  // no command can open it, as root too
    fillValidCard();
    SetCard("lblPosizione", "2");
    Click(command.toLatin1().constData());
    QCOMPARE(env->ui.lastKind(), MessageKind::Error);
    QCOMPARE(env->ui.lastText(), kAccess);
    // Every command but Duplicate leaves position 2; Duplicate empties it.
    QCOMPARE(position(), positionAfter);
    QCOMPARE(Card("txtGiorno"), QString("05"));  // Duplicate fails before it clears the date
    QVERIFY(QFileInfo(env->path("2015.sca")).isDir());
  }

  void aFailedWriteIsNeverReportedAsSaved() {
    OpenYear("2014");
    fillValidCard();
    // The close of the archive fails after the write. Save reports kAccess and the position stays
    // empty, so a position is given only once the write has gone through.
    FileFaults::fail("2014.sca", FileOp::Close);
    Click("cmdSalva");
    QCOMPARE(env->ui.lastText(), kAccess);
    QCOMPARE(position(), QString());
  }

  // The client search with the schedule's marker fills seven fields whole; Save cuts them.
  void theClientImportKeepsLongTextsUntilSaved() {
    // A 30-character surname and name make an imported client text of 61 characters, past
    // Cliente's capacity of 50.
    Record client(RecordLayout::of(kClientRecord));
    client.setText("Cognome", QString(30, 'C'));
    client.setText("Nome", QString(30, 'N'));
    client.setText("Fabbricante", "Riello");
    client.setText("Modello", "RS 35");
    client.setText("Impianto", "Bruciatori");
    env->writeFile("Clienti.pro", client.bytes());
    OpenYear("2014");
    fillValidCard();
    SetCard("lblPosizione", "");
    // The handler is set before the click because the search dialog is modal; it presses btnCerca
    // and double-clicks the first row.
    env->ui.modalHandlers = {[](QDialog* d) {
      QTest::mouseClick(Control<QPushButton>(d, "btnCerca"), Qt::LeftButton);
      PickRow(static_cast<ListWindow*>(d), 0);
    }};
    Click("cmdImporta");
    QCOMPARE(env->ui.modalsShown, QStringList{"frmTrovaClienti"});
    QCOMPARE(Card("txtCliente"), QString(30, 'C') + " " + QString(30, 'N'));
    // The manufacturer is composed from Fabbricante and Modello with one blank.
    QCOMPARE(Card("txtFabbricante"), QString("Riello RS 35"));
    QCOMPARE(Card("txtImpianto"), QString("Bruciatori"));
    QCOMPARE(Card("txtGiorno"), QString("05"));
    QCOMPARE(position(), QString());
    Click("cmdSalva");
    // Save cuts the client to 50 characters: a length byte of 50, then 30 C, the blank and 19 N,
    // for 30 + 1 + 19 = 50.
    QCOMPARE(stored(1).mid(46, 51), char(50) + QByteArray(30, 'C') + " " + QByteArray(19, 'N'));
  }
};

VELONTRA_TEST(ScheduleEditor)
#include "tst_ScheduleEditor.moc"
