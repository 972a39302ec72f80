#include <QTest>

#include "tests/documents/UnreadCompanyFixtures.h"
#include "tests/support/TestMain.h"

namespace {
// A company that the program would reshape if anything made it: a province in small letters, a
// VAT number and a fiscal code longer than their boxes, an IBAN in small letters. Records written
// by other tools, or by hand, hold such texts.
const QStringList kLongCompany{"Clima Nord",  "Via Po 2",      "40100",        "Bologna",
                               "bo",          "IT01234567890", "rssmra80a01h501uxyz", "Tel. 051 1",
                               "Fax 051 2",   "60 gg",         "Banca Emilia", "it60x0542811101000000123456",
                               "10"};
}  // namespace

// Every command reads each box of the issuing company as the program leaves it, and what the
// program reshapes is only ever the user's own text: a key released in another box, a record
// loaded afterwards, the close; a text brought in with no key and a command in the same turn; a
// box entered and left with the mouse; a figure compared as leaving its box makes it.
class CompanyBoxesAsLeft : public QObject, UnreadCompanyCard {
  Q_OBJECT

  // A text brought in with the context menu's paste, over the box's text, or dropped.
  static void addBringRows() {
    QTest::addColumn<QString>("bring");
    QTest::newRow("pasted") << "mousepasteover";
    QTest::newRow("dropped") << "drop";
  }

  // Opens the editor on 2014 with the file read, or after a failed read; false, with the
  // failure recorded, when it did not open so.
  [[nodiscard]] bool open(bool unread, const QByteArray& file) {
    if (unread) return openUnread(QByteArray(), file);
    env->writeFile("Velontra.ini", file);
    w = OpenDocuments();
    return true;
  }

 private slots:
  void initTestCase_data() { AddDocumentKinds(); }
  void init() { createEnv(); }
  void cleanup() { env.reset(); }

  // A key pressed in a company box and let go only once Tab, Return or a click has moved the
  // focus on, as a fast typist rolls the keys: its release reaches another box. A record loaded
  // next is shown as it stands, and the close writes its texts exactly as the card shows them,
  // after a show that read the file and after one that could not: no capitals and no cut that
  // the key's box was owed before the record came.
  void aKeyReleasedElsewhereLeavesTheLoadedRecordAlone_data() {
    QTest::addColumn<bool>("unread");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<MoveOn>("moveOn");
    const struct {
      const char* box;
      char key;
    } keys[] = {{"txtIvaDitta", '5'}, {"txtCodFiscDitta", 'x'}, {"txtProvDitta", 'x'}};
    const QPair<MoveOn, const char*> moves[] = {
        {MoveOn::Tab, "Tab"}, {MoveOn::Return, "Return"}, {MoveOn::Click, "a click into the name"}};
    for (const bool unread : {false, true})
      for (const auto& k : keys)
        for (const auto& [move, name] : moves)
          QTest::newRow(qPrintable(QString("%1, %2 released after %3").arg(unread ? "unread" : "read", k.box, name)))
              << unread << QString(k.box) << QChar(k.key) << move;
  }
  void aKeyReleasedElsewhereLeavesTheLoadedRecordAlone() {
    QFETCH(bool, unread);
    QFETCH(QString, box);
    QFETCH(QChar, key);
    QFETCH(MoveOn, moveOn);
    env->writeFile(Archive(), DocumentWithCompany("1", kLongCompany));
    if (!open(unread, kConfiguration)) return;
    QWidget* field = Control(w, box);
    field->setFocus();
    QWidget* focus = ReleaseElsewhere(field, char(key.unicode()), moveOn, Control(w, "txtDitta"));
    QVERIFY(focus && focus != field && !field->isAncestorOf(focus));
    ClickCommand(w, "cmdPrimo");
    for (qsizetype i = 0; i < kModelCompany.size(); ++i)
      QCOMPARE(TextOf(Control(w, kModelCompany[i].control)), kLongCompany[i]);
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), ConfigurationOf(kLongCompany));
  }

  // A text pasted from the context menu or dropped, then a command before the event loop has
  // turned, as when a busy program queues the click: Save stores the text in capitals and cut
  // to its box, the calculation works on the quantity cut to its cell.
  void aCommandInTheSameTurnAsAPasteReadsItReshaped_data() {
    QTest::addColumn<QString>("bring");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    for (const char* bring : {"mousepasteover", "drop"}) {
      QTest::newRow(qPrintable(QString("%1, the province").arg(bring))) << bring << "txtProvDitta" << "bo" << "BO";
      QTest::newRow(qPrintable(QString("%1, the VAT number").arg(bring)))
          << bring << "txtIvaDitta" << "98765432101999" << "98765432101";
      QTest::newRow(qPrintable(QString("%1, the fiscal code").arg(bring)))
          << bring << "txtCodFiscDitta" << "bncnna80a41h501rxyz" << "BNCNNA80A41H501R";
    }
  }
  void aCommandInTheSameTurnAsAPasteReadsItReshaped() {
    QFETCH(QString, bring);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    env->writeFile("Velontra.ini", kConfiguration);
    w = OpenDocuments();
    newDocument();
    set("txtNumFatt", "1");
    set("txtData", "01/02/2014");
    set(box, QString());
    QVERIFY(TypingStep(w, QString("%1 %2 %3").arg(bring, box, text), false));
    ClickCommand(w, "cmdSalva");
    QCOMPARE(env->ui.lastText(), kInserted);
    QCOMPARE(StoredText(env->readFile(Archive()), 1, box), stored.toLatin1());
    QCOMPARE(TextOf(Control(w, box)), stored);
  }
  // The check of the fiscal code in the same turn as a paste or a drop is handed the code in
  // capitals and cut to its box.
  void aCheckInTheSameTurnAsAPasteGetsItReshaped_data() { addBringRows(); }
  void aCheckInTheSameTurnAsAPasteGetsItReshaped() {
    QFETCH(QString, bring);
    w = OpenDocuments();
    set("txtCodFiscDitta", QString());
    QVERIFY(TypingStep(w, bring + " txtCodFiscDitta rssmra80a01h501uxyz", false));
    QString seen;
    env->ui.modalHandlers = {[&seen](QDialog* d) { seen = Control<QLineEdit>(d, "txtCodFisc")->text(); }};
    QTest::mouseClick(Control<QPushButton>(w, "btnCodFiscDitta"), Qt::LeftButton);
    QCOMPARE(env->ui.modalsShown, QStringList{"frmCodFisc"});
    QCOMPARE(seen, QString("RSSMRA80A01H501U"));
  }
  // The calculation in the same turn as a paste works on the quantity cut to its cell (the
  // command takes the focus, whose leaving the cell cuts it too).
  void theCalculationInTheSameTurnAsAPasteReadsItCut_data() { addBringRows(); }
  void theCalculationInTheSameTurnAsAPasteReadsItCut() {
    QFETCH(QString, bring);
    w = OpenDocuments();
    newDocument();
    set("txtPrezzo01", "1,00");
    set("txtQuant01", QString());
    QVERIFY(TypingStep(w, bring + " txtQuant01 1234567", false));
    ClickCommand(w, "cmdCalcola");
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(TextOf(Control(w, "txtQuant01")), QString("123456"));
    QCOMPARE(TextOf(Control(w, "txtImporto01")), QString("123456,00"));
  }

  // Nothing owed, nothing changed: a name longer than its box, a province in small letters and
  // a VAT number longer than its box, read at the show and left alone, come back byte for byte.
  void textsLeftAloneComeBackByteForByte() {
    const QByteArray file = Replaced(kConfiguration, {{"Nome=Termo Srl", "Nome=" + QByteArray(60, 'T')},
                                                      {"Provincia=FC", "Provincia=fc"},
                                                      {"Partita IVA=01234567890", "Partita IVA=IT01234567890"}});
    env->writeFile("Velontra.ini", file);
    w = OpenDocuments();
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), file);
  }

  // A rate compared as leaving its box makes it, against what the show left (21, another
  // window's 22 in the file by the close): a record of 10 loaded and then 21,00 typed, a record
  // holding 21,00, and 21,00001, which the box rounds to 21, write nothing, whether Esci comes at
  // once or after Tab has left the box.
  void aFigureIsComparedAsItsBoxLeavesIt_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("tabFirst");
    const struct {
      const char* name;
      QStringList steps;
    } cases[] = {
        {"a record of 10, then 21,00 typed", {"cmdPrimo", "is txtPercIva 10", "typeover txtPercIva 21,00"}},
        {"a record of 21,00", {"cmdUltimo", "is txtPercIva 21,00"}},
        {"21,00001 over 21", {"is txtPercIva 21", "typeover txtPercIva 21,00001"}},
    };
    for (const auto& c : cases)
      for (const bool tabFirst : {false, true})
        QTest::newRow(qPrintable(QString("%1, %2").arg(c.name, tabFirst ? "Tab then Esci" : "Esci at once")))
            << c.steps << tabFirst;
  }
  void aFigureIsComparedAsItsBoxLeavesIt() {
    QFETCH(QStringList, steps);
    QFETCH(bool, tabFirst);
    env->writeFile(Archive(), DocumentBytes({{"txtNumFatt", "1"}, {"txtCliente", "Gialli"}, {"txtPercIva", "10"}}) +
                                  DocumentBytes({{"txtNumFatt", "2"}, {"txtCliente", "Neri"}, {"txtPercIva", "21,00"}}));
    const QByteArray meanwhile = WithIniLine(kConfiguration, "Aliquota Iva=22");
    if (!openUnread(meanwhile)) return;
    if (!runSteps(steps)) return;
    Control(w, "txtPercIva")->setFocus();
    if (tabFirst) {
      QTest::keyClick(Control(w, "txtPercIva"), Qt::Key_Tab);
      QCoreApplication::processEvents();
    }
    QCOMPARE(ConfigurationRewritesOf([this] { ClickCommand(w, "cmdEsci"); }), 0);
    QCOMPARE(env->readFile("Velontra.ini"), meanwhile);
  }

  // The rate takes one comma, as the rows' cells do: a second one typed is refused, and a text
  // pasted or dropped that reads as no number leaves the rate as it was, so that leaving the box
  // never empties it into a document computed at 0 %.
  void theRateTakesOneComma_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("shows");
    QTest::newRow("typed") << "typeover txtPercIva 21,0,00" << "21,000";
    QTest::newRow("pasted with the keys") << "pasteover txtPercIva 21,0,00" << "21";
    QTest::newRow("pasted with the mouse") << "mousepasteover txtPercIva 21,0,00" << "21";
    QTest::newRow("dropped") << "drop txtPercIva ,0,00" << "21";
    QTest::newRow("letters pasted") << "mousepasteover txtPercIva iva" << "21";
  }
  void theRateTakesOneComma() {
    QFETCH(QString, step);
    QFETCH(QString, shows);
    env->writeFile("Velontra.ini", kConfiguration);
    w = OpenDocuments();
    newDocument();
    QCOMPARE(TextOf(Control(w, "txtPercIva")), QString("21"));
    QVERIFY(TypingStep(w, step));
    QCOMPARE(TextOf(Control(w, "txtPercIva")), shows);
    QTest::keyClick(Control(w, "txtPercIva"), Qt::Key_Tab);
    QCOMPARE(TextOf(Control(w, "txtPercIva")), QString("21"));
    ClickCommand(w, "cmdCalcola");
    QVERIFY(env->ui.messages.isEmpty());
    QCOMPARE(TextOf(Control(w, "txtTotImposta")), QString("2,10"));
  }

  // Shift pressed in a box and let go only once the box's context menu is open: the release goes
  // to the menu, so the menu's Paste comes with no key held. The province gets its capitals in
  // the same turn, and a rate that would be no number is refused whatever the keys, so that the
  // close keeps the rate instead of writing 0.
  void aKeyHeldAsTheMenuOpensIsHeldNoMore_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("province") << "txtProvDitta" << "mi" << "MI" << WithIniLine(kConfiguration, "Provincia=MI");
    QTest::newRow("rate") << "txtPercIva" << "21,0,00" << "21" << kConfiguration;
  }
  void aKeyHeldAsTheMenuOpensIsHeldNoMore() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, shows);
    QFETCH(QByteArray, written);
    env->writeFile("Velontra.ini", kConfiguration);
    w = OpenDocuments();
    QWidget* target = Control(w, box);
    auto* combo = qobject_cast<QComboBox*>(target);
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(target);
    target->setFocus();
    edit->selectAll();
    QTest::keyPress(target, Qt::Key_Shift);
    QVERIFY(PasteFromContextMenu(edit, pasted, false, [](QMenu* menu) { QTest::keyRelease(menu, Qt::Key_Shift); }));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(TextOf(target), shows);
    ClickCommand(w, "cmdEsci");
    QCOMPARE(env->readFile("Velontra.ini"), written);
  }

  // A province kept in small letters, read by an earlier show; the read then fails. A click into
  // the province and a click out of it, with no key, is no change: the close writes nothing and
  // leaves the file alone, another window's province included.
  void aVisitWithTheMouseWritesNothing_data() {
    QTest::addColumn<QByteArray>("meanwhile");
    const QByteArray small = WithIniLine(kConfiguration, "Provincia=to");
    QTest::newRow("another window's province") << WithIniLine(small, "Provincia=RA");
    QTest::newRow("no other window") << small;
  }
  void aVisitWithTheMouseWritesNothing() {
    QFETCH(QByteArray, meanwhile);
    if (!openUnread(meanwhile, WithIniLine(kConfiguration, "Provincia=to"))) return;
    QCOMPARE(TextOf(Control(w, "txtProvDitta")), QString("to"));
    ClickInto(Control(w, "txtProvDitta"));
    QVERIFY(Control(w, "txtProvDitta")->hasFocus());
    ClickInto(Control(w, "txtDitta"));
    QVERIFY(Control(w, "txtDitta")->hasFocus());
    QCOMPARE(ConfigurationRewritesOf([this] { ClickCommand(w, "cmdEsci"); }), 0);
    QCOMPARE(env->readFile("Velontra.ini"), meanwhile);
  }
};

VELONTRA_TEST(CompanyBoxesAsLeft)
#include "tst_CompanyBoxesAsLeft.moc"
