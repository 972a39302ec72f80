/*
 * Checks how the four plant editor windows handle their fields: where Enter and Tab move the
 * focus, how long texts are cut, the VAT number's digits, the fiscal code's case, the province
 * lists and the glow of a focused edit. kHead, kResponsible and kTitles hold the field names
 * shared by every family; withUnit puts the family's unit field at index 2, and addChains supplies
 * each family's own part of the Enter chain and the Tab order. init creates the windows for each
 * test, open shows one editor through PlantWindow, and the tests drive it with QTest key events.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "common/FieldEvents.h"
#include "tests/plants/PlantFixtures.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// Fields before the family part, in Enter and Tab order; index 2 is replaced by withUnit.
const QStringList kHead{"txtCatasto",   "txtPotenzaMax", "UNIT",         "txtComuneImp",  "txtProvImp",
                        "txtIndirizzoImp", "txtNumImp",  "txtPalImp",    "txtScaImp",     "txtIntImp",
                        "txtFabbricante", "txtModello",  "txtMatricola"};
// Fields after the family part. In the Enter chain the last one, txtProvResp, leads back to
// txtCatasto.
const QStringList kResponsible{"txtCognomeResp", "txtNomeResp",   "txtCodFiscResp", "txtRagioneResp", "txtIvaResp",
                               "txtIndirizzoResp", "txtNumResp",  "txtComuneResp",  "txtProvResp"};
// Title boxes come only at the end of the Tab order; Enter never visits them.
const QStringList kTitles{"chkProprietario", "chkOccupante", "chkAmministratore", "chkTerzo"};

// Takes the list by value, so kHead is left unchanged; for tipo3 index 2 becomes txtScambiatore.
QStringList withUnit(QStringList head, const QString& unit) {
  head.replace(2, unit);
  return head;
}
}  // namespace

// The plant editors' fields: the Enter chains, the Tab orders, the cut to capacity, the digits
// of the VAT number and the province lists.
class PlantFields : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  // Keeps the window in w, where press and the tests look up their controls.
  void open(const QString& marker) {
    w = PlantWindow(marker);
    ShowActive(w);
  }
  // Focus goes to the control first, so the focus checks afterwards start from it.
  void press(const QString& name, Qt::Key key) {
    QWidget* c = Control(w, name);
    c->setFocus();
    QTest::keyClick(c, key);
  }

  // Both columns are added for every test, which fetches only the one it needs. For tipo1 the
  // Enter chain goes from txtDataInst straight to txtMax, while Tab passes the four unit type
  // boxes between them.
  static void addChains() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QStringList>("chain");  // the edits; the check boxes in the Tab order
    QTest::addColumn<QStringList>("tab");
    QTest::newRow("tipo1") << "tipo1"
                           << QStringList{"txtDataInst", "txtMax", "txtUtile", "txtAltroComb", "txtCanale", "txtDurezza"}
                           << QStringList{"txtDataInst", "chkSingolo",  "chkModulare",  "chkTubo",     "chkCalda",
                                          "txtMax",      "txtUtile",    "chkInvernale", "chkAcs",      "chkGPL",
                                          "chkGas",      "chkGasolio",  "chkAltro",     "txtAltroComb", "txtCanale",
                                          "chkNaturale", "chkForzata",  "txtDurezza"};
    QTest::newRow("tipo2") << "tipo2"
                           << QStringList{"txtCircuiti", "txtFiammaComb", "txtPotFrigorifera", "txtPotTermica",
                                          "txtDurezza"}
                           << QStringList{"txtCircuiti",   "chkRecupero",       "chkFiamma",        "chkCompressione",
                                          "txtFiammaComb", "txtPotFrigorifera", "txtPotTermica",    "chkRaffrescamento",
                                          "chkRiscaldamento", "txtDurezza"};
    QTest::newRow("tipo3") << "tipo3"
                           << QStringList{"txtPotTermicaNom", "txtDurezza", "txtAltroAlimentazione", "txtAltroFluido"}
                           << QStringList{"txtPotTermicaNom", "txtDurezza",    "chkInvernale",      "chkAcs",
                                          "chkCaldaAli",      "chkSurriscaldaAli", "chkVaporeAli",  "chkAltroAli",
                                          "txtAltroAlimentazione", "chkCaldaFlu", "chkVaporeFlu",   "chkAltroFlu",
                                          "txtAltroFluido"};
    QTest::newRow("tipo4") << "tipo4"
                           << QStringList{"txtTipologia", "txtDurezza", "txtAltroAlimentazione", "txtAltroFluido"}
                           << QStringList{"txtTipologia", "txtDurezza",  "chkGas",      "chkGasolio",
                                          "chkGPL",       "chkAltroAli", "txtAltroAlimentazione", "chkAcquaFlu",
                                          "chkVaporeFlu", "chkAltroFlu", "txtAltroFluido"};
  }

 private slots:
  // createWindows comes first because PlantWindow looks up an editor among the created windows.
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  void enterMovesAlongTheChain_data() { addChains(); }
  // Every field must pass the focus to the next one in the full list, province lists included.
  void enterMovesAlongTheChain() {
    QFETCH(QString, marker);
    QFETCH(QStringList, chain);
    open(marker);
    const QString unit = marker == "tipo3" ? "txtScambiatore" : marker == "tipo4" ? "txtCogeneratore" : "txtGruppo";
    const QStringList all = withUnit(kHead, unit) + chain + kResponsible;
    for (qsizetype i = 0; i < all.size(); ++i) {
      press(all[i], Qt::Key_Return);
      // The modulo wraps the last field to the first, so txtProvResp must lead to txtCatasto.
      const QString next = all[(i + 1) % all.size()];
      QVERIFY2(QApplication::focusWidget() == Control(w, next),
               qPrintable(all[i] + " should lead to " + next + ", not " + QApplication::focusWidget()->objectName()));
    }
  }

  // The Tab key visits the edits and the boxes, never the commands.
  void tabVisitsEditsAndBoxes_data() { addChains(); }
  // Walks nextInFocusChain from txtCatasto and records only widgets that Tab would stop at: those
  // with Tab focus, visible within the window, enabled and with no focus proxy.
  void tabVisitsEditsAndBoxes() {
    QFETCH(QString, marker);
    QFETCH(QStringList, tab);
    open(marker);
    const QString unit = marker == "tipo3" ? "txtScambiatore" : marker == "tipo4" ? "txtCogeneratore" : "txtGruppo";
    const QStringList expected = withUnit(kHead, unit) + tab + kResponsible + kTitles;
    QStringList visited;
    QWidget* start = Control(w, "txtCatasto");
    QWidget* c = start;
    do {
      visited << c->objectName();
      // The inner loop skips widgets Tab passes over until it finds a stop or comes back to the
      // start.
      do c = c->nextInFocusChain();
      while (c != start && !((c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(w) && c->isEnabled() && !c->focusProxy()));
    } while (c != start && visited.size() < 200);
    QCOMPARE(visited.join(" "), expected.join(" "));
  }

  void theTabKeyFollowsThatOrder_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("into the family") << "txtMatricola" << "txtDataInst";
    QTest::newRow("to a box") << "txtDataInst" << "chkSingolo";
    QTest::newRow("from a box") << "chkCalda" << "txtMax";
    QTest::newRow("out of a province list") << "txtProvImp" << "txtIndirizzoImp";
    QTest::newRow("to the title boxes") << "txtProvResp" << "chkProprietario";
    QTest::newRow("round") << "chkTerzo" << "txtCatasto";
  }
  // One Tab press from each start; chkTerzo, the last title box, must lead back to txtCatasto.
  void theTabKeyFollowsThatOrder() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    open("tipo1");
    press(from, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
  }

  void familyFieldsAreCutToTheirRecordField_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("capacity");
    QTest::newRow("installation date") << "tipo1" << "txtDataInst" << 20;
    QTest::newRow("draught") << "tipo1" << "txtCanale" << 10;
    QTest::newRow("other fuel") << "tipo1" << "txtAltroComb" << 30;
    QTest::newRow("circuits") << "tipo2" << "txtCircuiti" << 30;
    QTest::newRow("cooling capacity") << "tipo2" << "txtPotFrigorifera" << 10;
    QTest::newRow("heating power") << "tipo2" << "txtPotTermica" << 10;
    QTest::newRow("exchanger power") << "tipo3" << "txtPotTermicaNom" << 20;
    QTest::newRow("exchanger supply") << "tipo3" << "txtAltroAlimentazione" << 30;
    QTest::newRow("cogenerator type") << "tipo4" << "txtTipologia" << 30;
    QTest::newRow("cogenerator fluid") << "tipo4" << "txtAltroFluido" << 30;
    QTest::newRow("hardness") << "tipo4" << "txtDurezza" << 10;
    QTest::newRow("unit") << "tipo3" << "txtScambiatore" << 30;
    QTest::newRow("company") << "tipo2" << "txtRagioneResp" << 120;
  }
  // Example with txtCanale, capacity 10: ten 'a' are kept, the '9' after them is dropped, and
  // twelve pasted 'b' are cut to ten once focus moves to txtCatasto.
  void familyFieldsAreCutToTheirRecordField() {
    QFETCH(QString, marker);
    QFETCH(QString, field);
    QFETCH(int, capacity);
    open(marker);
    QWidget* c = Control(w, field);
    c->setFocus();
    QTest::keyClicks(c, QString(capacity, u'a'));  // any text: nothing is filtered
    QCOMPARE(TextOf(c), QString(capacity, u'a'));
    QTest::keyClicks(c, "9");
    QCOMPARE(TextOf(c), QString(capacity, u'a'));
    // Pasted, it stays whole until the field is left.
    SetTextOf(c, QString(capacity + 2, u'b'));
    Control(w, "txtCatasto")->setFocus();
    QCOMPARE(TextOf(c), QString(capacity, u'b'));
  }

  // Typing "0a1 -b2" keeps "012". Left puts the caret before the 2 and Backspace removes the 1,
  // giving "02"; Delete then removes the 2 after the unmoved caret, leaving "0". Enter moves on to
  // txtIndirizzoResp, the next responsible party field.
  void theVatNumberTakesDigitsOnly() {
    open("tipo2");
    auto* iva = Control<QLineEdit>(w, "txtIvaResp");
    iva->setFocus();
    QTest::keyClicks(iva, "0a1 -b2");
    QCOMPARE(iva->text(), QString("012"));
    QTest::keyClick(iva, Qt::Key_Left);
    QTest::keyClick(iva, Qt::Key_Backspace);
    QCOMPARE(iva->text(), QString("02"));
    QTest::keyClick(iva, Qt::Key_Home);  // swallowed: the caret stays
    QTest::keyClick(iva, Qt::Key_Delete);
    QCOMPARE(iva->text(), QString("0"));
    QTest::keyClick(iva, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Control(w, "txtIndirizzoResp"));
  }

  // The blanks around the typed letters are dropped as they are typed and the letters are
  // upper-cased, so " rss " becomes "RSS".
  void theFiscalCodeIsTrimmedAndUpperCased() {
    open("tipo1");
    auto* cf = Control<QLineEdit>(w, "txtCodFiscResp");
    cf->setFocus();
    QTest::keyClicks(cf, " rss ");
    QCOMPARE(cf->text(), QString("RSS"));
  }

  // Typing into a province list shows capitals, moves on with Enter and never adds an item or
  // completes the text from the list.
  void provinceListsTakeTypedCodes_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("next");
    QTest::newRow("plant") << "txtProvImp" << "txtIndirizzoImp";
    QTest::newRow("responsible party") << "txtProvResp" << "txtCatasto";
  }
  // Each list holds 112 codes and starts with no choice. Typed letters are upper-cased and a third
  // one is ignored, so "m", "i", "x" leave "MI"; Enter moves on without adding an item. A pasted "
  // bz " becomes "BZ" only when focus enters the list and then leaves it.
  void provinceListsTakeTypedCodes() {
    QFETCH(QString, field);
    QFETCH(QString, next);
    open("tipo3");
    auto* prov = Control<QComboBox>(w, field);
    QCOMPARE(prov->count(), 112);
    QCOMPARE(prov->itemText(0), QString("AG"));
    QCOMPARE(prov->itemText(85), QString("RM"));
    QCOMPARE(prov->itemText(111), QString("VV"));
    QCOMPARE(prov->currentIndex(), -1);
    QCOMPARE(prov->currentText(), QString());
    QVERIFY(!prov->completer());
    QCOMPARE(prov->insertPolicy(), QComboBox::NoInsert);
    prov->setFocus();
    QTest::keyClicks(prov, "m");
    QCOMPARE(prov->currentText(), QString("M"));
    QTest::keyClicks(prov, "i");
    QCOMPARE(prov->currentText(), QString("MI"));
    QTest::keyClicks(prov, "x");
    QCOMPARE(prov->currentText(), QString("MI"));
    QTest::keyClick(prov, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Control(w, next));
    QCOMPARE(prov->count(), 112);
    QCOMPARE(prov->currentText(), QString("MI"));
    // A pasted text is trimmed and upper-cased when the field is left.
    SetTextOf(prov, " bz ");
    prov->setFocus();
    Control(w, "txtCatasto")->setFocus();
    QCOMPARE(prov->currentText(), QString("BZ"));
  }

  // The edit's glow effect is found by name; its opacity is 1 while the edit has focus and 0 once
  // focus moves elsewhere.
  void everyEditGlowsWhileFocused() {
    open("tipo4");
    QWidget* c = Control(w, "txtAltroFluido");
    auto* glow = Control<GlowEffect>(w, "effAltroFluido");
    c->setFocus();
    QCOMPARE(glow->opacity(), 1.0);
    Control(w, "txtCatasto")->setFocus();
    QCOMPARE(glow->opacity(), 0.0);
  }
};

VELONTRA_TEST(PlantFields)
#include "tst_PlantFields.moc"
