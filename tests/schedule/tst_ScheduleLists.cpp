/*
 * Tests the appointment search window and the confirmed, unconfirmed and call-back lists built
 * from the open archive. Each test writes a 2014 archive through the fixtures, opens a window
 * under frmScadenzario through search() or list(), and reads its lines, its row count or what a
 * pick loads into the card. Searches run through RunSearch with criteria keyed by the search's box
 * names, and picks through PickRow. The last tests cover an unreadable archive, which must raise
 * the access-failure message, and the printouts, read back from the PDF the print job leaves in
 * the print folder.
 */
#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include "common/Errors.h"
#include "schedule/ScheduleList.h"
#include "schedule/TfrmTrovaScadenzario.h"
#include "tests/schedule/ScheduleFixtures.h"
#include "tests/support/PdfText.h"
#include "tests/support/SearchDriving.h"
#include "tests/support/TestMain.h"

namespace {
// Pads with blanks or cuts to exactly width characters, the fixed columns of the list lines.
// Example: the 24-character band "mattina, dalle 9 alle 12" at width 22 loses its final 12.
QString Padded(const QString& text, int width) { return text.leftJustified(width, u' ', true); }
}  // namespace

// The appointment search and the lists of confirmed, unconfirmed and call-back appointments:
// their lines, what they list, the pick into the card and the printouts.
class ScheduleLists : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  std::unique_ptr<TfrmTrovaScadenzario> search(const QString& marker = "Scadenzario") {
    auto w = std::make_unique<TfrmTrovaScadenzario>(frmScadenzario);
    // The marker names the calling window; only the exact "Scadenzario" makes a pick load the
    // card.
    w->setCallerMarker(marker);
    w->show();
    return w;
  }
  template <class List>
  std::unique_ptr<List> list() {
    auto w = std::make_unique<List>(frmScadenzario);
    w->show();
    return w;
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    OpenYear("2014");
  }
  void cleanup() { env.reset(); }

  void theAppointmentLine() {
    env->writeFile("2014.sca", Dated("05", "03", "09:30", "7", "Rossi Mario") +
                                   Dated("06", "03", "10:00", "1", QString(40, 'L'),
                                         {{"Recapito", "0123456789abcdefghij"}, {"Intervento", " Pulizia caldaia "}}));
    auto w = search();
    RunSearch(w.get());
    // Client 35 wide, two blanks, contact 18 wide: the forty Ls are cut to 35 and the 20-character
    // contact to 18. For Rossi Mario, 24 blanks of padding plus 2 plus an empty 18-wide contact
    // give the 44 blanks. The intervention appears without its outer blanks, and the 06/03
    // record's line comes first though it was written second.
    QCOMPARE(w->lines(), (QStringList{QString(35, 'L') + "  0123456789abcdefgh Data: 06/03/2014 Ora: 10:00  Pulizia caldaia",
                                      "Rossi Mario" + QString(44, ' ') + " Data: 05/03/2014 Ora: 09:30  "}));
    // The count label reports the two records found.
    QCOMPARE(w->control<QLabel>("lblTrovate")->text(), QString("Il presente elenco contiene 2 schede."));
  }

  void theCallBackLine() {
    env->writeFile("2014.sca", Dated("05", "03", "09:30", "7", "Rossi Mario",
                                     {{"Ricontatta", Si()}, {"Fascia", "mattina, dalle 9 alle 12"},
                                      {"GiornoRicontatta", "lunedì"}, {"Recapito", "333 1234567"},
                                      {"Intervento", "Pulizia"}}));
    auto w = list<TfrmRichiama>();
    // Band 22 wide, client 30, contact 18, each followed by two blanks, then the intervention.
    QCOMPARE(w->lines(), QStringList{"Orario: " + Padded("mattina, dalle 9 alle 12", 22) + "  " +
                                     Padded("Rossi Mario", 30) + "  " + Padded("333 1234567", 18) + "  Pulizia"});
  }

  // The flags are compared exactly: "si" is in neither confirmation list.
  void eachListTakesItsFlag() {
    env->writeFile("2014.sca", Dated("01", "03", "09:00", "1", "A", {{"Confermato", Si()}}) +
                                   Dated("02", "03", "09:00", "1", "B", {{"Ricontatta", Si()}}) +
                                   Dated("03", "03", "09:00", "1", "C", {{"Confermato", "si"}, {"Ricontatta", Si()}}));
    const auto first = [](const QStringList& lines) {
      QStringList out;
      // The text before the first blank is the client at the start of the line.
      for (const QString& l : lines) out << l.section(' ', 0, 0);
      return out;
    };
    QCOMPARE(first(list<TfrmConfermati>()->lines()), QStringList{"A"});
    QCOMPARE(first(list<TfrmNonConfermati>()->lines()), QStringList{"B"});
    const QStringList callBack = list<TfrmRichiama>()->lines();
    QCOMPARE(callBack.size(), 2);
    // The client padded to 30 and preceded by two blanks puts two blanks on each side of the
    // one-letter name.
    QVERIFY(callBack[0].contains("  B  ") && callBack[1].contains("  C  "));
  }

  // Two appointments that read the same line: the one chosen is loaded, with its position.
  void aPickLoadsTheRecordOfItsLine() {
    env->writeFile("2014.sca", Dated("05", "03", "09:30", "7", "Rossi", {{"Confermato", Si()}, {"Note", "prima"}}) +
                                   Dated("05", "03", "09:30", "2", "Rossi", {{"Note", "seconda"}}));
    auto confirmed = list<TfrmConfermati>();
    // Only the first record carries the exact confirmed flag.
    QCOMPARE(confirmed->count(), 1);
    PickRow(confirmed.get(), 0);
    // A pick closes the list.
    QVERIFY(!confirmed->isVisible());
    QCOMPARE(Card("lblPosizione"), QString("1"));
    QCOMPARE(Card("txtNote"), QString("prima"));
    QVERIFY(frmScadenzario->control<QCheckBox>("chkConfermato")->isChecked());

    auto found = search();
    RunSearch(found.get());
    // Notice and notes are not in the line, so both lines read the same; the pick must go by row,
    // not by text.
    QCOMPARE(found->lines()[0], found->lines()[1]);
    PickRow(found.get(), 1);
    QCOMPARE(Card("lblPosizione"), QString("2"));
    QCOMPARE(Card("txtNote"), QString("seconda"));
    QCOMPARE(Card("txtAvviso"), QString("2"));
    QVERIFY(!frmScadenzario->control<QCheckBox>("chkConfermato")->isChecked());
    QCOMPARE(Card("lblAnno"), QString("2014"));
  }

  // The search's criteria txtData and txtOra bear the names of the card's date and time: the
  // pick writes the card's hidden labels, and the search's boxes keep what was typed.
  void thePickWritesTheCardsDateNotTheCriteria() {
    env->writeFile("2014.sca", Dated("05", "03", "09:30", "7", "Rossi Mario"));
    auto w = search();
    // These boxes bear the same names as the card's date and time fields.
    RunSearch(w.get(), {{"txtData", "05/03"}, {"txtOra", "09"}});
    PickRow(w.get(), 0);
    QCOMPARE(Card("lblData"), QString("05/03/2014"));
    QCOMPARE(Card("lblOra"), QString("09:30"));
    QCOMPARE(w->control<QLineEdit>("txtData")->text(), QString("05/03"));
    QCOMPARE(w->control<QLineEdit>("txtOra")->text(), QString("09"));
  }

  // Only the schedule's own marker loads; any other closes the search and leaves the card.
  void theSearchPickKeepsItsMarker_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("loads");
    QTest::newRow("Scadenzario") << "Scadenzario" << true;
    // The marker comparison is case-sensitive.
    QTest::newRow("scadenzario") << "scadenzario" << false;
    QTest::newRow("anagrafica") << "anagrafica" << false;
  }
  void theSearchPickKeepsItsMarker() {
    QFETCH(QString, marker);
    QFETCH(bool, loads);
    env->writeFile("2014.sca", Dated("05", "03", "09:30", "7", "Rossi Mario"));
    auto w = search(marker);
    RunSearch(w.get());
    PickRow(w.get(), 0);
    // The search closes whether or not the card loads.
    QVERIFY(!w->isVisible());
    QCOMPARE(Card("txtCliente"), loads ? QString("Rossi Mario") : QString());
    QCOMPARE(Card("lblPosizione"), loads ? QString("1") : QString());
  }

  // The criteria panel shows its three pictures at the left, clear of every criterion.
  void theSearchShowsItsPictures() {
    auto w = search();
    QRect pictures;
    for (const char* name : {"imgCliente", "imgImpianto", "imgNote"}) {
      auto* picture = w->control<QLabel>(name);
      QVERIFY(picture->isVisible());
      QVERIFY(!picture->pixmap().isNull());
      // Builds the union of the three pictures' rectangles; starting from a null rect, the first
      // union gives that picture's own rectangle.
      pictures |= picture->geometry();
    }
    for (QLineEdit* box : w->control("panAvvio")->findChildren<QLineEdit*>()) {
      QVERIFY(box->isVisible());
      // Each criterion box lies wholly to the right of the pictures; its name is printed on
      // failure.
      QVERIFY2(box->x() > pictures.right(), qPrintable(box->objectName()));
    }
  }

  void theCriteria_data() {
    QTest::addColumn<QString>("criteria");  // control=text;...
    QTest::addColumn<QStringList>("found");
    QTest::newRow("none: everything") << "" << QStringList{"Bianchi", "Rossi", "ROSSI"};
    QTest::newRow("letters folded") << "txtCliente=rossi" << QStringList{"Rossi", "ROSSI"};
    // The month /04/ matches only ROSSI, dated 06/04, among the two Rossi records.
    QTest::newRow("a month and a client") << "txtData=/04/;txtCliente=rossi" << QStringList{"ROSSI"};
    // 09: matches 09:30 and 09:00, and the blank-only note adds no filter.
    QTest::newRow("blanks only are no criterion") << "txtNote=   ;txtOra=09:" << QStringList{"Bianchi", "Rossi"};
    // With the trailing blank, Rossi's plain "caldaia" fails while "Caldaia murale" and "caldaia e
    // bruciatore" still match.
    QTest::newRow("a trailing blank counts") << "txtIntervento=caldaia " << QStringList{"Bianchi", "ROSSI"};
  }
  void theCriteria() {
    QFETCH(QString, criteria);
    QFETCH(QStringList, found);
    env->writeFile("2014.sca",
                   Dated("05", "03", "09:30", "1", "Rossi", {{"Intervento", "caldaia"}}) +
                       Dated("06", "04", "10:30", "1", "ROSSI", {{"Intervento", "Caldaia murale"}}) +
                       Dated("07", "03", "09:00", "1", "Bianchi", {{"Intervento", "caldaia e bruciatore"}}));
    QMap<QString, QString> given;
    // The key is the text before the first '=', the value everything after it, so a value may
    // itself hold '='.
    for (const QString& c : criteria.split(';', Qt::SkipEmptyParts)) given[c.section('=', 0, 0)] = c.section('=', 1);
    auto w = search();
    RunSearch(w.get(), given);
    QStringList clients;
    for (const QString& l : w->lines()) clients << l.section(' ', 0, 0);
    QCOMPARE(clients, found);
  }

  // A list that cannot be read says so and shows nothing.
  void anUnreadableArchive() {
    // A directory stands where the 2015 archive file would be, and the card is pointed at it.
    QDir(env->dir.path()).mkdir("2015.sca");
    SetCard("lblFile", env->path("2015.sca"));
    auto confirmed = list<TfrmConfermati>();
    QCOMPARE(confirmed->count(), 0);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
    env->ui.messages.clear();
    auto w = search();
    RunSearch(w.get());
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
    // The criteria panel stays up, since no result could be shown.
    QVERIFY(w->control("panAvvio")->isVisible());
  }

  // The search prints its summary across the page, the lists down it.
  void printouts_data() {
    QTest::addColumn<bool>("fromSearch");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("pageSize");
    // Page sizes in points: 842 x 595 is A4 across, 595 x 842 is A4 down.
    QTest::newRow("search") << true << "Si vuole stampare il presente riepilogo?" << "Riepilogo scadenze manutenzioni"
                            << "842 x 595";
    QTest::newRow("confirmed") << false << "Si vuole stampare il presente elenco?" << "Riepilogo appuntamenti confermati"
                               << "595 x 842";
  }
  void printouts() {
    QFETCH(bool, fromSearch);
    QFETCH(QString, question);
    QFETCH(QString, title);
    QFETCH(QString, pageSize);
    env->writeFile("2014.sca", Dated("05", "03", "09:30", "7", "Rossi Mario", {{"Confermato", Si()}}));
    // Both windows share the ListWindow base, so one pointer drives the print button either way.
    std::unique_ptr<ListWindow> w;
    if (fromSearch) {
      auto s = search();
      RunSearch(s.get());
      w = std::move(s);
    } else {
      w = list<TfrmConfermati>();
    }
    // Clearing the messages makes the print question the first one afterwards; one input answer is
    // queued for the print to take.
    env->ui.messages.clear();
    env->ui.inputAnswers = {QString("1")};
    QTest::mouseClick(w->control<QPushButton>("btnStampa"), Qt::LeftButton);
    QCOMPARE(env->ui.messages.first().text, question);
    // The PDF of the first print job in the print folder.
    const QString pdf = env->ui.printFolder + "/job-1.pdf";
    const QStringList lines = PdfLayoutText(pdf).split('\n', Qt::SkipEmptyParts);
    // The title is the first line of the page text, the appointment's line the next.
    QCOMPARE(lines[0].trimmed(), title);
    QVERIFY(lines[1].trimmed().startsWith("Rossi Mario"));
    const QString info = ToolOutput("pdfinfo", {pdf});
    // pdfinfo reports the page size; its whole output is shown on failure.
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+" + pageSize + " pts")), qPrintable(info));
  }
};

VELONTRA_TEST(ScheduleLists)
#include "tst_ScheduleLists.moc"
