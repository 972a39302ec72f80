#include "documents/receipts/TfrmExpRicevute.h"

#include <memory>

TfrmExpRicevute::TfrmExpRicevute(QWidget* owner) : DocumentExport(kReceiptKind, owner) {}

void TfrmExpRicevute::open(DocumentEditor* editor) { std::make_unique<TfrmExpRicevute>(editor)->showModal(); }
