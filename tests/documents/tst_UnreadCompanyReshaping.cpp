#include <QTest>

#include "tests/documents/UnreadCompanyFixtures.h"
#include "tests/support/TestMain.h"

// The issuing company could not be read when the editor was shown, and can be read again by the
// time it closes: what the user types, pastes or drops is judged as the program leaves it once
// reshaped (capitals, the cut to the box), even when the close comes before the program had the
// time to, and a figure by the number it reads as.
class UnreadCompanyReshaping : public QObject, UnreadCompanyCard {
  Q_OBJECT

 private slots:
  void initTestCase_data() { AddDocumentKinds(); }
  void init() { createEnv(); }
  void cleanup() { env.reset(); }

  // A key the program reshapes is judged by what the box then shows. After an earlier show, the
  // fiscal code retyped in small letters, the province typed in small letters with Esci at once,
  // either pasted in small letters with the mouse (no key to put in the capitals, and Esci
  // leaves the focus in the box), a twelfth digit that the full VAT number cuts away each leave
  // the box as it was: they write nothing, neither over what another window wrote meanwhile nor,
  // with no other window, at all. A real change in small letters is written in capitals; the
  // same keys in capitals write nothing.
  void aReshapedKeyIsJudgedByWhatTheBoxShows_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QByteArray>("meanwhile");
    QTest::addColumn<QByteArray>("written");
    const struct {
      const char* name;
      const char* step;
      const char* shows;
      const char* meanwhile;  // what another window writes, when it does
      const char* written;    // what the close writes, if anything
    } cases[] = {
        {"the fiscal code in small letters", "typeover txtCodFiscDitta rssmra80a01h501u", "RSSMRA80A01H501U",
         "Codice Fiscale=BNCNNA80A41H501R", nullptr},
        {"the province in small letters", "typeover txtProvDitta fc", "FC", "Provincia=RA", nullptr},
        {"the province pasted with the mouse", "mousepasteover txtProvDitta fc", "FC", "Provincia=RA", nullptr},
        {"the fiscal code pasted with the mouse", "mousepasteover txtCodFiscDitta rssmra80a01h501u",
         "RSSMRA80A01H501U", "Codice Fiscale=BNCNNA80A41H501R", nullptr},
        {"a twelfth digit in the VAT number", "type txtIvaDitta 5", "01234567890", "Partita IVA=55555555555", nullptr},
        {"a real change in small letters", "typeover txtProvDitta ra", "RA", "Provincia=BO", "Provincia=RA"},
        {"the fiscal code in capitals", "typeover txtCodFiscDitta RSSMRA80A01H501U", "RSSMRA80A01H501U",
         "Codice Fiscale=BNCNNA80A41H501R", nullptr},
        {"the province in capitals", "typeover txtProvDitta FC", "FC", "Provincia=RA", nullptr},
    };
    for (const auto& c : cases)
      for (const bool other : {true, false}) {
        const QByteArray meanwhile = other ? WithIniLine(kLetteredCode, c.meanwhile) : kLetteredCode;
        QTest::newRow(qPrintable(QString("%1, %2").arg(c.name, other ? "another window's key" : "no other window")))
            << c.step << c.shows << meanwhile << (c.written ? WithIniLine(meanwhile, c.written) : meanwhile);
      }
  }
  void aReshapedKeyIsJudgedByWhatTheBoxShows() {
    QFETCH(QString, step);
    QFETCH(QString, shows);
    QFETCH(QByteArray, meanwhile);
    QFETCH(QByteArray, written);
    if (!openUnread(meanwhile, kLetteredCode)) return;
    QVERIFY(TypingStep(w, step));
    const QString box = step.split(' ')[1];
    QCOMPARE(TextOf(Control(w, box)), shows);
    QCOMPARE(ConfigurationRewritesOf([this] { ClickCommand(w, "cmdEsci"); }), written == meanwhile ? 0 : 1);
    QCOMPARE(env->readFile("Velontra.ini"), written);
    QVERIFY(env->ui.messages.isEmpty());
  }

  // A figure is judged by the number it reads as, though Esci leaves the focus in the box and
  // nothing formats it: the shown rate in another notation, or the calculation's "0" typed over as
  // "0,00" or a lone ",", is no change and writes nothing, neither over another window's rate nor,
  // with none, at all. Another number is written as typed.
  void aFigureIsJudgedByItsValue_data() {
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("meanwhile");
    QTest::addColumn<QByteArray>("written");
    const QStringList calculated{"new", "cmdCalcola", "is txtPercIva 0"};
    const struct {
      const char* name;
      bool earlier;
      QStringList steps;
      const char* written;  // what the close writes, if anything
    } cases[] = {
        {"21,00 over the shown 21", true, {"is txtPercIva 21", "typeover txtPercIva 21,00"}, nullptr},
        {"0,00 over the calculation's 0", false, calculated + QStringList{"typeover txtPercIva 0,00"}, nullptr},
        {"a comma over the calculation's 0", false, calculated + QStringList{"typeover txtPercIva ,"}, nullptr},
        {"5,00 over the shown 21", true, {"is txtPercIva 21", "typeover txtPercIva 5,00"}, "Aliquota Iva=5,00"},
    };
    for (const auto& c : cases)
      for (const bool other : {true, false}) {
        const QByteArray meanwhile = other ? WithIniLine(kConfiguration, "Aliquota Iva=22") : kConfiguration;
        QTest::newRow(qPrintable(QString("%1, %2").arg(c.name, other ? "another window's rate" : "no other window")))
            << c.earlier << c.steps << meanwhile << (c.written ? WithIniLine(meanwhile, c.written) : meanwhile);
      }
  }
  void aFigureIsJudgedByItsValue() {
    QFETCH(bool, earlier);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, meanwhile);
    QFETCH(QByteArray, written);
    if (!(earlier ? openUnread(meanwhile) : openUnread(QByteArray(), meanwhile))) return;
    if (!runSteps(steps)) return;
    QCOMPARE(QApplication::focusWidget(), Control(w, "txtPercIva"));
    QCOMPARE(ConfigurationRewritesOf([this] { ClickCommand(w, "cmdEsci"); }), written == meanwhile ? 0 : 1);
    QCOMPARE(env->readFile("Velontra.ini"), written);
    for (const auto& m : env->ui.messages) QVERIFY2(m.kind == MessageKind::Information, qPrintable(m.text));
  }

  // A text brought in with no key is judged as the program reshapes it, even when the close comes
  // in the same turn of the event loop, before the reshaping that follows the edit has run: small
  // letters pasted from the context menu or dropped over the province and the fiscal code that
  // the boxes still show write nothing, closed with Esci or from the window's frame, neither over
  // another window's key nor, with none, at all. A real change brought in that way is written in
  // capitals, after a show that read the file too.
  void aTextBroughtWithNoKeyIsReshapedForAnImmediateClose_data() {
    const QByteArray code = "Codice Fiscale=BNCNNA80A41H501R";
    AddImmediateCloseRows(
        kLetteredCode,
        {{"the province pasted in small letters", {"mousepasteover txtProvDitta fc"}, "Provincia=RA", {}},
         {"the province dropped in small letters", {"back txtProvDitta 2", "drop txtProvDitta fc"}, "Provincia=RA", {}},
         {"the fiscal code pasted in small letters", {"mousepasteover txtCodFiscDitta rssmra80a01h501u"}, code, {}},
         {"the fiscal code dropped in small letters",
          {"back txtCodFiscDitta 16", "drop txtCodFiscDitta rssmra80a01h501u"}, code, {}},
         {"a real change pasted", {"mousepasteover txtProvDitta bo"}, "Provincia=RA", "Provincia=BO"},
         {"a real change dropped", {"back txtProvDitta 2", "drop txtProvDitta bo"}, "Provincia=RA", "Provincia=BO"}});
  }
  void aTextBroughtWithNoKeyIsReshapedForAnImmediateClose() {
    QFETCH(bool, unread);
    QFETCH(QStringList, steps);
    QFETCH(ClosedBy, close);
    QFETCH(QByteArray, meanwhile);
    QFETCH(QByteArray, written);
    if (unread) {
      if (!openUnread(meanwhile, kLetteredCode)) return;
    } else {
      env->writeFile("Velontra.ini", kLetteredCode);
      w = OpenDocuments();
    }
    if (!runSteps(steps, false)) return;
    QCOMPARE(RewritesOfClose(w, close), written == meanwhile ? 0 : 1);
    QCOMPARE(env->readFile("Velontra.ini"), written);
    QVERIFY(env->ui.messages.isEmpty());
  }
};

VELONTRA_TEST(UnreadCompanyReshaping)
#include "tst_UnreadCompanyReshaping.moc"
