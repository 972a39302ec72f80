/*
 * Checks a fiscal code typed into the shared CheckDialog field. The text passes through UpperAZ
 * and is refused unless 16 characters remain; otherwise IsValidFiscalCode decides between the
 * information and the warning verdict.
 */
#include "app/TfrmCodFisc.h"

#include <QLineEdit>

#include "app/IdentifierChecks.h"
#include "common/TextRoutines.h"

namespace {
const CheckDialogDesign kDesign{
    "frmCodFisc", " Controllo codice fiscale", 478, 254,
    "Immettere il codice fiscale e premere il pulsante di controllo.",
    "txtCodFisc", 233, 16, KeyFilter::All, TypingRule::TrimUpper};
}

TfrmCodFisc::TfrmCodFisc(QWidget* owner) : CheckDialog(kDesign, owner) {}

void TfrmCodFisc::check() {
  const QString code = UpperAZ(txtField->text());
  // The length is measured after UpperAZ, not on the raw text.
  if (code.size() != 16) {
    refuse(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
    return;
  }
  if (IsValidFiscalCode(code))
    verdict(MessageKind::Information, QStringLiteral("Il codice fiscale digitato è VALIDO."));
  else
    verdict(MessageKind::Warning, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}
