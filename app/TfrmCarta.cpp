#include "app/TfrmCarta.h"

#include <QLineEdit>

#include "app/IdentifierChecks.h"
#include "common/TextRoutines.h"

namespace {
const CheckDialogDesign kDesign{
    "frmCarta", " Controllo carta di credito", 519, 254,
    "Immettere il numero di carta di credito e premere il pulsante di controllo.",
    "txtNumero", 271, 30, KeyFilter::Digits, TypingRule::TrimUpper};
}

TfrmCarta::TfrmCarta(QWidget* owner) : CheckDialog(kDesign, owner) {}

void TfrmCarta::check() {
  const QString trimmed = TrimText(txtField->text());
  if (trimmed.isEmpty()) {
    refuse(QStringLiteral(
        "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."));
    return;
  }
  // The kind comes from the text as it stands; the network from its trimmed form.
  const QString network = CardNetworkName(CardNumberKind(txtField->text()), trimmed);
  // A number without a network in the table, a valid one beginning with 3 included, is not a
  // card the program can name: it gets the same warning as a failed check.
  if (!network.isEmpty())
    verdict(MessageKind::Information, QStringLiteral("Il numero di carta di credito ") + trimmed +
                                          QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") +
                                          network + u'.');
  else
    verdict(MessageKind::Warning,
            QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                           "Non è quindi possibile fornire informazioni relative al tipo di carta di credito."));
}
