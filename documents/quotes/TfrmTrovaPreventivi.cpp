/*
 * The shared search on the quote kind, opened modally by the quote editor.
 */
#include "documents/quotes/TfrmTrovaPreventivi.h"

#include <memory>

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget* owner) : DocumentSearch(kQuoteKind, owner) {}

void TfrmTrovaPreventivi::open(DocumentEditor* editor) {
  auto search = std::make_unique<TfrmTrovaPreventivi>(editor);
  // The quote marker is set before showing, so a pick can see it.
  search->setCallerMarker(QString::fromLatin1(kQuoteKind.marker));
  search->showModal();
}
