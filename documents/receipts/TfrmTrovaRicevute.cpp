/*
 * The shared search on the receipt kind, opened modally by the receipt editor.
 */
#include "documents/receipts/TfrmTrovaRicevute.h"

#include <memory>

TfrmTrovaRicevute::TfrmTrovaRicevute(QWidget* owner) : DocumentSearch(kReceiptKind, owner) {}

void TfrmTrovaRicevute::open(DocumentEditor* editor) {
  auto search = std::make_unique<TfrmTrovaRicevute>(editor);
  // The receipt marker is set before showing, so a pick can see it.
  search->setCallerMarker(QString::fromLatin1(kReceiptKind.marker));
  search->showModal();
}
