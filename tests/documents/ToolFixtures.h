#pragma once
// The tools of the document editors as a user reaches them: the kinds they are tested for, card
// C filled into the quote editor, the tools' windows run from the editor's commands.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>

#include "documents/DocumentKind.h"
#include "tests/documents/DocumentFixtures.h"

// The kinds whose editors are built, as data rows: a kind built later is one more row.
inline void AddBuiltKinds() {
  QTest::addColumn<const DocumentKind*>("kind");
  QTest::newRow("preventivi") << &kQuoteKind;
  QTest::newRow("ricevute") << &kReceiptKind;
  QTest::newRow("fatture") << &kInvoiceKind;
}

// Card C: a company, a quote, a client with a VAT number and no fiscal code, four rows (the
// fourth exempt) and a plant summary.
inline void FillCardC(QWidget* editor) {
  const QList<QPair<QString, QString>> texts{
      {"txtDitta", "Termo Srl"},          {"txtIvaDitta", "01234567890"},    {"txtCodFiscDitta", "01234567890"},
      {"txtNumFatt", "1"},                {"txtData", "15/03/2024"},         {"txtCliente", "Rossi Mario"},
      {"txtViaCliente", "Via Roma 1"},    {"txtCapCliente", "20100"},        {"txtCittaCliente", "Milano"},
      {"txtProvCliente", "MI"},           {"txtIvaCliente", "09876543210"},  {"txtRiferimenti", "Sostituzione caldaia"},
      {"txtPercIva", "22"},               {"txtQuant01", "2"},               {"txtPrezzo01", "19,99"},
      {"txtPercSconto01", "10"},          {"txtPrezzo02", "12,50"},          {"txtQuant03", "3"},
      {"txtPrezzo03", "0,3333"},          {"txtQuant04", "1"},               {"txtPrezzo04", "50,00"},
  };
  for (const auto& [control, text] : texts) SetTextOf(Control(editor, control), text);
  Control<QCheckBox>(editor, "chkEs04")->setChecked(true);
  Control<QLabel>(editor, "memImpianto")->setText("Gruppi termici o caldaie");
  Control<QLabel>(editor, "memPotenzaMax")->setText("24");
}

// Runs a modal window of the editor's command `command`, with `act` on it while it is up and
// active.
inline void RunTool(TestEnv& env, QWidget* editor, const QString& command, const std::function<void(QDialog*)>& act) {
  env.ui.modalHandlers = {[act](QDialog* d) {
    // A dialog over its owner counts as active while the owner is: wait for the dialog itself.
    d->activateWindow();
    QVERIFY(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
    act(d);
  }};
  ClickCommand(editor, command);
}
