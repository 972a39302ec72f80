/*
 * Drives the report search windows of the four report types against archives written byte by byte
 * in a test environment, and checks what they list, filter, find, print and load into the editor.
 * A global type name decides which file format, archive and search class the helpers Format,
 * Archive, Report and open() work on. use() sets it and cleanup() puts it back to the
 * heat-generator type, so a case that takes another type must call use() before any of those
 * helpers. Each case builds records with ReportRecordBytes, writes the archive, opens the search
 * over the editor and runs it. It then reads the listed lines, the labels, the focus and the
 * messages that env->ui records.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "common/FieldEvents.h"
#include "common/ListWindow.h"
#include "reports/ReportEditor.h"
#include "reports/ii/TfrmTrovaAllegatoII.h"
#include "reports/iii/TfrmTrovaAllegatoIII.h"
#include "reports/iv/TfrmTrovaAllegatoIV.h"
#include "reports/v/TfrmTrovaAllegatoV.h"
#include "tests/reports/ReportFixtures.h"
#include "tests/support/PdfText.h"
#include "tests/support/SearchDriving.h"
#include "tests/support/TestMain.h"

namespace {
using Texts = QList<QPair<QString, QString>>;

// The ten filter boxes in the order Enter walks them; kCaptions holds, at the same index, the
// caption shown for each, and the data rows of eachFilterSearchesItsOwnField are named after
// these.
const char* const kFilters[] = {"txtTecnico", "txtData",    "txtCognomeResp", "txtRagioneResp",  "txtCodFiscResp",
                                "txtIvaResp", "txtCatasto", "txtMatricola",   "txtOsservazioni", "txtAnnotazioni"};

// Captions paired by index with kFilters: entry 0 belongs to txtTecnico, entry 9 to
// txtAnnotazioni.
const char* const kCaptions[] = {"Nome e cognome tecnico:",
                                 "Data controllo (GG/MM/AAAA):",
                                 "Cognome responsabile impianto:",
                                 "Ragione Sociale:",
                                 "Codice fiscale:",
                                 "Partita IVA:",
                                 "Codice catasto:",
                                 "Matricola:",
                                 "Osservazioni:",
                                 "Annotazioni personali:"};

// The type a case runs on: the heat generators' unless the case names another.
QString gType = QStringLiteral("AllegatoII");

// The global is read on every call rather than kept, so each helper follows a use() made earlier
// in the same case.
const ReportFileFormat& Format() { return ReportFormat(gType); }
QString Archive() { return ArchiveName(Format()); }

// Texts not named stay empty and flags not named read No, as the first Save case checks for
// ReportRecordBytes.
QByteArray Report(const Texts& texts, const QStringList& ticked = {}) {
  return ReportRecordBytes(Format(), texts, ticked);
}

// A report whose line shows its number alone.
QByteArray Numbered(const QString& number, const Texts& more = {}) {
  // The number goes first and the extra texts after it; with nothing else filled, the listed line
  // carries the number followed by blanks, so Numbers() can read it back.
  return Report(Texts{{"txtNumRapporto", number}} + more);
}

// A flag field written with these raw bytes (length byte included).
QByteArray WithFlagBytes(QByteArray record, const QString& box, const QByteArray& bytes) {
  // leftJustified pads a short value with zero bytes up to the three-byte field but does not cut a
  // longer one, so "\x01S" becomes "\x01S\0" and a three-byte value replaces the field exactly.
  record.replace(Format().offset(box), 3, bytes.leftJustified(3, '\0'));
  return record;
}

// The report numbers of the listed lines, in list order.
QStringList Numbers(const ListWindow* w) {
  QStringList out;
  // Skips the nine characters of "Rapp. n. " and keeps everything up to the first blank, so "Rapp.
  // n. 12 del 05/03/2014" gives "12".
  for (const QString& line : w->lines()) out << line.mid(9).section(' ', 0, 0);
  return out;
}
}  // namespace

// The search of the reports: the line, the filters, the find-next, the printout of the list, the
// pick into the editor and the failures; the cases that take a type run for each.
class ReportSearchWindow : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  // Set by use(); open() creates each search window with it as owner, and picks load into it.
  QWidget* editor = nullptr;

  // The case runs on this type, whose editor is opened on 2014.
  void use(const QString& marker) {
    // Set before the editor opens, so that Format() and Archive() already name this type's file.
    gType = marker;
    editor = OpenReport(*env, marker);
  }
  // A search over the archive of 2014, owned by the editor, as its Trova creates it; the marker
  // is the editor's unless one is given.
  std::unique_ptr<SearchWindow> open(const QString& marker = {}) {
    // Picks the search class from the global type; any value other than the three named falls back
    // to the heat generators' class.
    std::unique_ptr<SearchWindow> w;
    if (gType == "AllegatoIII")
      w = std::make_unique<TfrmTrovaAllegatoIII>(editor);
    else if (gType == "AllegatoIV")
      w = std::make_unique<TfrmTrovaAllegatoIV>(editor);
    else if (gType == "AllegatoV")
      w = std::make_unique<TfrmTrovaAllegatoV>(editor);
    else
      w = std::make_unique<TfrmTrovaAllegatoII>(editor);
    // The default argument is a null string, so only an omitted marker takes the type's own; an
    // explicit one such as "allegatoii" is passed through as given, which
    // aPickThatCannotLoadClosesTheWindow relies on.
    w->setCallerMarker(marker.isNull() ? gType : marker);
    ShowActive(w.get());
    // A window over its owner gets its focus events once it is the active one.
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == w.get(); })) qWarning("search not active");
    return w;
  }

 private slots:
  // Every case starts with the heat-generator editor open, whatever type it switches to later.
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    use("AllegatoII");
  }
  void cleanup() {
    env.reset();
    // The global outlives the case, so it is put back here; otherwise the next case would start on
    // the last type used.
    gType = "AllegatoII";
  }

  // The filters in two columns of boxes 320 wide, the notes 664 across, right of three pictures.
  void theFiltersStandBesideThreePictures_data() { AddReportTypes(); }
  void theFiltersStandBesideThreePictures() {
    QFETCH(QString, marker);
    use(marker);
    std::unique_ptr<SearchWindow> w = open();
    // Rightmost pixel column of the three pictures; geometry().right() is x plus width minus one.
    int left = 0;
    for (const char* name : {"imgCliente", "imgImpianto", "imgNote"}) {
      auto* picture = w->control<QLabel>(name);
      QVERIFY(picture->isVisible());
      QVERIFY(!picture->pixmap().isNull());
      left = qMax(left, picture->geometry().right());
    }
    for (const char* box : {"txtTecnico", "txtData", "txtCognomeResp", "txtRagioneResp", "txtCodFiscResp",
                            "txtIvaResp", "txtCatasto", "txtMatricola"}) {
      // The eight short filters, each wholly to the right of every picture.
      QCOMPARE(w->control(box)->width(), 320);
      QVERIFY(w->control(box)->x() > left);
    }
    for (const char* box : {"txtOsservazioni", "txtAnnotazioni"}) {
      QCOMPARE(w->control(box)->width(), 664);
      // The notes start under the first column and end with the second, so txtData's left edge
      // lies 344 past txtTecnico's: 664 minus twice 320 leaves 24 between the columns.
      QCOMPARE(w->control(box)->x(), w->control("txtTecnico")->x());
      QCOMPARE(w->control(box)->geometry().right(), w->control("txtData")->geometry().right());
    }
  }

  void lineIsBuiltCharacterForCharacter_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("line");
    // Only texts that appear on the line; fields the line does not show, such as the technician,
    // are left out.
    const Texts full{{"txtNumRapporto", "12"},
                     {"txtData", "05/03/2014"},
                     {"txtCognomeResp", "Rossi"},
                     {"txtNomeResp", "Mario"},
                     {"txtCodFiscResp", "RSSMRA80A01F205X"},
                     {"txtMatricola", "MX-900"}};
    // Each piece is padded to a fixed width: 9 + 25 for the number and date, 11 + 35 for the
    // client, 7 + 16 for the tax code, 18 + 30 for the serial and 12 + 2 for the flag, 165
    // characters in all.
    QTest::newRow("full, working") << Report(full, {"chkFunzionaSi"})
                                   << QString::fromUtf8(
                                          "Rapp. n. 12 del 05/03/2014        "
                                          "  Cliente: Rossi Mario                        "
                                          "  C.F. RSSMRA80A01F205X"
                                          "  Matr. impianto: MX-900                        "
                                          "  Funziona: Sì");
    // The first piece holds 25 characters, so a 30-character number keeps its first 25 and pushes
    // " del " and the date out entirely; empty texts show as blanks, and a working flag that is
    // not Sì shows as No.
    QTest::newRow("number of 30 cut in piece 2")
        << Report({{"txtNumRapporto", "123456789012345678901234567890"}, {"txtData", "05/03/2014"}})
        << QString("Rapp. n. 1234567890123456789012345") + "  Cliente: " + QString(35, ' ') + "  C.F. " +
               QString(16, ' ') + "  Matr. impianto: " + QString(30, ' ') + "  Funziona: No";
    // A flag whose length byte counts one character shows that one character, so the line comes
    // out one character shorter than a sound one.
    QTest::newRow("damaged flag of one character")
        << WithFlagBytes(Report(full), "chkFunzionaSi", QByteArray("\x01S", 2))
        << QString::fromUtf8(
               "Rapp. n. 12 del 05/03/2014        "
               "  Cliente: Rossi Mario                        "
               "  C.F. RSSMRA80A01F205X"
               "  Matr. impianto: MX-900                        "
               "  Funziona: S");
    // A length byte far beyond the field does not carry the line past the flag's two characters.
    QTest::newRow("damaged flag longer than its field")
        << WithFlagBytes(Report(full), "chkFunzionaSi", QByteArray("\xC8No", 3))
        << QString::fromUtf8(
               "Rapp. n. 12 del 05/03/2014        "
               "  Cliente: Rossi Mario                        "
               "  C.F. RSSMRA80A01F205X"
               "  Matr. impianto: MX-900                        "
               "  Funziona: No");
  }
  void lineIsBuiltCharacterForCharacter() {
    QFETCH(QByteArray, record);
    QFETCH(QString, line);
    // The case's single record is the whole archive, so the search lists exactly one line.
    env->writeFile(Archive(), record);
    auto w = open();
    RunSearch(w.get());
    QCOMPARE(w->lines(), QStringList{line});
  }

  // Record 7 carries Sì and record 8 a one-character flag, which gives lines of 165 and 164
  // characters.
  void aSoundLineIsOf165Characters() {
    env->writeFile(Archive(), Report({{"txtNumRapporto", "7"}}, {"chkFunzionaSi"}) +
                                  WithFlagBytes(Report({{"txtNumRapporto", "8"}}), "chkFunzionaSi", "\x01S"));
    auto w = open();
    RunSearch(w.get());
    QCOMPARE(w->lines()[0].size(), 165);
    QVERIFY(w->lines()[0].endsWith(QString::fromUtf8("Funziona: Sì")));
    QCOMPARE(w->lines()[1].size(), 164);
  }

  // Text order, letters a to z as A to Z: report 10 before 9, and equal lines in file order.
  void theListIsInTextOrder() {
    // Compared as text, "10" comes before "2" and "9" because '1' < '2'; folding a to z makes "b2"
    // compare as "B2", so it follows "B1".
    env->writeFile(Archive(), Numbered("9") + Numbered("10") + Numbered("b2") + Numbered("B1") + Numbered("2"));
    auto w = open();
    RunSearch(w.get());
    QCOMPARE(Numbers(w.get()), (QStringList{"10", "2", "9", "B1", "b2"}));
    QCOMPARE(w->control<QLabel>("lblTrovate")->text(), QString("Il presente elenco contiene 5 schede."));
  }

  void theResultPageReplacesTheFilterPageForGood_data() { AddReportTypes(); }
  void theResultPageReplacesTheFilterPageForGood() {
    QFETCH(QString, marker);
    use(marker);
    env->writeFile(Archive(), Numbered("1") + Numbered("2"));
    auto w = open();
    // The numeral comes from the type's file format, so each type's window has its own title.
    QCOMPARE(w->windowTitle(), " Trova Allegati " + Format().numeral + " in archivio");
    // Before the search only the filter page shows, and the wait notice is hidden.
    QVERIFY(w->control("panAvvio")->isVisible());
    QVERIFY(!w->control("panContainer")->isVisible());
    QVERIFY(!w->control("lblAttendere")->isVisible());
    RunSearch(w.get());
    QVERIFY(!w->control("panAvvio")->isVisible());
    QVERIFY(w->control("panContainer")->isVisible());
    QCOMPARE(w->control<QLabel>("lblTrovate")->text(), QString("Il presente elenco contiene 2 schede."));
    // The search selects no line and puts the focus in the find box.
    QCOMPARE(w->selectedRow(), -1);
    QCOMPARE(QApplication::focusWidget(), w->control("txtTrova"));
    // Nothing on the result page leads back to the filters.
    for (QPushButton* b : w->control("panContainer")->findChildren<QPushButton*>())
      QVERIFY(QStringList({"btnTrova", "btnChiudi", "btnStampa"}).contains(b->objectName()));
  }

  // The archive is the year's that the editor has open, whatever else lies beside it.
  void theArchiveIsTheEditorsYear() {
    // The 2014 archive lies beside a 2015 one; the editor is switched to the 2015 file through its
    // file label, with blanks around the path.
    env->writeFile(Archive(), Numbered("2014"));
    env->writeFile("2015.al2", Numbered("2015"));
    Control<QLabel>(editor, "lblFile")->setText(" " + env->path("2015.al2") + " ");
    auto w = open();
    RunSearch(w.get());
    // Only the 2015 record is listed and then picked, so the search follows the editor's label,
    // padding and all.
    QCOMPARE(Numbers(w.get()), QStringList{"2015"});
    DoubleClickRow(w.get(), 0);
    QCOMPARE(TextOf(Control(editor, "txtNumRapporto")), QString("2015"));
  }

  // A missing archive is created empty and lists nothing.
  void aMissingArchiveIsCreatedEmpty_data() { AddReportTypes(); }
  void aMissingArchiveIsCreatedEmpty() {
    QFETCH(QString, marker);
    use(marker);
    auto w = open();
    // The archive does not exist, so the filter has nothing to match, and the file is left behind
    // with zero bytes.
    RunSearch(w.get(), {{"txtCognomeResp", "rossi"}});
    QCOMPARE(w->count(), 0);
    QCOMPARE(w->control<QLabel>("lblTrovate")->text(), QString("Il presente elenco contiene 0 schede."));
    QVERIFY(env->exists(Archive()));
    QCOMPARE(env->readFile(Archive()).size(), 0);
  }

  // Ten reports, each with a token of its own in one of the ten searched fields: each filter
  // reads its own field.
  void eachFilterSearchesItsOwnField_data() {
    QTest::addColumn<int>("k");
    // One data row per filter, named after its field.
    for (int k = 0; k < 10; ++k) QTest::newRow(kFilters[k]) << k;
  }
  void eachFilterSearchesItsOwnField() {
    QFETCH(int, k);
    QByteArray archive;
    for (int i = 0; i < 10; ++i)
      archive += Numbered(QString::number(i + 1), {{kFilters[i], QString("tok%1").arg(i, 2, 10, QChar('0'))}});
    env->writeFile(Archive(), archive);
    auto w = open();
    RunSearch(w.get(), {{kFilters[k], QString("TOK%1").arg(k, 2, 10, QChar('0'))}});
    QCOMPARE(Numbers(w.get()), QStringList{QString::number(k + 1)});
    // lblConta counts the filters that were filled, here one.
    QCOMPARE(w->control<QLabel>("lblConta")->text(), QString("1"));
  }

  // A record is listed when every filled filter is found; blanks alone fill nothing; a filter
  // is found as typed, blanks included, with a to z folded only.
  void filtersAsATable_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("filters");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("filled");
    // Each row is repeated for every report type, so the same rules are checked on all four
    // formats.
    for (const QString& m : ReportMarkers()) {
      // "rossi" matches Rossi, ROSSINI and Brossi (1, 2, 4) and "03/2014" the March dates (1, 3,
      // 4); both together leave 1 and 4.
      TypeRow(m, "surname and month") << "txtCognomeResp=rossi;txtData=03/2014" << QStringList{"1", "4"} << "2";
      TypeRow(m, "surname in capitals, other month")
          << "txtCognomeResp=rossi;txtData=04/2014" << QStringList{"2"} << "2";
      // Folding covers a to z only, so "È" does not find the "è" of record 4.
      TypeRow(m, "capital E grave") << QString::fromUtf8("txtOsservazioni=È") << QStringList{} << "1";
      TypeRow(m, "small e grave") << QString::fromUtf8("txtOsservazioni=è") << QStringList{"4"} << "1";
      // Three blanks alone do not count as a filled filter, hence a count of 1, and the absent
      // "zzz" leaves the list empty.
      TypeRow(m, "blanks beside a filter finding nothing") << "txtTecnico=   ;txtCatasto=zzz" << QStringList{} << "1";
      // With no filled filter every record is listed, although record 1's technician also holds
      // three blanks in a row.
      TypeRow(m, "blanks alone") << "txtTecnico=   " << QStringList{"1", "2", "3", "4", "5", "6"} << "0";
      // The blank is part of the text sought: "Rossi padre" of record 5 holds "rossi " but
      // "Rossi." of record 6 does not.
      TypeRow(m, "trailing blank") << "txtOsservazioni=rossi " << QStringList{"5"} << "1";
      TypeRow(m, "no filter") << "" << QStringList{"1", "2", "3", "4", "5", "6"} << "0";
    }
  }
  void filtersAsATable() {
    QFETCH(QString, marker);
    QFETCH(QString, filters);
    QFETCH(QStringList, listed);
    QFETCH(QString, filled);
    use(marker);
    env->writeFile(
        Archive(),
        Numbered("1", {{"txtData", "05/03/2014"}, {"txtCognomeResp", "Rossi"}, {"txtTecnico", "Ugo   Neri"}}) +
            Numbered("2", {{"txtData", "05/04/2014"}, {"txtCognomeResp", "ROSSINI"}}) +
            Numbered("3", {{"txtData", "10/03/2014"}, {"txtCognomeResp", "Bianchi"}}) +
            Numbered("4", {{"txtData", "12/03/2014"},
                           {"txtCognomeResp", "Brossi"},
                           {"txtOsservazioni", QString::fromUtf8("caldaia è pulita")}}) +
            Numbered("5", {{"txtData", "01/01/2014"}, {"txtOsservazioni", "Rossi padre"}}) +
            Numbered("6", {{"txtOsservazioni", "Rossi."}}));
    QMap<QString, QString> given;
    // Splits "field=text;field=text"; section('=', 1) keeps everything after the first '=', blanks
    // included, and an empty string gives no filters at all.
    for (const QString& f : filters.split(';', Qt::SkipEmptyParts)) given[f.section('=', 0, 0)] = f.section('=', 1);
    auto w = open();
    RunSearch(w.get(), given);
    QCOMPARE(Numbers(w.get()), listed);
    QCOMPARE(w->control<QLabel>("lblConta")->text(), filled);
  }

  // Each filter under its caption takes any text as typed and glows while it has the focus;
  // Enter walks the ten round, and in the find box moves to Trova without finding.
  void enterWalksTheFiltersRoundAndTrovaWithoutFinding() {
    env->writeFile(Archive(), Numbered("1", {{"txtMatricola", "X"}}));
    auto w = open();
    QCOMPARE(QApplication::focusWidget(), w->control("txtTecnico"));
    // 46 characters with a blank, a capital, a digit, è and %; each filter must take all of them,
    // refusing none and cutting nothing.
    const QString typed = QString::fromUtf8("aB1 è%") + QString(40, 'x');
    for (int i = 0; i < 10; ++i) {
      auto* filter = w->control<QLineEdit>(kFilters[i]);
      QCOMPARE(QApplication::focusWidget(), filter);
      // The caption label's name is the filter's name with "txt" swapped for "lbl": kFilters[i] +
      // 3 skips those three letters, so txtTecnico pairs with lblTecnico.
      QCOMPARE(w->control<QLabel>(QString("lbl") + (kFilters[i] + 3))->text(), QString::fromUtf8(kCaptions[i]));
      // Glows are numbered from 01 in filter order, so the filter at index 0 owns effCampo01.
      auto* glow = w->findChild<GlowEffect*>(QString("effCampo%1").arg(i + 1, 2, 10, QChar('0')));
      QVERIFY(glow);
      // Full opacity while the filter has the focus; it drops to zero once Enter moves on.
      QCOMPARE(glow->opacity(), 1.0);
      QTest::keyClicks(filter, "aB1 ");
      // The è is sent as one key event that carries its text, with no key code of its own.
      QTest::sendKeyEvent(QTest::Click, filter, Qt::Key_unknown, QString::fromUtf8("è"), Qt::NoModifier);
      QTest::keyClicks(filter, "%" + QByteArray(40, 'x'));
      QCOMPARE(filter->text(), typed);
      QTest::keyClick(filter, Qt::Key_Return);
      QCOMPARE(glow->opacity(), 0.0);
    }
    // Ten Enters come back round to the first filter and the filter page still shows, so Enter
    // never started the search.
    QCOMPARE(QApplication::focusWidget(), w->control("txtTecnico"));
    QVERIFY(w->control("panAvvio")->isVisible());
    // Cleared so that the search lists the single record.
    for (const char* filter : kFilters) w->control<QLineEdit>(filter)->clear();
    RunSearch(w.get());
    QCOMPARE(w->count(), 1);
    QTest::keyClicks(w->control("txtTrova"), "x");
    // Enter in the find box moves the focus to Trova, but it neither selects a line nor closes the
    // window.
    QTest::keyClick(w->control("txtTrova"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w->control("btnTrova"));
    QCOMPARE(w->selectedRow(), -1);
    QVERIFY(w->isVisible());
  }

  // Lines 2 and 5 hold the text: 2, 5, 2. A new window forgets the last text.
  void findNextStepsThroughTheMatchesAndStartsAfreshInANewWindow() {
    QByteArray archive;
    for (int i = 1; i <= 6; ++i)
      archive += Numbered(QString::number(i), {{"txtMatricola", i == 3 || i == 6   ? "XK-1"
                                                                : i == 1 || i == 4 ? "AB"
                                                                                   : "C"}});
    env->writeFile(Archive(), archive);
    QList<int> rows;
    {
      auto w = open();
      RunSearch(w.get());
      w->control<QLineEdit>("txtTrova")->setText("xk-");
      // Three presses of Trova with the same text step to 2, then 5, then round again to 2.
      for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(w->control<QPushButton>("btnTrova"), Qt::LeftButton);
        rows << w->selectedRow();
      }
      // A changed text starts again from the top and finds row 0, not row 3 after the current
      // selection.
      w->control<QLineEdit>("txtTrova")->setText("ab");
      QTest::mouseClick(w->control<QPushButton>("btnTrova"), Qt::LeftButton);
      rows << w->selectedRow();
      QCOMPARE(w->lastFindText(), QString("ab"));
      w->close();
    }
    auto w = open();
    // The new window remembers no text, so "AB" finds row 0 again.
    QCOMPARE(w->lastFindText(), QString());
    RunSearch(w.get());
    w->control<QLineEdit>("txtTrova")->setText("AB");
    QTest::mouseClick(w->control<QPushButton>("btnTrova"), Qt::LeftButton);
    rows << w->selectedRow();
    QCOMPARE(rows, (QList<int>{2, 5, 2, 0, 0}));
    // Every find here succeeded, so no message was shown.
    QVERIFY(env->ui.messages.isEmpty());
  }

  void findNextOnAnEmptyListSaysSo() {
    auto w = open();
    RunSearch(w.get());
    w->control<QLineEdit>("txtTrova")->setText("x");
    // With nothing listed, Trova shows a plain message instead of selecting anything.
    QTest::mouseClick(w->control<QPushButton>("btnTrova"), Qt::LeftButton);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Plain);
    QCOMPARE(env->ui.messages[0].text, QString("Ricerca non applicabile: la lista non contiene nessuna voce."));
  }

  // The summary in landscape: title, lines over two pages, the footer after the last line.
  void theListPrintsAsASummaryInLandscape_data() { AddReportTypes(); }
  void theListPrintsAsASummaryInLandscape() {
    QFETCH(QString, marker);
    use(marker);
    QByteArray archive;
    // Three-digit numbers keep the list in file order, 001 to 060, and sixty lines run past one
    // page.
    for (int i = 1; i <= 60; ++i) archive += Numbered(QString("%1").arg(i, 3, 10, QChar('0')));
    env->writeFile(Archive(), archive);
    auto w = open();
    RunSearch(w.get());
    // One copy, typed when the number of copies is asked; the question is recorded as the only
    // message.
    env->ui.inputAnswers = {QString("1")};
    QTest::mouseClick(w->control<QPushButton>("btnStampa"), Qt::LeftButton);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Question);
    QCOMPARE(env->ui.messages[0].text, QString("Si vuole stampare il presente riepilogo?"));
    QCOMPARE(env->ui.printFiles.size(), 1);
    const QString pdf = env->ui.printFiles[0];
    // 842 by 595 points is an A4 page turned to landscape.
    QVERIFY2(ToolOutput("pdfinfo", {pdf}).contains(QRegularExpression("Page size:\\s+842 x 595 pts")),
             qPrintable(ToolOutput("pdfinfo", {pdf})));
    // The layout text is split on form feeds, one entry per page.
    const QStringList pages = PdfLayoutText(pdf).split('\f', Qt::SkipEmptyParts);
    QVERIFY(pages.size() >= 2);
    const QStringList first = pages[0].split('\n', Qt::SkipEmptyParts);
    // The title with the type's numeral heads the first page, and the first report follows at
    // once.
    QCOMPARE(first[0].trimmed(), "Riepilogo Allegati " + Format().numeral);
    QVERIFY(first[1].trimmed().startsWith("Rapp. n. 001 del"));
    const QString text = PdfLayoutText(pdf);
    for (int i = 1; i <= 60; ++i) QVERIFY(text.contains(QString("Rapp. n. %1 del").arg(i, 3, 10, QChar('0'))));
    const QStringList last = pages.last().split('\n', Qt::SkipEmptyParts);
    // The footer is the last line of the last page, right after report 060.
    QVERIFY(last[last.size() - 2].contains("Rapp. n. 060 del"));
    QVERIFY(last.last().trimmed().startsWith("Stampa eseguita in data "));
  }

  void printingAsksAndCanBeRefused_data() {
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("answer");  // "no" to the question, or the copies typed
    QTest::addColumn<QStringList>("texts");
    const QString ask = "Si vuole stampare il presente riepilogo?";
    // No archive is written, so the empty list is refused before any question and the answer goes
    // unused.
    QTest::newRow("empty list") << false << ""
                                << QStringList{
                                       "Operazione di stampa non applicabile: la lista non contiene nessuna voce."};
    QTest::newRow("no") << true << "no" << QStringList{ask};
    const QString invalid = QString::fromUtf8("Attenzione: il numero di copie indicato non è valido.");
    // A copy count out of range brings a warning after the question, and nothing is printed.
    QTest::newRow("copies too large") << true << "99999999999" << QStringList{ask, invalid};
  }
  void printingAsksAndCanBeRefused() {
    QFETCH(bool, listed);
    QFETCH(QString, answer);
    QFETCH(QStringList, texts);
    if (listed) env->writeFile(Archive(), Numbered("1"));
    auto w = open();
    RunSearch(w.get());
    // "no" answers the question; any other answer is typed as the number of copies.
    if (answer == "no")
      env->ui.answers = {MessageAnswer::No};
    else
      env->ui.inputAnswers = {answer};
    QTest::mouseClick(w->control<QPushButton>("btnStampa"), Qt::LeftButton);
    QStringList shown;
    for (const ShownMessage& m : env->ui.messages) shown << m.text;
    QCOMPARE(shown, texts);
    // None of the rows prints anything.
    QVERIFY(env->ui.printFiles.isEmpty());
  }

  // Two equal lines: each loads the record clicked, with its position, into the editor, which
  // keeps its section and every control that is not a field of the record.
  void thePickLoadsTheReportClicked_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("tecnico");
    for (const QString& m : ReportMarkers()) {
      // Row 0 is the archive's first record, position 1; row 1 is its third, position 3, because
      // record 2 (Verdi) is filtered out.
      TypeRow(m, "first of two equal lines") << 0 << "1"
                                             << "Primo";
      TypeRow(m, "second of two equal lines") << 1 << "3"
                                              << "Secondo";
    }
  }
  void thePickLoadsTheReportClicked() {
    QFETCH(QString, marker);
    QFETCH(int, row);
    QFETCH(QString, position);
    QFETCH(QString, tecnico);
    use(marker);
    const Texts same{{"txtNumRapporto", "5"}, {"txtData", "05/03/2014"}, {"txtCognomeResp", "Rossi"}};
    // The two Rossi records share every text the line shows and differ only in technician,
    // province and flags, so only the row clicked tells them apart.
    env->writeFile(Archive(), Report(same + Texts{{"txtTecnico", "Primo"}, {"txtProvImp", "MI"}}, {"chkTerzo"}) +
                                  Numbered("6", {{"txtCognomeResp", "Verdi"}}) +
                                  Report(same + Texts{{"txtTecnico", "Secondo"}}, {"chkOccupante"}));
    // The editor shows section E and a label that is not a record field holds a marker text; both
    // must survive the pick.
    ClickCommand(editor, "cmdSezioneE");
    Control<QLabel>(editor, "lblInizio")->setText("kept");
    const QString file = Control<QLabel>(editor, "lblFile")->text();
    // Card state from before the pick; neither value is set in the records, so the load must clear
    // them.
    SetTextOf(Control(editor, "txtOsservazioni"), "from the card before");
    Control<QCheckBox>(editor, "chkProprietario")->setChecked(true);
    auto w = open();
    RunSearch(w.get(), {{"txtCognomeResp", "rossi"}});
    QCOMPARE(w->count(), 2);
    QCOMPARE(w->lines()[0], w->lines()[1]);
    DoubleClickRow(w.get(), row);
    QVERIFY(!w->isVisible());
    QCOMPARE(TextOf(Control(editor, "lblPosizione")), position);
    QCOMPARE(TextOf(Control(editor, "txtTecnico")), tecnico);
    QCOMPARE(TextOf(Control(editor, "txtNumRapporto")), QString("5"));
    // Only the first record has a province, so loading the second must clear it.
    QCOMPARE(TextOf(Control(editor, "txtProvImp")), QString(row == 0 ? "MI" : ""));
    QCOMPARE(TextOf(Control(editor, "txtOsservazioni")), QString());
    QVERIFY(!Ticked(editor, "chkProprietario"));
    QCOMPARE(Ticked(editor, "chkTerzo"), row == 0);
    QCOMPARE(Ticked(editor, "chkOccupante"), row == 1);
    // Section E, the fifth counted from zero, stays shown.
    QCOMPARE(static_cast<ReportEditor*>(editor)->shownSection(), 4);
    QCOMPARE(TextOf(Control(editor, "lblInizio")), QString("kept"));
    QCOMPARE(TextOf(Control(editor, "lblFile")), file);
    QVERIFY(env->ui.messages.isEmpty());
  }

  // The chiller search reads its own archive by its own offsets: the line shows the chiller's
  // serial number (1,508), the filter finds it, and the pick loads the chiller report clicked,
  // with its position, into the chiller editor.
  void theChillerSearchReadsItsOwnRecords() {
    const ReportFileFormat& chiller = ReportFormat("AllegatoIII");
    const Texts texts{{"txtNumRapporto", "21"},      {"txtData", "06/03/2014"},
                      {"txtCognomeResp", "Bianchi"}, {"txtNomeResp", "Ada"},
                      {"txtCodFiscResp", "BNCDAA80A41F205X"}, {"txtFabbricante", "Carrier"},
                      {"txtModello", "30RB"},        {"txtMatricola", "CH-77"},
                      {"txtPotenzaMax", "120"},      {"txtCircuito", "2"}};
    // The chiller archive holds two reports, and the serial CH-77 belongs to the second.
    env->writeFile(ArchiveName(chiller),
                   ReportRecordBytes(chiller, {{"txtNumRapporto", "20"}, {"txtMatricola", "CH-1"}}) +
                       ReportRecordBytes(chiller, texts, {"chkFunzionaSi", "chkLineeNc"}));
    // A heat-generator record with the same serial, which the chiller search must not read.
    env->writeFile(Archive(), Report({{"txtNumRapporto", "9"}, {"txtMatricola", "CH-77"}}));
    QWidget* chillerEditor = OpenReport(*env, "AllegatoIII");
    // Built here rather than through open(), because the global type stays the heat generators'.
    auto w = std::make_unique<TfrmTrovaAllegatoIII>(chillerEditor);
    w->setCallerMarker("AllegatoIII");
    ShowActive(w.get());
    QCOMPARE(w->windowTitle(), QString(" Trova Allegati III in archivio"));
    RunSearch(w.get(), {{"txtMatricola", "ch-77"}});
    // Same pieces as for the other types: 34 + 46 + 23 + 48 + 14 characters make 165.
    const QString line = "Rapp. n. " + QString("21 del 06/03/2014").leftJustified(25) + "  Cliente: " +
                         QString("Bianchi Ada").leftJustified(35) + "  C.F. BNCDAA80A41F205X  Matr. impianto: " +
                         QString("CH-77").leftJustified(30) + QString::fromUtf8("  Funziona: Sì");
    QCOMPARE(line.size(), 165);
    QCOMPARE(w->lines(), QStringList{line});
    DoubleClickRow(w.get(), 0);
    QVERIFY(!w->isVisible());
    // The second chiller report, position 2; every text written into it reaches its control.
    QCOMPARE(TextOf(Control(chillerEditor, "lblPosizione")), QString("2"));
    for (const auto& [name, text] : texts) QCOMPARE(TextOf(Control(chillerEditor, name)), text);
    QVERIFY(Ticked(chillerEditor, "chkFunzionaSi") && Ticked(chillerEditor, "chkLineeNc"));
    QVERIFY(!Ticked(chillerEditor, "chkLineeNo"));
    // The heat-generator editor is left untouched.
    QCOMPARE(TextOf(Control(editor, "txtNumRapporto")), QString());
    QVERIFY(env->ui.messages.isEmpty());
  }

  // A flag that reads neither Sì nor No loads unticked, whatever the box showed: no tick passes
  // from the card before into the report loaded.
  void aDamagedFlagLoadsUnticked() {
    QByteArray record = Numbered("1", {{"txtCognomeResp", "Rossi"}});
    // Length 2 with "Nx" and length 1 with "S": neither reads as Sì or No.
    record = WithFlagBytes(record, "chkLocaleSi", "\x02Nx");
    record = WithFlagBytes(record, "chkFunzionaSi", "\x01S");
    env->writeFile(Archive(), record);
    // chkLocaleNo holds No in the record but is ticked on the card, so the load must clear it as
    // well.
    for (const char* box : {"chkLocaleSi", "chkFunzionaSi", "chkLocaleNo"})
      Control<QCheckBox>(editor, box)->setChecked(true);
    auto w = open();
    RunSearch(w.get());
    DoubleClickRow(w.get(), 0);
    QCOMPARE(TextOf(Control(editor, "lblPosizione")), QString("1"));
    QVERIFY(!Ticked(editor, "chkLocaleSi"));
    QVERIFY(!Ticked(editor, "chkFunzionaSi"));
    QVERIFY(!Ticked(editor, "chkLocaleNo"));
  }

  // Each of these loads nothing and closes the window.
  void aPickThatCannotLoadClosesTheWindow_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("messages");
    // A marker that differs only in case counts as another marker, and neither it nor another
    // type's marker loads anything.
    QTest::newRow("marker in another case") << "allegatoii" << QStringList{};
    QTest::newRow("marker of another type") << "AllegatoIII" << QStringList{};
    QTest::newRow("double click on the empty part") << "empty part" << QStringList{};
    // Only the archive cut short brings a message, the access text.
    QTest::newRow("archive cut short before the pick") << "cut short" << QStringList{kAccess};
  }
  void aPickThatCannotLoadClosesTheWindow() {
    QFETCH(QString, how);
    QFETCH(QStringList, messages);
    const QByteArray first = Numbered("1", {{"txtCognomeResp", "Rossi"}});
    env->writeFile(Archive(), first + Numbered("2", {{"txtCognomeResp", "Verdi"}}));
    SetTextOf(Control(editor, "txtCognomeResp"), "as it was");
    // Rows whose case name is a marker pass it to open(); the other rows use the heat generators'
    // own.
    auto w = open(how.startsWith("Allegato") || how.startsWith("allegato") ? how : "AllegatoII");
    RunSearch(w.get());
    QCOMPARE(w->count(), 2);
    if (how == "empty part") {
      auto* view = w->control<QListView>("lstRecords");
      // Five pixels above the bottom of the viewport, below the two listed lines.
      const QPoint below(20, view->viewport()->height() - 5);
      QVERIFY(!view->indexAt(below).isValid());
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, below);
      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, below);
    } else {
      // The archive is shortened to its first record after listing, so row 1 points past the end
      // of the file.
      if (how == "cut short") env->writeFile(Archive(), first);
      DoubleClickRow(w.get(), 1);
    }
    QVERIFY(!w->isVisible());
    // The editor keeps what it had and shows no position.
    QCOMPARE(TextOf(Control(editor, "txtCognomeResp")), QString("as it was"));
    QCOMPARE(TextOf(Control(editor, "lblPosizione")), QString());
    QStringList shown;
    for (const ShownMessage& m : env->ui.messages) shown << m.text;
    QCOMPARE(shown, messages);
  }

  // A folder in the archive's place: the access text, the filters and the wait notice stay;
  // Cerca works again once the archive is back.
  void anArchiveThatCannotBeOpenedSaysSoAndCercaWorksAgain() {
    // A directory with the archive's name cannot be read as a file.
    QDir(env->dir.path()).mkdir(Archive());
    auto w = open();
    RunSearch(w.get(), {{"txtCognomeResp", "rossi"}});
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Plain);
    QCOMPARE(env->ui.messages[0].text, kAccess);
    QVERIFY(w->control("panAvvio")->isVisible());
    // The search stops with the filter page and the wait notice still showing.
    QVERIFY(w->control("lblAttendere")->isVisible());
    QVERIFY(!w->control("panContainer")->isVisible());
    QVERIFY(QDir(env->dir.path()).rmdir(Archive()));
    env->writeFile(Archive(), Numbered("1", {{"txtCognomeResp", "Rossi"}}));
    // The same window searches again once a file replaces the folder.
    RunSearch(w.get());
    QCOMPARE(Numbers(w.get()), QStringList{"1"});
    QVERIFY(w->control("panContainer")->isVisible());
    // Still only the message from the failed search.
    QCOMPARE(env->ui.messages.size(), 1);
  }

  // The editor's Trova: a new search owned by the editor with its marker, freed after use.
  void theEditorsTrovaOpensTheSearch_data() { AddReportTypes(); }
  void theEditorsTrovaOpensTheSearch() {
    QFETCH(QString, marker);
    use(marker);
    env->writeFile(Archive(), Numbered("1", {{"txtCognomeResp", "Rossi"}}));
    QString memory, className;
    QWidget* owner = nullptr;
    // Called on the dialog that Trova shows; it records the label, owner and class checked below,
    // then searches and picks row 0.
    env->ui.modalHandlers = {[&](QDialog* d) {
      memory = Control<QLabel>(d, "lblMemory")->text();
      owner = d->parentWidget();
      className = d->metaObject()->className();
      auto* search = static_cast<ListWindow*>(d);
      RunSearch(static_cast<SearchWindow*>(d));
      DoubleClickRow(search, 0);
    }};
    ClickCommand(editor, "cmdTrova");
    // The dialog is shown once, named frmTrova followed by the type.
    QCOMPARE(env->ui.modalsShown, QStringList{"frmTrova" + marker});
    QCOMPARE(className, "Tfrm" + QString("Trova") + marker);
    QCOMPARE(memory, marker);
    QCOMPARE(owner, editor);
    QCOMPARE(TextOf(Control(editor, "txtCognomeResp")), QString("Rossi"));
    QCOMPARE(TextOf(Control(editor, "lblPosizione")), QString("1"));
    // Once closed, no search window is left among the editor's children.
    QVERIFY(editor->findChildren<SearchWindow*>().isEmpty());
  }

  // Escape is Chiudi: a selected line is not loaded.
  void escapeClosesWithoutPicking() {
    env->writeFile(Archive(), Numbered("1", {{"txtCognomeResp", "Rossi"}}));
    env->ui.modalHandlers = {[&](QDialog* d) {
      auto* search = static_cast<SearchWindow*>(d);
      RunSearch(search);
      // A line is selected before Escape, so only the key decides whether it is loaded.
      search->selectRow(0);
      // Keys reach the dialog only once it is the active window.
      QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == d; }));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QVERIFY(!d->isVisible());
    }};
    ClickCommand(editor, "cmdTrova");
    // Nothing was loaded: the surname stays empty and no position is shown.
    QCOMPARE(TextOf(Control(editor, "txtCognomeResp")), QString());
    QCOMPARE(TextOf(Control(editor, "lblPosizione")), QString());
  }
};

VELONTRA_TEST(ReportSearchWindow)
#include "tst_ReportSearchWindow.moc"
