#include "documents/quotes/TfrmSospesePre.h"

#include <memory>

TfrmSospesePre::TfrmSospesePre(QWidget* owner) : DocumentPendingList(kQuoteKind, owner) {}

void TfrmSospesePre::open(DocumentEditor* editor) { std::make_unique<TfrmSospesePre>(editor)->showModal(); }
