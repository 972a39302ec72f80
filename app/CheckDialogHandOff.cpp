/*
 * Opens the check dialogs through one template. The dialog is built with the editor as owner and
 * given the trimmed field text, then shown modally. The unique_ptr deletes it when handOff
 * returns. The fiscal-code entry picks the VAT dialog or the fiscal-code dialog by the value's
 * content.
 */
#include "app/CheckDialogHandOff.h"

#include <QLineEdit>
#include <memory>

#include "app/TfrmCarta.h"
#include "app/TfrmCodFisc.h"
#include "app/TfrmIban.h"
#include "app/TfrmPartitaIva.h"
#include "common/TextRoutines.h"

namespace {
template <class Dialog>
void handOff(QWidget* editor, const QString& fieldText) {
  auto dialog = std::make_unique<Dialog>(editor);
  dialog->field()->setText(TrimText(fieldText));
  dialog->showModal();
}
}  // namespace

namespace CheckDialogHandOff {
void fiscalCode(QWidget* editor, const QString& fieldText) {
  // Trimmed before the test, so digits surrounded by blanks still count as digits only.
  const QString value = TrimText(fieldText);
  // The empty text counts as digits for IsAllDigits, not here.
  if (!value.isEmpty() && IsAllDigits(value))
    handOff<TfrmPartitaIva>(editor, value);
  else
    handOff<TfrmCodFisc>(editor, value);
}

void vatNumber(QWidget* editor, const QString& fieldText) { handOff<TfrmPartitaIva>(editor, fieldText); }
void cardNumber(QWidget* editor, const QString& fieldText) { handOff<TfrmCarta>(editor, fieldText); }
void iban(QWidget* editor, const QString& fieldText) { handOff<TfrmIban>(editor, fieldText); }
}  // namespace CheckDialogHandOff
