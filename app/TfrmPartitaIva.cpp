/*
 * Checks a VAT number typed into a CheckDialog built from kDesign. Eleven characters are required
 * first; then IsValidVatNumber decides between a message naming the issuing office and a warning.
 */
#include "app/TfrmPartitaIva.h"

#include <QLineEdit>

#include "app/IdentifierChecks.h"
#include "common/TextRoutines.h"

namespace {
const CheckDialogDesign kDesign{
    "frmPartitaIva", " Controllo partita IVA", 480, 254,
    "Immettere il numero di partita IVA e premere il pulsante di controllo.",
    "txtPartitaIva", 233, 11, KeyFilter::Digits, TypingRule::None};
}

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner) : CheckDialog(kDesign, owner) {}

void TfrmPartitaIva::check() {
  const QString number = UpperAZ(txtField->text());
  // Length is checked first, so input that is too short or too long gets the length message and
  // never reaches IsValidVatNumber.
  if (number.size() != 11) {
    refuse(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
    return;
  }
  // For a valid number, the office name comes from VatOfficeName applied to the three characters
  // MidChars takes starting at position 8.
  if (IsValidVatNumber(number))
    verdict(MessageKind::Information,
            QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                           "E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                VatOfficeName(MidChars(number, 8, 3)) + u'.');
  else
    verdict(MessageKind::Warning,
            QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                           "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                           "rilasciato."));
}
