#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "common/FieldEvents.h"
#include "tests/documents/DocumentFixtures.h"
#include "tests/support/TestMain.h"

namespace {
// Enter goes round the header in one loop.
const QStringList kReturnLoop{
    "txtDitta",      "txtViaDitta",      "txtCapDitta",     "txtCittaDitta", "txtProvDitta",   "txtIvaDitta",
    "txtCodFiscDitta", "txtLibero01",    "txtLibero02",     "txtCliente",    "txtViaCliente",  "txtCapCliente",
    "txtCittaCliente", "txtProvCliente", "txtIvaCliente",   "txtCodFiscCliente", "txtRiferimenti", "txtNumFatt",
    "txtData",       "txtPagamento",     "txtBanca",        "txtIban",       "txtNote",        "txtDitta"};
}  // namespace

// The header fields of the document card: the Enter loop, the capacities, the keys each takes,
// the capitals, and the VAT rate as a number box.
class QuoteFields : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;

  QWidget* focus(const QString& name) {
    QWidget* c = Control(w, name);
    c->setFocus();
    return c;
  }
  // Leaves the field the focus is in for the client's name (or, from there, for the number).
  void leave(const QString& from) { Control(w, from == "txtCliente" ? "txtNumFatt" : "txtCliente")->setFocus(); }
  QString text(const QString& name) { return TextOf(Control(w, name)); }
  void fillTotals() {
    for (const QString& total : kTotals) SetTextOf(Control(w, total), "1,00");
  }
  bool totalsEmpty() {
    for (const QString& total : kTotals)
      if (!text(total).isEmpty()) return false;
    return true;
  }

 private slots:
  void initTestCase_data() { AddDocumentKinds(); }
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    w = OpenDocuments();
  }
  void cleanup() { env.reset(); }

  void enterGoesRoundTheHeader() {
    for (qsizetype i = 0; i + 1 < kReturnLoop.size(); ++i) {
      QTest::keyClick(focus(kReturnLoop[i]), Qt::Key_Return);
      QVERIFY2(QApplication::focusWidget() == Control(w, kReturnLoop[i + 1]),
               qPrintable(kReturnLoop[i] + " should lead to " + kReturnLoop[i + 1] + ", not " +
                          QApplication::focusWidget()->objectName()));
    }
    QTest::keyClick(focus("txtPercIva"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Control(w, "txtNote"));
  }

  // What typing leaves in a field.
  void typing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("VAT number: digits only") << "txtIvaCliente" << "ab12" << "12";
    QTest::newRow("no comma, blank or sign in a VAT number") << "txtIvaDitta" << "1, -2" << "12";
    QTest::newRow("company VAT number, cut at 11") << "txtIvaDitta" << "123456789012" << "12345678901";
    QTest::newRow("province in capitals") << "txtProvCliente" << "mi" << "MI";
    QTest::newRow("province cut at two") << "txtProvDitta" << "Milano" << "MI";
    QTest::newRow("fiscal code in capitals") << "txtCodFiscCliente" << "rssmra80a01f205x" << "RSSMRA80A01F205X";
    QTest::newRow("a blank typed at the end of an IBAN goes") << "txtIban" << "it60 x054 " << "IT60X054";
    QTest::newRow("postcode takes letters") << "txtCapCliente" << "AB 12" << "AB 12";
    QTest::newRow("VAT rate: digits and the comma") << "txtPercIva" << "2a2,5." << "22,5";
    QTest::newRow("the date takes any text") << "txtData" << "5 marzo" << "5 marzo";
  }
  void typing() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QTest::keyClicks(focus(field), keys);
    QCOMPARE(text(field), shown);
  }

  // A text longer than its field, read from a file or set by a window, is cut when the field
  // is left.
  void leavingCutsToTheCapacity_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("capacity");
    QTest::newRow("company") << "txtDitta" << 50;
    QTest::newRow("postcode") << "txtCapDitta" << 12;
    QTest::newRow("VAT number") << "txtIvaDitta" << 11;
    QTest::newRow("fiscal code") << "txtCodFiscCliente" << 16;
    QTest::newRow("number") << "txtNumFatt" << 30;
    QTest::newRow("date") << "txtData" << 20;
    QTest::newRow("notes") << "txtNote" << 250;
  }
  void leavingCutsToTheCapacity() {
    QFETCH(QString, field);
    QFETCH(int, capacity);
    const QString longText = QString("1234567890").repeated(26);
    SetTextOf(Control(w, field), longText);
    focus(field);
    leave(field);
    QCOMPARE(text(field), longText.left(capacity));
  }

  // The VAT rate is left in the shortest form of its number, rounded to 4 decimals.
  void theRateOnLeaving_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("22") << "22" << "22";
    QTest::newRow("22,0") << "22,0" << "22";
    QTest::newRow("0022") << "0022" << "22";
    QTest::newRow("10,5") << "10,5" << "10,5";
    QTest::newRow(",5") << ",5" << "0,5";
    QTest::newRow("5,") << "5," << "5";
    QTest::newRow("a comma alone") << "," << "0";
    QTest::newRow("22,123456") << "22,123456" << "22,1235";
    QTest::newRow("1,2,3") << "1,2,3" << "";
    QTest::newRow("a point") << "2.5" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blanks stay") << "   " << "   ";
    QTest::newRow("cut to ten first") << "1234567,8901" << "1234567,89";
    // Kept as the number it is, for Save to refuse.
    QTest::newRow("too large for the box") << "1E20" << "100000000000000000000";
    // Too large to calculate: kept as typed, for the calculation to say so.
    QTest::newRow("too large to calculate") << "9E99" << "9E99";
  }
  void theRateOnLeaving() {
    QFETCH(QString, typed);
    QFETCH(QString, left);
    SetTextOf(Control(w, "txtPercIva"), typed);
    focus("txtPercIva");
    leave("txtPercIva");
    QCOMPARE(text("txtPercIva"), left);
  }

  // Every key in the VAT rate empties the five totals, before the key is looked at; the row
  // amounts stay.
  void aKeyInTheRateEmptiesTheTotals_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("a digit") << int(Qt::Key_5);
    QTest::newRow("a letter, swallowed") << int(Qt::Key_A);
    QTest::newRow("an arrow") << int(Qt::Key_Left);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    QTest::newRow("Enter") << int(Qt::Key_Return);
  }
  void aKeyInTheRateEmptiesTheTotals() {
    QFETCH(int, key);
    SetTextOf(Control(w, "txtImporto01"), "5,00");
    fillTotals();
    QTest::keyClick(focus("txtPercIva"), Qt::Key(key));
    QVERIFY(totalsEmpty());
    QCOMPARE(text("txtImporto01"), QString("5,00"));
  }

  void tabEmptiesNothingAndLeaves() {
    fillTotals();
    QTest::keyClick(focus("txtPercIva"), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != Control(w, "txtPercIva"));
    QCOMPARE(text("txtTotFattura"), QString("1,00"));
  }

  // A rate longer than its box, read from the configuration file, gives way to the next key the
  // box filters; the erasers and the arrows leave it.
  void aLongRateGivesWayToTheNextKey() {
    SetTextOf(Control(w, "txtPercIva"), "12345678901");
    QTest::keyClick(focus("txtPercIva"), Qt::Key_Left);
    QCOMPARE(text("txtPercIva"), QString("1234567890"));  // cut when the key is released
    SetTextOf(Control(w, "txtPercIva"), "12345678901");
    QTest::keyClick(Control(w, "txtPercIva"), Qt::Key_7);
    QCOMPARE(text("txtPercIva"), QString("7"));
  }

  // Tab leaves every field, the digit fields and the start panel's year included.
  void tabLeavesTheDigitFields_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("company VAT number") << "txtIvaDitta";
    QTest::newRow("client VAT number") << "txtIvaCliente";
    QTest::newRow("VAT rate") << "txtPercIva";
    QTest::newRow("notes") << "txtNote";
  }
  void tabLeavesTheDigitFields() {
    QFETCH(QString, field);
    QTest::keyClick(focus(field), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != Control(w, field));
    QCOMPARE(text(field), QString());
  }

  void theYearField() {
    ClickCommand(w, "cmdEsci");
    ShowActive(w);
    QWidget* year = Control(w, "txtAnno");
    QCOMPARE(QApplication::focusWidget(), year);
    SetTextOf(year, "");
    QTest::keyClicks(year, "2a0x1.45");
    QCOMPARE(text("txtAnno"), QString("2014"));
    QTest::keyClick(year, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Control(w, "btnApri"));
    QVERIFY(Control(w, "panAvvio")->isVisible());  // Enter moves, it does not open
    year->setFocus();
    QTest::keyClick(year, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control(w, "btnApri"));
  }

  // Tab goes through the card in the order of its panels: the company, the client, the number
  // and terms, the rows of the page shown, then the rate, Calcola, the notes and the last box.
  void tabOrder() {
    const QStringList order{"txtLibero02", "txtCliente", "txtViaCliente"};
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
      QTest::keyClick(focus(order[i]), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), order[i + 1]);
    }
    const QStringList tail{"txtRiferimenti", "cmdDatiImpianto", "txtNumFatt"};
    for (qsizetype i = 0; i + 1 < tail.size(); ++i) {
      QTest::keyClick(focus(tail[i]), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), tail[i + 1]);
    }
    const QStringList row{"txtIban", "txtQuant01", "txtCodice01", "txtDesc01", "txtPrezzo01", "txtPercSconto01",
                          "chkEs01", "txtQuant02"};
    for (qsizetype i = 0; i + 1 < row.size(); ++i) {
      QTest::keyClick(focus(row[i]), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), row[i + 1]);
    }
    const QStringList foot{"chkEs05", "txtPercIva", "cmdCalcola", "txtNote", "chkSaldata"};
    for (qsizetype i = 0; i + 1 < foot.size(); ++i) {
      QTest::keyClick(focus(foot[i]), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), foot[i + 1]);
    }
  }
};

VELONTRA_TEST(QuoteFields)
#include "tst_QuoteFields.moc"
