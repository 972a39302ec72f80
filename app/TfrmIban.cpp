/*
 * Checks an IBAN typed into the shared CheckDialog field. The trimmed text must be exactly 27
 * characters, and IsValidIban then chooses the information or the warning verdict.
 */
#include "app/TfrmIban.h"

#include <QLineEdit>

#include "app/IdentifierChecks.h"
#include "common/TextRoutines.h"

namespace {
const CheckDialogDesign kDesign{
    "frmIban", " Controllo IBAN", 608, 270,
    "Immettere l'IBAN e premere il pulsante di controllo.",
    "txtIban", 359, 27, KeyFilter::All, TypingRule::TrimUpper};
}

TfrmIban::TfrmIban(QWidget* owner) : CheckDialog(kDesign, owner) {}

void TfrmIban::check() {
  // The length counts the blanks between the groups; the check itself ignores them.
  const QString iban = TrimText(txtField->text());
  // A 27-character entry without blanks reaches IsValidIban; the same code typed with group blanks
  // is longer and is refused here.
  if (iban.size() != 27) {
    refuse(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
    return;
  }
  if (IsValidIban(iban))
    verdict(MessageKind::Information, QStringLiteral("L'IBAN digitato è VALIDO."));
  else
    verdict(MessageKind::Warning, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}
