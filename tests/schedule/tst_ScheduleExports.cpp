/*
 * Checks the four export windows opened from the appointment card: the monthly, daily, imminent
 * and whole-archive grids. Each test gets a fresh TestEnv whose clock is fixed at 15/03/2014 09:00
 * and whose 2014 archive holds four appointments. It then opens a window under frmScadenzario,
 * reads the grid column by column, fires the export click and compares the written .xls with
 * ExpectedSpreadsheet. The date windows take their day from the card's calendar, so pickDay comes
 * before open. Grid column 0 holds a running number that the spreadsheets do not carry; the file's
 * columns are grid columns 1 onward.
 */
#include <QCalendarWidget>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "common/Errors.h"
#include "common/ImageControls.h"
#include "schedule/ScheduleExport.h"
#include "tests/schedule/ScheduleFixtures.h"
#include "tests/support/ExpectedSpreadsheet.h"
#include "tests/support/TestMain.h"

namespace {
// Header text and width of the 14 columns the whole-archive export writes, in the order the grid
// shows them after its running number.
const QList<QPair<QString, int>> kArchiveColumns{
    {"Data scadenza", 150},          {"Ora appuntamento", 150},      {"Cognome e nome Cliente", 250},
    {"Ragione Sociale", 250},        {"Recapito preferenziale", 250}, {"Tipologia impianto", 250},
    {"Fabbricante e modello", 250},  {"Matricola", 250},             {"Intervento da effettuare", 300},
    {"Ubicazione impianto", 300},    {"Appuntamento confermato", 200}, {"Ricontattare in data", 250},
    {"Fascia oraria", 250},          {"Note", 300}};
// The date exports write the same 14 columns plus the key, 15 in all, matching grid columns 1 to
// 15.
const QList<QPair<QString, int>> kDateColumns = kArchiveColumns + QList<QPair<QString, int>>{{"Codice univoco", 150}};

// A row of the file: date, time, client, then empty texts but the confirmation, and the key.
QStringList Row(const QString& data, const QString& time, const QString& client, const QString& key = {}) {
  // Fourteen cells, one per archive column; index 10 is the confirmation, "No" unless a test
  // overwrites it, as anEditedKeyAndEscapedTexts does.
  QStringList row{data, time, client, "", "", "", "", "", "", "", "No", "", "", ""};
  // The default key is a null string, so archive rows stay at 14 cells; a non-null key adds the
  // 15th.
  if (!key.isNull()) row << key;
  return row;
}

// Four appointments saved in this order.
QByteArray FourAppointments() {
  // File positions are Rossi 1, Bianchi 2, Verdi 3, Neri 4. Two fall on 15/03, so the day window
  // has something to order, and Neri in April is outside March.
  return Dated("15", "03", "10:00", "0", "Rossi") + Dated("02", "03", "09:30", "3", "Bianchi") +
         Dated("15", "03", "08:15", "1", "Verdi") + Dated("01", "04", "08:00", "2", "Neri");
}
}  // namespace

// The four schedule exports: which appointments each shows, in which order and with which
// running numbers, and the files they write.
class ScheduleExports : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  template <class Export>
  std::unique_ptr<Export> open() {
    // The card is the parent, and the returned unique_ptr deletes the window when the test's
    // variable goes.
    auto w = std::make_unique<Export>(frmScadenzario);
    w->show();
    return w;
  }
  QStringList column(ExportWindow* w, int c) {
    QStringList out;
    for (int r = 0; r < w->grid()->rowCount(); ++r) out << w->grid()->data(w->grid()->index(r, c), Qt::DisplayRole).toString();
    return out;
  }
  // Emits the label's clicked signal directly rather than simulating a mouse click on it.
  void exportGrid(ExportWindow* w) { emit w->control<ClickLabel>("cmdEsporta")->clicked(); }
  // The date windows are checked right after opening, so the day must already be set here.
  void pickDay(const QDate& day) { frmScadenzario->control<QCalendarWidget>("calAppuntamenti")->setSelectedDate(day); }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    // This fixed "now" is what the imminent window measures each notice against.
    env->ui.clock = QDateTime(QDate(2014, 3, 15), QTime(9, 0));
    env->createWindows();
    // The archive is written before OpenYear, so the card opens it with these four records.
    env->writeFile("2014.sca", FourAppointments());
    OpenYear("2014");
  }
  void cleanup() { env.reset(); }

  void theMonthInTheOrderOfTime() {
    pickDay(QDate(2014, 3, 20));
    auto w = open<TfrmExpMensili>();
    QCOMPARE(w->windowTitle(), QString(" Scadenze del mese"));
    // Matches are numbered in file order (Rossi 1, Bianchi 2, Verdi 3; Neri is April), then sorted
    // by key, giving 2, 3, 1.
    QCOMPARE(column(w.get(), 0), (QStringList{"2", "3", "1"}));
    // The key joins month, day, hour and minutes: 02/03 at 09:30 gives 03020930.
    QCOMPARE(column(w.get(), 15), (QStringList{"03020930", "03150815", "03151000"}));
    exportGrid(w.get());
    QCOMPARE(env->readFile("Scadenze_Mensili.xls"),
             ExpectedSpreadsheet("Scadenze del mese", kDateColumns,
                                 {Row("02/03/2014", "09:30", "Bianchi", "03020930"),
                                  Row("15/03/2014", "08:15", "Verdi", "03150815"),
                                  Row("15/03/2014", "10:00", "Rossi", "03151000")}));
    // After writing, the export passes the quoted file path to the shell exactly once.
    QCOMPARE(env->ui.shellCommands, QStringList{'"' + env->path("Scadenze_Mensili.xls") + '"'});
  }

  void theDay() {
    pickDay(QDate(2014, 3, 15));
    auto w = open<TfrmExpGiornaliere>();
    QCOMPARE(column(w.get(), 2), (QStringList{"08:15", "10:00"}));
    // Only the 15/03 records match: Rossi is the first match in the file and Verdi the second, so
    // after sorting by time Verdi at 08:15 shows 2 and Rossi 1.
    QCOMPARE(column(w.get(), 0), (QStringList{"2", "1"}));
    exportGrid(w.get());
    QCOMPARE(env->readFile("Scadenze_Giornaliere.xls"),
             ExpectedSpreadsheet("Scadenze del giorno", kDateColumns,
                                 {Row("15/03/2014", "08:15", "Verdi", "03150815"),
                                  Row("15/03/2014", "10:00", "Rossi", "03151000")}));
  }

  // The current year's appointments within their notice, whatever year the card has open.
  void theImminentAppointments() {
    // With today 15/03: Dieci is 10 days ahead with notice 10, Nove 10 days ahead with notice 9,
    // Oggi is today with notice 0, Ieri is past, and the last record's notice is no number.
    env->writeFile("2014.sca", Dated("25", "03", "09:00", "10", "Dieci") + Dated("15", "03", "10:00", "0", "Oggi") +
                                   Dated("25", "03", "09:00", "9", "Nove") + Dated("14", "03", "10:00", "5", "Ieri") +
                                   Appointment({{"Data", "16/03/2014"}, {"Avviso", "x"}}));
    // The card moves to 2015, yet the list still comes from the 2014 archive, the clock's year.
    OpenYear("2015");
    auto w = open<TfrmExpImminenti>();
    // Only Oggi and Dieci are within notice; numbered Dieci 1, Oggi 2 in file order, then listed
    // by date.
    QCOMPARE(column(w.get(), 3), (QStringList{"Oggi", "Dieci"}));
    QCOMPARE(column(w.get(), 0), (QStringList{"2", "1"}));
    exportGrid(w.get());
    // One header row plus the two appointments.
    QCOMPARE(env->readFile("Scadenze_Imminenti.xls").count("<tr>"), 3);
  }

  void theWholeArchiveInFileOrder() {
    auto w = open<TfrmExpScadenzario>();
    // Running number plus the 14 archive columns; this window has no key column.
    QCOMPARE(w->grid()->columnCount(), 15);
    // No sorting in this window: the numbers follow the file.
    QCOMPARE(column(w.get(), 0), (QStringList{"1", "2", "3", "4"}));
    exportGrid(w.get());
    QCOMPARE(env->readFile("Scadenzario_Manutenzioni.xls"),
             ExpectedSpreadsheet("Scadenzario manutenzioni", kArchiveColumns,
                                 {Row("15/03/2014", "10:00", "Rossi"), Row("02/03/2014", "09:30", "Bianchi"),
                                  Row("15/03/2014", "08:15", "Verdi"), Row("01/04/2014", "08:00", "Neri")}));
  }

  // An empty archive: the whole-archive window keeps its ten empty rows, a date window has none.
  void anEmptyArchive() {
    env->writeFile("2014.sca", {});
    auto whole = open<TfrmExpScadenzario>();
    QCOMPARE(whole->grid()->rowCount(), 10);
    exportGrid(whole.get());
    // The ten empty rows plus the header give 11 table rows.
    QCOMPARE(env->readFile("Scadenzario_Manutenzioni.xls").count("<tr>"), 11);
    pickDay(QDate(2014, 3, 15));
    // Each window here is a temporary, deleted at the end of its own statement.
    QCOMPARE(open<TfrmExpGiornaliere>()->grid()->rowCount(), 0);
    QCOMPARE(open<TfrmExpImminenti>()->grid()->rowCount(), 0);
  }

  // A day of a year without archive: its empty archive is made, and the file has the header alone.
  void aYearWithoutArchive() {
    pickDay(QDate(2015, 3, 20));
    auto w = open<TfrmExpMensili>();
    // Opening a date window for a year with no archive creates that year's file, empty.
    QVERIFY(QFileInfo(env->path("2015.sca")).isFile());
    QCOMPARE(QFileInfo(env->path("2015.sca")).size(), 0);
    QCOMPARE(w->grid()->rowCount(), 0);
    exportGrid(w.get());
    QCOMPARE(env->readFile("Scadenze_Mensili.xls"), ExpectedSpreadsheet("Scadenze del mese", kDateColumns, {}));
  }

  // The key is the one column the user may change before exporting; texts are escaped.
  void anEditedKeyAndEscapedTexts() {
    env->writeFile("2014.sca", Dated("20", "03", "11:00", "0", "Rossi & <Figli>", {{"Confermato", Si()}}));
    pickDay(QDate(2014, 3, 20));
    auto w = open<TfrmExpGiornaliere>();
    const QModelIndex key = w->grid()->index(0, 15);
    // Only the key column, 15, is editable; the client column, 3, is not.
    QVERIFY(w->grid()->flags(key) & Qt::ItemIsEditable);
    QVERIFY(!(w->grid()->flags(w->grid()->index(0, 3)) & Qt::ItemIsEditable));
    QVERIFY(w->grid()->setData(key, "A1", Qt::EditRole));
    exportGrid(w.get());
    // The client's &, < and > reach the file as entities.
    QStringList row = Row("20/03/2014", "11:00", "Rossi &amp; &lt;Figli&gt;", "A1");
    row[10] = Si();
    QCOMPARE(env->readFile("Scadenze_Giornaliere.xls"), ExpectedSpreadsheet("Scadenze del giorno", kDateColumns, {row}));
  }

  void anUnreadableArchiveIsNeverExported() {
    // A directory with an archive's name exists but cannot be read as one.
    QDir(env->dir.path()).mkdir("2016.sca");
    pickDay(QDate(2016, 1, 5));
    auto w = open<TfrmExpMensili>();
    // Opening already reports the access failure; the export then adds exactly one more message
    // and writes no file.
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
    env->ui.messages.clear();
    exportGrid(w.get());
    QCOMPARE(env->ui.messages.size(), 1);
    QVERIFY(!env->exists("Scadenze_Mensili.xls"));
  }
};

VELONTRA_TEST(ScheduleExports)
#include "tst_ScheduleExports.moc"
