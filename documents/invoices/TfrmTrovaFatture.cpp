/*
 * The shared search on the invoice kind, opened modally by the invoice editor.
 */
#include "documents/invoices/TfrmTrovaFatture.h"

#include <memory>

TfrmTrovaFatture::TfrmTrovaFatture(QWidget* owner) : DocumentSearch(kInvoiceKind, owner) {}

void TfrmTrovaFatture::open(DocumentEditor* editor) {
  auto search = std::make_unique<TfrmTrovaFatture>(editor);
  // The invoice marker is set before showing, so a pick can see it.
  search->setCallerMarker(QString::fromLatin1(kInvoiceKind.marker));
  search->showModal();
}
