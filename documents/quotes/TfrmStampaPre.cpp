#include "documents/quotes/TfrmStampaPre.h"

#include <memory>

TfrmStampaPre::TfrmStampaPre(DocumentEditor* editor) : DocumentPrintWindow(kQuoteKind, editor) {}

void TfrmStampaPre::open(DocumentEditor* editor) { std::make_unique<TfrmStampaPre>(editor)->showModal(); }
