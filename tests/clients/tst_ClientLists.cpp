/*
 * Drives the two flag-selected client lists, the advertising list and the call-back list, over an
 * archive that each test writes into a fresh TestEnv. Cards are built with ClientCard, Flagged or
 * WithRawFlag and joined into Clienti.pro before the list window is opened. The tests then read
 * the built lines, their order, find-next through txtTrova and btnTrova, the messages collected in
 * env->ui, and the pick that loads a chosen card back into frmAnagrafica. Faults are injected
 * through FileFaults before the window opens, or inside a modal handler when only the read at pick
 * time must fail.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "clients/TfrmAnagrafica.h"
#include "clients/TfrmPubblicita.h"
#include "clients/TfrmRicontatta.h"
#include "common/FileFaults.h"
#include "common/ListWindow.h"
#include "common/TextRoutines.h"
#include "tests/clients/ClientFixtures.h"
#include "tests/support/SearchDriving.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// A flag field holding exactly these bytes after its length byte.
QByteArray WithRawFlag(QByteArray card, const char* field, const QByteArray& text) {
  // Writes straight into the card at the field's offset in the client record layout: one length
  // byte, then the text. This lets a flag hold any of the byte sequences the flag tests need
  // without going through setFlag. The card is taken by value, so the caller's bytes are left as
  // they were.
  const PlacedField& f = RecordLayout::of(kClientRecord).field(QString::fromLatin1(field));
  card[f.offset] = char(text.size());
  for (int i = 0; i < text.size(); ++i) card[f.offset + 1 + i] = text[i];
  return card;
}

// Builds a client card and sets one flag on it. The default, Pubblicita, makes the advertising
// list pick the card up; pass Ricontatta for the call-back list.
QByteArray Flagged(ClientValues fields, const char* flag = "Pubblicita") {
  Record r = ClientCard(fields);
  r.setFlag(QString::fromLatin1(flag), true);
  return r.bytes();
}

}  // namespace

// The call-back and advertising lists: lines, selection by flag, order, find-next, pick.
class ClientLists : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // The list is shown at once because the tests read its lines and count right after opening. The
  // caller owns it until the end of the test.
  std::unique_ptr<TfrmPubblicita> openAdvertising() {
    auto w = std::make_unique<TfrmPubblicita>(nullptr);
    w->show();
    return w;
  }
  // Fills the find text and clicks btnTrova, which is one find-next step. The selection it leaves
  // is read back with selectedRow.
  void find(ListWindow* w, const QString& text) {
    w->control<QLineEdit>("txtTrova")->setText(text);
    QTest::mouseClick(w->control<QPushButton>("btnTrova"), Qt::LeftButton);
  }

 private slots:
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() { env.reset(); }

  void lineIsBuiltByteForByte_data() {
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("line");
    // Name and contact are columns of 30 and 20 characters, padded with blanks or cut, and joined
    // by two blanks; the plant part after them is not padded. Here Rossi Mario is 11 characters
    // plus 19 blanks, making 30, and 333 1234567 plus 9 blanks makes 20.
    QTest::newRow("full") << Flagged({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Recapito", "333 1234567"},
                                      {"Fabbricante", "Vaillant"}, {"Modello", "ecoTEC"}, {"Matricola", "A123"}})
                          << "Rossi Mario" + QString(19, ' ') + "  " + "333 1234567" + QString(9, ' ') +
                                 "  Impianto: Vaillant ecoTEC Matr. A123";
    // With no maker, model or serial, the plant part is Impianto: followed by three blanks. One
    // comes after Impianto:, one joins the empty maker and model, one comes before Matr.; Matr.
    // then ends in a blank.
    QTest::newRow("no plant data ends in a blank")
        << Flagged({{"Cognome", "Bo"}, {"Nome", "Lia"}})
        << "Bo Lia" + QString(24, ' ') + "  " + QString(20, ' ') + "  Impianto:   Matr. ";
    // Surname, a blank and Giovanni make 35 characters, cut to 30, so only Gio remains. The 25 c's
    // of the contact are cut to 20.
    QTest::newRow("name and contact cut to their widths")
        << Flagged({{"Cognome", "Abcdefghijklmnopqrstuvwxyz"}, {"Nome", "Giovanni"}, {"Recapito", QString(25, 'c')},
                    {"Matricola", "M"}})
        << "Abcdefghijklmnopqrstuvwxyz Gio" + QString("  ") + QString(20, 'c') + "  Impianto:   Matr. M";
  }
  void lineIsBuiltByteForByte() {
    QFETCH(QByteArray, card);
    QFETCH(QString, line);
    env->writeFile("Clienti.pro", card);
    auto w = openAdvertising();
    QCOMPARE(w->lines(), QStringList{line});
  }

  void theFlagMustReadSiAfterTrimming_data() {
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("listed");
    // Each row writes the bytes named by the row straight into Ricontatta. Only the two Sì rows
    // are listed, with or without a trailing blank: the value is trimmed, then compared case by
    // case.
    QTest::newRow("Sì") << QByteArray("S\xEC") << true;
    QTest::newRow("Sì and a blank") << QByteArray("S\xEC ") << true;
    QTest::newRow("capitals") << QByteArray("S\xCC") << false;
    QTest::newRow("lower case") << QByteArray("s\xEC") << false;
    QTest::newRow("SI") << QByteArray("SI") << false;
    QTest::newRow("No") << QByteArray("No") << false;
    QTest::newRow("empty") << QByteArray() << false;
  }
  void theFlagMustReadSiAfterTrimming() {
    QFETCH(QByteArray, flag);
    QFETCH(bool, listed);
    const QByteArray card = ClientCard({{"Cognome", "Rossi"}, {"Nome", "Mario"}}).bytes();
    // A blank card follows the tested one and is never listed, so the count of 1 or 0 belongs to
    // the tested card alone.
    env->writeFile("Clienti.pro", WithRawFlag(card, "Ricontatta", flag) + BlankClientCard());
    TfrmRicontatta w(nullptr);
    w.show();
    QCOMPARE(w.count(), listed ? 1 : 0);
  }

  void eachListSelectsOnItsOwnFlag() {
    // There is one card for each flag: each window must take only its own card, and each carries
    // its own title.
    env->writeFile("Clienti.pro", Flagged({{"Cognome", "Pub"}}, "Pubblicita") + Flagged({{"Cognome", "Ric"}}, "Ricontatta"));
    TfrmRicontatta calls(nullptr);
    calls.show();
    QCOMPARE(calls.count(), 1);
    QVERIFY(calls.lines().first().startsWith("Ric "));
    QCOMPARE(calls.windowTitle(), QString::fromUtf8(" Clienti da ricontattare"));
    auto ads = openAdvertising();
    QCOMPARE(ads->count(), 1);
    QVERIFY(ads->lines().first().startsWith("Pub "));
    QCOMPARE(ads->windowTitle(), QString::fromUtf8(" Clienti che accettano pubblicità"));
  }

  // a to z count as A to Z; "[" and "_" come after the letters, accented letters after all of
  // ASCII, a line that begins a longer one first; equal lines keep file order.
  void linesAreInListOrder() {
    // Positions are file order counted from 1, so _zeta is 1 and bianchi 7. Rossi and ROSSI, both
    // with contact 1, compare equal once a to z are folded, so they keep file order, 5 then 6.
    // rossi has contact 2 and sorts after both.
    env->writeFile("Clienti.pro", Flagged({{"Cognome", "_zeta"}}) + Flagged({{"Cognome", "rossi"}, {"Recapito", "2"}}) +
                                      Flagged({{"Cognome", QString::fromUtf16(u"Èrba")}}) + Flagged({{"Cognome", "[x"}}) +
                                      Flagged({{"Cognome", "Rossi"}, {"Recapito", "1"}}) +
                                      Flagged({{"Cognome", "ROSSI"}, {"Recapito", "1"}}) + Flagged({{"Cognome", "bianchi"}}));
    auto w = openAdvertising();
    QStringList names;
    // Each entry pairs the surname, taken as the line's first 8 characters trimmed, with the file
    // position kept in the item.
    for (int i = 0; i < w->count(); ++i) names << w->lines()[i].left(8).trimmed() + "/" + QString::number(w->item(i).position);
    QCOMPARE(names, (QStringList{"bianchi/7", "Rossi/5", "ROSSI/6", "rossi/2", "[x/4", "_zeta/1", QString::fromUtf16(u"Èrba/3")}));
  }

  void findNext_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("rows");
    // Lines in order: 0 Bianchi Anna, 1 Neri Franco, 2 Nerissimo Ugo, 3 Rossi Luca, 4 Rossi Mario.
    QTest::newRow("capitals find, again moves on and wraps")
        << QStringList{"ROSSI", "ROSSI", "ROSSI"} << QList<int>{3, 4, 3};
    // A different text starts over from the first line, not from the selection: neri finds row 1
    // although row 3 is selected.
    QTest::newRow("a new text restarts at the first line") << QStringList{"rossi", "neri"} << QList<int>{3, 1};
    // Pressing again with the same text when only one line matches wraps back to that same line.
    QTest::newRow("only the selected line matches") << QStringList{"bianchi", "bianchi"} << QList<int>{0, 0};
    // zzz finds nothing, so row 4 stays selected.
    QTest::newRow("nothing found keeps the selection") << QStringList{"mario", "zzz"} << QList<int>{4, 4};
    // With nothing selected, a first find that fails still selects row 0.
    QTest::newRow("first press selects the first line") << QStringList{"zzz"} << QList<int>{0};
    // neri followed by a blank matches Neri Franco but not Nerissimo Ugo, so the second press
    // wraps back to row 1.
    QTest::newRow("a trailing blank is searched too") << QStringList{"neri ", "neri "} << QList<int>{1, 1};
    QTest::newRow("an empty text finds nothing") << QStringList{"luca", ""} << QList<int>{3, 3};
    // Only a to z are folded, so FRANCÒ misses Franco, and the failed first press selects row 0.
    QTest::newRow("accented capitals are not folded") << QStringList{QString::fromUtf16(u"FRANCÒ")} << QList<int>{0};
  }
  void findNext() {
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, rows);
    env->writeFile("Clienti.pro", Flagged({{"Cognome", "Rossi"}, {"Nome", "Mario"}}) +
                                      Flagged({{"Cognome", "Neri"}, {"Nome", "Franco"}}) +
                                      Flagged({{"Cognome", "Bianchi"}, {"Nome", "Anna"}}) +
                                      Flagged({{"Cognome", "Nerissimo"}, {"Nome", "Ugo"}}) +
                                      Flagged({{"Cognome", "Rossi"}, {"Nome", "Luca"}}));
    auto w = openAdvertising();
    for (int i = 0; i < texts.size(); ++i) {
      find(w.get(), texts[i]);
      QCOMPARE(w->selectedRow(), rows[i]);
    }
    // None of these rows shows a message, even when nothing is found. The window keeps the last
    // text as folded by LowerAZ, so ROSSI is kept as rossi.
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(w->lastFindText(), LowerAZ(texts.last()));
  }

  void theFindTextIsForgottenWhenAWindowOfTheClassIsShown() {
    env->writeFile("Clienti.pro", Flagged({{"Cognome", "Rossi"}}) + Flagged({{"Cognome", "Rossini"}}));
    auto first = openAdvertising();
    find(first.get(), "ross");
    QCOMPARE(first->lastFindText(), QString("ross"));
    first->close();
    // Showing a second window clears the remembered text. The same text then counts as new and
    // restarts at row 0, even with row 1 selected.
    auto second = openAdvertising();
    QCOMPARE(second->lastFindText(), QString());
    second->selectRow(1);
    find(second.get(), "ross");  // a "new" text: starts at the first line
    QCOMPARE(second->selectedRow(), 0);
  }

  void anEmptyListSaysSoForFindAndPrint() {
    env->writeFile("Clienti.pro", ClientArchive({{{"Cognome", "Rossi"}}}));
    auto w = openAdvertising();
    // The card written here carries no advertising flag, as the count of 0 shows.
    QCOMPARE(w->count(), 0);
    find(w.get(), "rossi");
    QTest::mouseClick(w->control<QPushButton>("btnStampa"), Qt::LeftButton);
    // Find and print each refuse on an empty list with their own plain message, in click order.
    QCOMPARE(env->ui.messages.size(), 2);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Plain);
    QCOMPARE(env->ui.messages[0].text, QString("Ricerca non applicabile: la lista non contiene nessuna voce."));
    QCOMPARE(env->ui.messages[1].kind, MessageKind::Plain);
    QCOMPARE(env->ui.messages[1].text,
             QString("Operazione di stampa non applicabile: la lista non contiene nessuna voce."));
  }

  void aMissingArchiveIsCreatedEmpty() {
    auto w = openAdvertising();
    QCOMPARE(w->count(), 0);
    // Opening with no archive creates an empty Clienti.pro instead of reporting a failure.
    QVERIFY(env->exists("Clienti.pro"));
    QCOMPARE(env->readFile("Clienti.pro").size(), 0);
  }

  void anArchiveThatCannotBeReadIsReportedNotShownAsEmpty() {
    // A folder named Clienti.pro sits where the file should be. The list then shows exactly one
    // plain access-failure message and stays empty.
    QDir(env->dir.path()).mkdir("Clienti.pro");
    auto w = openAdvertising();
    QCOMPARE(w->count(), 0);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Plain);
    QCOMPARE(env->ui.messages[0].text, QString::fromUtf8(kAccessFailureText));
  }

  void aReadFailureListsNothingOfWhatWasRead() {
    env->writeFile("Clienti.pro", Flagged({{"Cognome", "Rossi"}}) + Flagged({{"Cognome", "Verdi"}}));
    // Reads of the archive fail, and neither of the two flagged cards may appear: the list is all
    // or nothing.
    FileFaults::fail("Clienti.pro", FileOp::Read);
    auto w = openAdvertising();
    QCOMPARE(w->count(), 0);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
  }

  // Two clients whose lines read the same: each line loads its own record.
  void aPickLoadsTheChosenRecordIntoTheEditor_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("position");
    // Bianchi takes row 0, so row + 1 picks the first or the second Rossi Mario. Positions 2 and 4
    // are file positions and count the unflagged card at 3, which the list skips.
    QTest::newRow("first of two equal lines") << 0 << "2";
    QTest::newRow("second of two equal lines") << 1 << "4";
  }
  void aPickLoadsTheChosenRecordIntoTheEditor() {
    QFETCH(int, row);
    QFETCH(QString, position);
    env->createWindows();
    ShowActive(frmAnagrafica);
    Record unflagged = ClientCard({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Note", "unflagged"}});
    env->writeFile("Clienti.pro", Flagged({{"Cognome", "Bianchi"}}) +
                                      Flagged({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Note", "first"},
                                               {"File01", "/a/b.pdf"}}) +
                                      unflagged.bytes() +
                                      Flagged({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Note", "second"}}));
    // Screen state the pick must overwrite: a note, and a ticked chkTerzo that no card here sets.
    frmAnagrafica->control<QLineEdit>("txtNote")->setText("on screen");
    frmAnagrafica->control<QCheckBox>("chkTerzo")->setChecked(true);
    bool closed = false;
    // Runs while the list is modal. The list must be owned by the editor, hold the three flagged
    // cards and close on the double-click.
    env->ui.modalHandlers = {[&](QDialog* d) {
      auto* list = qobject_cast<TfrmPubblicita*>(d);
      QVERIFY(list);
      QCOMPARE(list->parentWidget(), frmAnagrafica);
      QCOMPARE(list->count(), 3);
      DoubleClickRow(list, row + 1);
      closed = !list->isVisible();
    }};
    QTest::mouseClick(frmAnagrafica->control<QPushButton>("cmdPubblicita"), Qt::LeftButton);
    QCOMPARE(env->ui.modalsShown, QStringList{"frmPubblicita"});
    QVERIFY(closed);
    QCOMPARE(frmAnagrafica->control<QLabel>("lblPosizione")->text(), position);
    QCOMPARE(frmAnagrafica->control<QLineEdit>("txtNote")->text(), QString(row == 0 ? "first" : "second"));
    // The attachment path comes only with the first card, and the second pick leaves the label
    // empty.
    QCOMPARE(frmAnagrafica->control<QLabel>("lblFile01")->text(), QString(row == 0 ? "/a/b.pdf" : ""));
    // chkPubblicita ticks from the loaded flag, while chkTerzo ends unticked although it was
    // ticked before the pick.
    QVERIFY(frmAnagrafica->control<QCheckBox>("chkPubblicita")->isChecked());
    QVERIFY(!frmAnagrafica->control<QCheckBox>("chkTerzo")->isChecked());
  }

  void aPickThatCannotReadSaysSoAndCloses() {
    env->createWindows();
    env->writeFile("Clienti.pro", Flagged({{"Cognome", "Rossi"}}));
    env->ui.modalHandlers = {[&](QDialog* d) {
      auto* list = static_cast<ListWindow*>(d);
      // The fault is set only once the list is open and filled, so only the read at pick time
      // fails. That gives a message, a closed list and an editor whose position label stays empty.
      FileFaults::fail("Clienti.pro", FileOp::Open);
      DoubleClickRow(list, 0);
      QVERIFY(!list->isVisible());
    }};
    frmAnagrafica->cmdPubblicitaClick();
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kAccessFailureText));
    QCOMPARE(frmAnagrafica->control<QLabel>("lblPosizione")->text(), QString());
  }

  void theCallBackListOpensFromTheEditor() {
    env->createWindows();
    env->writeFile("Clienti.pro", Flagged({{"Cognome", "Verdi"}}, "Ricontatta"));
    int shown = -1;
    env->ui.modalHandlers = {[&](QDialog* d) { shown = static_cast<ListWindow*>(d)->count(); }};
    QTest::mouseClick(frmAnagrafica->control<QPushButton>("cmdRicontatta"), Qt::LeftButton);
    QCOMPARE(env->ui.modalsShown, QStringList{"frmRicontatta"});
    QCOMPARE(shown, 1);
    // The list window is not left as a child of the editor once it closes.
    QVERIFY(frmAnagrafica->findChildren<ListWindow*>().isEmpty());  // freed after use
  }

  void enterInTheFindFieldMovesToTrovaWithoutPressingIt() {
    env->writeFile("Clienti.pro", Flagged({{"Cognome", "Rossi"}}));
    auto w = openAdvertising();
    ShowActive(w.get());
    auto* txt = w->control<QLineEdit>("txtTrova");
    // The find field has the focus on opening. Enter there only moves the focus to btnTrova and
    // selects nothing; Enter on the button runs the find.
    QCOMPARE(QApplication::focusWidget(), txt);
    QTest::keyClicks(txt, "rossi");
    QTest::keyClick(txt, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w->control<QPushButton>("btnTrova"));
    QCOMPARE(w->selectedRow(), -1);
    QTest::keyClick(w->control<QPushButton>("btnTrova"), Qt::Key_Return);
    QCOMPARE(w->selectedRow(), 0);
  }
};

VELONTRA_TEST(ClientLists)
#include "tst_ClientLists.moc"
