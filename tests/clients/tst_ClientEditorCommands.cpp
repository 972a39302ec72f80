/*
 * Exercises the client editor's buttons that pass a field's value to another window. Each test
 * opens the editor through the fixture and drives its buttons. It then records, through the
 * environment's modal handlers and opened-URL list, what the other window was given. The tests
 * check which dialog appeared, the value it received, and that the editor's own field is left as
 * typed.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "clients/TfrmAnagrafica.h"
#include "tests/clients/ClientFixtures.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

// The client editor's commands that hand over to other windows: check dialogs, mail and help.
class ClientEditorCommands : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // Clicks the named button on the shared editor window that init opened, so it is only valid
  // between init and cleanup.
  void click(const char* name) { QTest::mouseClick(frmAnagrafica->control<QPushButton>(name), Qt::LeftButton); }

 private slots:
  // Each test gets a fresh environment with the editor open, and cleanup drops it, so no state
  // carries between rows.
  void init() { env = OpenClientEditor(); }
  void cleanup() { env.reset(); }

  // Each row pairs an editor field and its button with the dialog expected to open and the dialog
  // field that should receive the value; the fiscal-code button picks its dialog from the value,
  // so eleven digits go to the VAT dialog.
  void checkButtonsHandTheTrimmedValueOver_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("dialogField");
    QTest::newRow("fiscal code") << "txtCodFisc" << "RSSMRA80A01F205X" << "btnCodFisc" << "frmCodFisc" << "txtCodFisc";
    QTest::newRow("all digits opens the vat dialog") << "txtCodFisc" << "01234567890" << "btnCodFisc" << "frmPartitaIva" << "txtPartitaIva";
    QTest::newRow("empty fiscal code") << "txtCodFisc" << "" << "btnCodFisc" << "frmCodFisc" << "txtCodFisc";
    QTest::newRow("vat number") << "txtPartitaIva" << "01234567890" << "btnPartitaIva" << "frmPartitaIva" << "txtPartitaIva";
    QTest::newRow("card") << "txtCarta" << "4111111111111111" << "btnCarta" << "frmCarta" << "txtNumero";
    QTest::newRow("iban") << "txtIban" << "IT60X0542811101000000123456" << "btnIban" << "frmIban" << "txtIban";
  }
  void checkButtonsHandTheTrimmedValueOver() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, dialogField);
    // Two trailing blanks are appended so the test can check that the dialog receives the value
    // trimmed.
    frmAnagrafica->control<QLineEdit>(field)->setText(value + "  ");
    QString seen;
    // The handler reads the dialog field while the dialog is up, which is the only point where the
    // handed-over text can be seen.
    env->ui.modalHandlers = {[&](QDialog* d) { seen = Control<QLineEdit>(d, dialogField)->text(); }};
    // The temporary Latin-1 buffer lives until the end of this statement, long enough for the
    // click helper to look the button up.
    click(button.toLatin1().constData());
    QCOMPARE(env->ui.modalsShown, QStringList{dialog});
    QCOMPARE(seen, value);
    QCOMPARE(frmAnagrafica->control<QLineEdit>(field)->text(), value + "  ");  // nothing comes back
  }

  void mailOpensAMessageToTheAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url");
    // The blanks around the address are dropped before it goes into the mailto URL, and an empty
    // field still opens a bare "mailto:".
    QTest::newRow("address") << " mario@example.com " << "mailto:mario@example.com";
    QTest::newRow("empty") << "" << "mailto:";
  }
  void mailOpensAMessageToTheAddress() {
    QFETCH(QString, address);
    QFETCH(QString, url);
    frmAnagrafica->control<QLineEdit>("txtEmail")->setText(address);
    click("btnEmail");
    // Exactly one URL must be requested per click.
    QCOMPARE(env->ui.opened.size(), 1);
    QCOMPARE(env->ui.opened.first().toString(), url);
  }

  void helpShowsTenParagraphs() {
    QString title, text;
    env->ui.modalHandlers = {[&](QDialog* d) {
      title = Control<QLabel>(d, "lblTitolo")->text();
      text = Control<QPlainTextEdit>(d, "txtGuida")->toPlainText();
    }};
    click("cmdGuida");
    QCOMPARE(title, QString("Applicazione Anagrafica Clienti."));
    // Paragraphs are counted by splitting on blank lines, including whitespace-only ones, with
    // empty pieces discarded.
    QCOMPARE(text.split(QRegularExpression("\\n\\s*\\n"), Qt::SkipEmptyParts).size(), 10);
  }

  void attachmentsGoThroughTheDialog() {
    // The attachment path is taken from a label, and the blanks around it must not reach the
    // attach dialog's field.
    frmAnagrafica->control<QLabel>("lblFile02")->setText(" /home/a.pdf ");
    QString seen;
    env->ui.modalHandlers = {[&](QDialog* d) { seen = Control<QLineEdit>(d, "txtFile02")->text(); }};
    click("cmdFile");
    QCOMPARE(env->ui.modalsShown, QStringList{"frmAllegaCartella"});
    QCOMPARE(seen, QString("/home/a.pdf"));
  }
};

VELONTRA_TEST(ClientEditorCommands)
#include "tst_ClientEditorCommands.moc"
