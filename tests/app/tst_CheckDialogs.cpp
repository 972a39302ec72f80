/*
 * Tests the four check dialogs, for the fiscal code, the VAT number, the credit card and the IBAN,
 * which CheckDialogHandOff raises over an editor with that editor's value. Each test queues a
 * handler in the TestEnv that drives the modal dialog through its field() and its Controlla and
 * Chiudi buttons, then stores what it saw in locals. Messages the dialog shows are recorded by
 * TestEnv and checked after the hand-off returns. The four verdict tables share the columns from
 * addVerdictColumns and the checks in verdict(). init builds the environment and then a shown,
 * active editor; cleanup destroys them in the reverse order.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/CheckDialog.h"
#include "app/CheckDialogHandOff.h"
#include "common/Controls.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// The check buttons of an editor, by the dialog they hand their field to.
enum class Check { FiscalCode, Vat, Card, Iban };

// Maps each Check to its hand-off. Each hand-off opens its dialog modally over the editor with the
// given value.
void handOff(Check check, QWidget* editor, const QString& value) {
  switch (check) {
    case Check::FiscalCode: CheckDialogHandOff::fiscalCode(editor, value); break;
    case Check::Vat: CheckDialogHandOff::vatNumber(editor, value); break;
    case Check::Card: CheckDialogHandOff::cardNumber(editor, value); break;
    case Check::Iban: CheckDialogHandOff::iban(editor, value); break;
  }
}

// Shown for a fiscal code that is not 16 characters long, and the dialog stays open.
const QString kCfLength = "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
const QString kCfValid = QString::fromUtf8("Il codice fiscale digitato è VALIDO.");
const QString kCfWrong = QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO.");
const QString kVatLength = "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
// The office name is appended as it is given; for offices without a name the text ends in "Comune
// di ." with an empty name.
QString vatValid(const QString& office) {
  return "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di " +
         office + ".";
}
const QString kVatWrong = QString::fromUtf8(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire "
    "informazioni relative all'Ufficio IVA che lo ha rilasciato.");
const QString kCardEmpty =
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.";
// The number appears exactly as it stood in the field, group separators included.
QString cardValid(const QString& number, const QString& network) {
  return "Il numero di carta di credito " + number + QString::fromUtf8(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") +
         network + ".";
}
const QString kCardWrong = QString::fromUtf8(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire informazioni relative "
    "al tipo di carta di credito.");
// Shown for an IBAN that is not 27 characters long, and the dialog stays open.
const QString kIbanLength = "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
const QString kIbanValid = QString::fromUtf8("L'IBAN digitato è VALIDO.");
const QString kIbanWrong = QString::fromUtf8("Attenzione: l'IBAN digitato è ERRATO!");

// A dialog over its owner counts as active for Qt as long as the owner is: wait until it is the
// active window itself, so focus events reach its field.
void activate(QDialog* d) {
  d->activateWindow();
  // qWaitFor processes events until the dialog is active or the wait times out. QVERIFY then fails
  // the test and returns from this function early.
  QVERIFY(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
}

// The kinds are stored as int so that they fit a QTest data column; they are compared against
// int(lastKind()).
constexpr int kWarning = int(MessageKind::Warning);
constexpr int kInformation = int(MessageKind::Information);
}  // namespace

// Registers Check with the meta-type system, so QTest data columns can hold it.
Q_DECLARE_METATYPE(Check)

class CheckDialogs : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  // Parent of every dialog while it is shown; nothingComesBack checks this.
  std::unique_ptr<Form> editor;

  // What one use of a check button showed.
  struct Outcome {
    QString dialog;
    QString fieldText;  // the dialog's field once typed into
    bool stillOpen = false;
    bool focusInField = false;
  };

  // Hands the value over as the editor's button does, types into the dialog's field and, when
  // asked, presses "Controlla".
  Outcome use(Check check, const QString& value, const QString& typed, bool press = true) {
    Outcome out;
    // The handler captures out and typed by reference. This is sound because the handler runs
    // inside handOff, before use returns.
    env->ui.modalHandlers << [&](QDialog* d) {
      activate(d);
      auto* dialog = qobject_cast<CheckDialog*>(d);
      QVERIFY(dialog);
      // Keys are typed only for a non-empty typed value, so rows with a pre-filled value keep
      // exactly what was handed over.
      if (!typed.isEmpty()) QTest::keyClicks(dialog->field(), typed);
      out.fieldText = dialog->field()->text();
      // Passing press as false reads the field without a verdict, so no message is shown.
      if (press) QTest::mouseClick(Control<QPushButton>(d, "btnControlla"), Qt::LeftButton);
      out.stillOpen = d->isVisible();
      // Focus is read after Controlla, so it shows where a refused value sends the user.
      out.focusInField = d->focusWidget() == dialog->field();
    };
    handOff(check, editor.get(), value);
    // value(0) gives an empty string when no modal was shown, so the comparison fails instead of
    // indexing out of range.
    out.dialog = env->ui.modalsShown.value(0);
    return out;
  }

  void addVerdictColumns() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("staysOpen");
  }

  void verdict(Check check) {
    QFETCH(QString, value);
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(bool, staysOpen);
    // Every row must produce exactly one message; staysOpen is true only for values of the wrong
    // length or empty values.
    const Outcome out = use(check, value, typed);
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(int(env->ui.lastKind()), kind);
    QCOMPARE(env->ui.lastText(), message);
    QCOMPARE(out.stillOpen, staysOpen);
    // A value of the wrong shape sends the user back to the field.
    if (staysOpen) QVERIFY(out.focusInField);
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    editor = std::make_unique<Form>("frmProva");
    // Each test starts with the editor shown and active, so the dialogs open over an active owner.
    ShowActive(editor.get());
  }
  void cleanup() {
    editor.reset();
    env.reset();
  }

  void fiscalCodeVerdicts_data() {
    addVerdictColumns();
    QTest::newRow("valid") << "" << "RSSMRA85T10A562S" << kInformation << kCfValid << false;
    QTest::newRow("valid, pre-filled") << "BNCLRA70A41F205E" << "" << kInformation << kCfValid << false;
    QTest::newRow("lower case typed") << "" << "rssmra85t10a562s" << kInformation << kCfValid << false;
    QTest::newRow("lower case pre-filled") << "rssmra85t10a562s" << "" << kInformation << kCfValid << false;
    QTest::newRow("wrong check letter") << "" << "RSSMRA85T10A562T" << kWarning << kCfWrong << false;
    QTest::newRow("15 characters") << "" << "RSSMRA85T10A562" << kWarning << kCfLength << true;
    // Seventeen letters are typed, but the field keeps 16, so the code is judged valid.
    QTest::newRow("17 typed, cut to 16") << "" << "RSSMRA85T10A562SK" << kInformation << kCfValid << false;
    // A blank inside a pre-filled value is kept, so the code still has 16 characters and is judged
    // wrong.
    QTest::newRow("blank inside") << "RSSMRA85 10A562S" << "" << kWarning << kCfWrong << false;
    // Typed, the blank is trimmed on release before the next key, so the field holds 15 characters
    // and the length warning shows.
    QTest::newRow("blank typed, trimmed away") << "" << "RSSMRA85 10A562S" << kWarning << kCfLength << true;
    QTest::newRow("hyphen inside") << "" << "RSSMRA85-10A562S" << kWarning << kCfWrong << false;
    // The accented letter counts toward the 16 characters but makes the code wrong.
    QTest::newRow("accented letter") << QString::fromUtf8("RSSMRÀ85T10A562S") << "" << kWarning << kCfWrong << false;
    QTest::newRow("empty") << "" << "" << kWarning << kCfLength << true;
  }
  void fiscalCodeVerdicts() { verdict(Check::FiscalCode); }

  void vatVerdicts_data() {
    addVerdictColumns();
    // These rows differ in the three digits before the check digit, and the row names tie them to
    // an office; 120 and 101 both name Bologna 2.
    QTest::newRow("Bologna 1") << "" << "12345670371" << kInformation << vatValid("Bologna 1") << false;
    QTest::newRow("Torino") << "" << "12345670017" << kInformation << vatValid("Torino") << false;
    QTest::newRow("Bologna 2 by 120") << "12345671205" << "" << kInformation << vatValid("Bologna 2") << false;
    QTest::newRow("Bologna 2 by 101") << "12345671015" << "" << kInformation << vatValid("Bologna 2") << false;
    // Some known office codes and every unknown code still give a valid verdict, with an empty
    // office name.
    QTest::newRow("office 103 without a name") << "" << "12345671031" << kInformation << vatValid("") << false;
    QTest::newRow("office 119 without a name") << "" << "12345671197" << kInformation << vatValid("") << false;
    QTest::newRow("unknown office") << "" << "12345675552" << kInformation << vatValid("") << false;
    QTest::newRow("wrong check digit") << "" << "12345670372" << kWarning << kVatWrong << false;
    QTest::newRow("10 digits") << "" << "1234567037" << kWarning << kVatLength << true;
    // Typed letters and the hyphen are dropped as the keys arrive, leaving the 11 digits of the
    // Bologna 1 row.
    QTest::newRow("letters swallowed") << "" << "1234-5670a371" << kInformation << vatValid("Bologna 1") << false;
    // A pre-filled letter is not filtered: the length of 11 passes and the number is judged wrong.
    QTest::newRow("letter pre-filled") << "1234567037A" << "" << kWarning << kVatWrong << false;
    QTest::newRow("empty") << "" << "" << kWarning << kVatLength << true;
  }
  void vatVerdicts() { verdict(Check::Vat); }

  void cardVerdicts_data() {
    addVerdictColumns();
    const QString diners = "Diner's Club / Carte Blanche";
    const QList<QPair<QString, QString>> valid{
        {"30569309025904", diners},        {"36000000000008", diners},     {"38520000023237", diners},
        {"341111111111111", "American Express"}, {"378282246310005", "American Express"},
        {"3100000000000003", "JCB"},        {"3300000000000001", "JCB"},   {"3530111333300000", "JCB"},
        {"4111111111111111", "Visa"},       {"5555555555554444", "MasterCard"},
        {"6011111111111117", "Discover"}};
    // The row name joins the network with the first two digits. The pointer from qPrintable lives
    // until newRow returns.
    for (const auto& [number, network] : valid)
      QTest::newRow(qPrintable(network + " " + number.left(2)))
          << "" << number << kInformation << cardValid(number, network) << false;
    // Pre-filled separators stay in the field and in the message, and they do not stop the check.
    QTest::newRow("groups pre-filled") << "4111-1111 1111-1111" << "" << kInformation
                                       << cardValid("4111-1111 1111-1111", "Visa") << false;
    // Twenty-one characters are pre-filled. The first 20, "4111-1111-1111-1111-", hold the 16
    // valid digits, so the trailing 8 does not affect the verdict, but the message still shows it.
    QTest::newRow("first 20 characters only") << "4111-1111-1111-1111-8" << "" << kInformation
                                              << cardValid("4111-1111-1111-1111-8", "Visa") << false;
    // Typed blanks, the letter and hyphens are dropped, so the message shows only the 16 digits.
    QTest::newRow("letters swallowed") << "" << "4111 1111x1111-1111" << kInformation
                                       << cardValid("4111111111111111", "Visa") << false;
    QTest::newRow("Luhn failure") << "" << "4111111111111112" << kWarning << kCardWrong << false;
    // Numbers that pass the Luhn test but have a leading digit no network is matched to are
    // reported as wrong.
    QTest::newRow("valid, begins with 2") << "" << "2223003122003222" << kWarning << kCardWrong << false;
    QTest::newRow("valid, begins with 32") << "" << "3200000000000002" << kWarning << kCardWrong << false;
    QTest::newRow("valid, begins with 7") << "" << "7000000000000005" << kWarning << kCardWrong << false;
    QTest::newRow("valid, begins with 0") << "" << "00" << kWarning << kCardWrong << false;
    QTest::newRow("empty") << "" << "" << kWarning << kCardEmpty << true;
    // Typed blanks are dropped, which leaves an empty field and the empty warning.
    QTest::newRow("blanks only typed") << "" << "   " << kWarning << kCardEmpty << true;
  }
  void cardVerdicts() { verdict(Check::Card); }

  void ibanVerdicts_data() {
    addVerdictColumns();
    QTest::newRow("valid") << "" << "IT60X0542811101000000123456" << kInformation << kIbanValid << false;
    QTest::newRow("lower case typed") << "" << "it60x0542811101000000123456" << kInformation << kIbanValid << false;
    QTest::newRow("lower case pre-filled") << "it60x0542811101000000123456" << "" << kInformation << kIbanValid
                                           << false;
    QTest::newRow("one digit changed") << "" << "IT60X0542811101000000123457" << kWarning << kIbanWrong << false;
    QTest::newRow("26 characters") << "" << "IT60X054281110100000012345" << kWarning << kIbanLength << true;
    // Blanks typed at the end are trimmed at once; the editor's value may hold them inside.
    QTest::newRow("groups typed") << "" << "IT60 X054 2811 1010 0000 0123 456" << kInformation << kIbanValid
                                  << false;
    // Leaving the field for "Controlla" cuts the 33 characters to 27.
    QTest::newRow("groups pre-filled, cut on leaving") << "IT60 X054 2811 1010 0000 0123 456" << "" << kWarning
                                                       << kIbanWrong << false;
    // The blanks bring the length to exactly 27, and the value is valid once they are ignored.
    QTest::newRow("27 with blanks, valid without") << "ES91 2100 0418 450200051332" << "" << kInformation
                                                   << kIbanValid << false;
    // A plus or minus sign fills a position, so the length passes and the IBAN is judged wrong.
    QTest::newRow("plus sign inside") << "" << "IT60+0742811101000000123456" << kWarning << kIbanWrong << false;
    QTest::newRow("minus sign inside") << "" << "IT60-0542811101000200123456" << kWarning << kIbanWrong << false;
    QTest::newRow("empty") << "" << "" << kWarning << kIbanLength << true;
  }
  void ibanVerdicts() { verdict(Check::Iban); }

  void handsOverTheTrimmedValue_data() {
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("box");
    // A fiscal code field holding 11 digits opens the VAT dialog instead. Adding one letter keeps
    // it with the fiscal code dialog.
    QTest::newRow("fiscal code of digits") << Check::FiscalCode << " 12345670371 " << "frmPartitaIva"
                                           << "12345670371";
    QTest::newRow("fiscal code of letters") << Check::FiscalCode << " rssmra85t10a562s" << "frmCodFisc"
                                            << "rssmra85t10a562s";
    QTest::newRow("digits and one letter") << Check::FiscalCode << "1234567037A" << "frmCodFisc" << "1234567037A";
    QTest::newRow("empty fiscal code") << Check::FiscalCode << "" << "frmCodFisc" << "";
    // A value of blanks only is trimmed to empty.
    QTest::newRow("blank fiscal code") << Check::FiscalCode << "   " << "frmCodFisc" << "";
    QTest::newRow("VAT of letters") << Check::Vat << " ABC " << "frmPartitaIva" << "ABC";
    QTest::newRow("card") << Check::Card << "\t4111-1111 " << "frmCarta" << "4111-1111";
    // Only the outer blanks are trimmed, and the lower case is kept.
    QTest::newRow("IBAN") << Check::Iban << " it60 x054 " << "frmIban" << "it60 x054";
  }
  void handsOverTheTrimmedValue() {
    QFETCH(Check, check);
    QFETCH(QString, field);
    QFETCH(QString, dialog);
    QFETCH(QString, box);
    // Nothing is typed or pressed, so the field shows the handed-over text and no message appears.
    const Outcome out = use(check, field, "", false);
    QCOMPARE(out.dialog, dialog);
    QCOMPARE(out.fieldText, box);
    QVERIFY(env->ui.messages.isEmpty());
  }

  // The editor's field keeps its value whatever happens in the dialog, and the dialog, owned by
  // the editor while it is up, is freed afterwards.
  void nothingComesBack() {
    QLineEdit* txtCodFisc = MakeEdit(editor.get(), "txtCodFisc", {10, 10, 200, 30});
    txtCodFisc->setText("12345670371");
    // The QPointer turns null once the dialog is destroyed, which proves that it is freed.
    QPointer<QDialog> shown;
    env->ui.modalHandlers << [&](QDialog* d) {
      shown = d;
      QCOMPARE(d->parent(), editor.get());
      // The field is retyped with another number inside the VAT dialog; the verdict then names
      // that number's office.
      auto* box = qobject_cast<CheckDialog*>(d)->field();
      box->clear();
      QTest::keyClicks(box, "12345670017");
      QTest::mouseClick(Control<QPushButton>(d, "btnControlla"), Qt::LeftButton);
    };
    // The hand-off receives only a copy of the text, so the editor's field cannot change.
    CheckDialogHandOff::fiscalCode(editor.get(), txtCodFisc->text());
    QCOMPARE(env->ui.modalsShown, QStringList{"frmPartitaIva"});
    QCOMPARE(env->ui.lastText(), vatValid("Torino"));
    QCOMPARE(txtCodFisc->text(), QString("12345670371"));
    QVERIFY(shown.isNull());
  }

  void typingRules_data() {
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fiscal code upper-cased") << Check::FiscalCode << "rssmra85" << "RSSMRA85";
    // Each release trims: a blank typed at the end is gone before the next key.
    QTest::newRow("fiscal code trimmed as typed") << Check::FiscalCode << " ab c " << "ABC";
    QTest::newRow("fiscal code cut to 16") << Check::FiscalCode << "abcdefghijklmnopqrs" << "ABCDEFGHIJKLMNOP";
    // Only digits are accepted: "1a2 3-4.5" keeps 12345.
    QTest::newRow("VAT digits only") << Check::Vat << "1a2 3-4.5" << "12345";
    QTest::newRow("VAT cut to 11") << Check::Vat << "1234567890123" << "12345678901";
    QTest::newRow("card digits only") << Check::Card << "4111 1111-x" << "41111111";
    QTest::newRow("card cut to 30") << Check::Card << QString(35, '7') << QString(30, '7');
    // The IBAN field accepts signs, but the blank typed after "it60" is trimmed before "x"
    // arrives.
    QTest::newRow("IBAN takes every key, upper-cased") << Check::Iban << "it60 x0-5+" << "IT60X0-5+";
    QTest::newRow("IBAN cut to 27") << Check::Iban << QString(30, 'a') << QString(27, 'A');
  }
  void typingRules() {
    QFETCH(Check, check);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(use(check, "", typed, false).fieldText, shown);
  }

  // A text that arrived without keys (pasted) is cut when the field is left, and only cut.
  void leavingCuts_data() {
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("left");
    // Pasted text is only cut to the field's length, without upper-casing or filtering.
    QTest::newRow("fiscal code") << Check::FiscalCode << "rssmra85t10a562sxyz" << "rssmra85t10a562s";
    QTest::newRow("VAT") << Check::Vat << "1234567890123" << "12345678901";
    QTest::newRow("card") << Check::Card << QString(32, 'x') << QString(30, 'x');
    QTest::newRow("IBAN") << Check::Iban << QString(29, 'a') << QString(27, 'a');
  }
  void leavingCuts() {
    QFETCH(Check, check);
    QFETCH(QString, pasted);
    QFETCH(QString, left);
    QString after;
    env->ui.modalHandlers << [&](QDialog* d) {
      activate(d);
      QLineEdit* box = qobject_cast<CheckDialog*>(d)->field();
      box->setText(pasted);
      // Moving focus to Chiudi leaves the field, and leaving the field applies the cut.
      Control<QPushButton>(d, "btnChiudi")->setFocus();
      after = box->text();
    };
    handOff(check, editor.get(), "");
    QCOMPARE(after, left);
  }

  void design_data() {
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("fieldWidth");
    // Each row gives the caption, the dialog size, the instruction, and the field's name and
    // width; the IBAN dialog is the widest and tallest.
    QTest::newRow("fiscal code") << Check::FiscalCode << " Controllo codice fiscale" << QSize(478, 254)
                                 << "Immettere il codice fiscale e premere il pulsante di controllo." << "txtCodFisc"
                                 << 233;
    QTest::newRow("VAT") << Check::Vat << " Controllo partita IVA" << QSize(480, 254)
                         << "Immettere il numero di partita IVA e premere il pulsante di controllo."
                         << "txtPartitaIva" << 233;
    QTest::newRow("card") << Check::Card << " Controllo carta di credito" << QSize(519, 254)
                          << "Immettere il numero di carta di credito e premere il pulsante di controllo."
                          << "txtNumero" << 271;
    QTest::newRow("IBAN") << Check::Iban << " Controllo IBAN" << QSize(608, 270)
                          << "Immettere l'IBAN e premere il pulsante di controllo." << "txtIban" << 359;
  }
  void design() {
    QFETCH(Check, check);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QString, instruction);
    QFETCH(QString, field);
    QFETCH(int, fieldWidth);
    env->ui.modalHandlers << [&](QDialog* d) {
      QCOMPARE(d->windowTitle(), caption);
      QCOMPARE(d->size(), client);
      QCOMPARE(Control<QLabel>(d, "lblTitolo")->text(), instruction);
      auto* box = Control<QLineEdit>(d, field);
      QCOMPARE(box->width(), fieldWidth);
      // Every field uses a bold 20-pixel monospace font.
      QCOMPARE(box->font().family(), QString("Liberation Mono"));
      QCOMPARE(box->font().pixelSize(), 20);
      QVERIFY(box->font().bold());
      QCOMPARE(d->focusWidget(), box);
      auto* controlla = Control<QPushButton>(d, "btnControlla");
      auto* chiudi = Control<QPushButton>(d, "btnChiudi");
      QCOMPARE(controlla->text(), QString("Controlla"));
      QCOMPARE(chiudi->text(), QString("Chiudi"));
      // Tab runs from the field to Controlla to Chiudi. Neither button is auto-default, so Enter
      // in the field does not press one.
      QCOMPARE(box->nextInFocusChain(), controlla);
      QCOMPARE(controlla->nextInFocusChain(), chiudi);
      QVERIFY(!controlla->autoDefault() && !chiudi->autoDefault());
    };
    handOff(check, editor.get(), "");
    QCOMPARE(env->ui.modalsShown.size(), 1);
  }

  // Enter in the field moves to "Controlla" and checks nothing; Enter there runs the check.
  void enterMovesToControlla_data() {
    QTest::addColumn<Check>("check");
    QTest::newRow("fiscal code") << Check::FiscalCode;
    QTest::newRow("VAT") << Check::Vat;
    QTest::newRow("card") << Check::Card;
    QTest::newRow("IBAN") << Check::Iban;
  }
  void enterMovesToControlla() {
    QFETCH(Check, check);
    env->ui.modalHandlers << [&](QDialog* d) {
      activate(d);
      QLineEdit* box = qobject_cast<CheckDialog*>(d)->field();
      QTest::keyClick(box, Qt::Key_Return);
      QCOMPARE(d->focusWidget(), Control<QPushButton>(d, "btnControlla"));
      QVERIFY(env->ui.messages.isEmpty());
      QVERIFY(d->isVisible());
      // The second Enter, now on Controlla, checks the empty value and shows a single warning.
      QTest::keyClick(d->focusWidget(), Qt::Key_Return);
      QCOMPARE(env->ui.messages.size(), 1);  // the empty value's warning
    };
    handOff(check, editor.get(), "");
  }

  // Reuses the one-row-per-dialog table of the Enter test.
  void chiudiClosesSilently_data() { enterMovesToControlla_data(); }
  void chiudiClosesSilently() {
    QFETCH(Check, check);
    bool open = true;
    env->ui.modalHandlers << [&](QDialog* d) {
      QTest::mouseClick(Control<QPushButton>(d, "btnChiudi"), Qt::LeftButton);
      open = d->isVisible();
    };
    // A valid value is pre-filled, and Chiudi closes the dialog without checking it.
    handOff(check, editor.get(), "RSSMRA85T10A562S");
    QVERIFY(!open);
    QVERIFY(env->ui.messages.isEmpty());
  }
};

// Registers the class with the shared test main.
VELONTRA_TEST(CheckDialogs)
#include "tst_CheckDialogs.moc"
