#include "documents/quotes/TfrmExpPreventivi.h"

#include <memory>

TfrmExpPreventivi::TfrmExpPreventivi(QWidget* owner) : DocumentExport(kQuoteKind, owner) {}

void TfrmExpPreventivi::open(DocumentEditor* editor) { std::make_unique<TfrmExpPreventivi>(editor)->showModal(); }
