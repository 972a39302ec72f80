#include "documents/receipts/TfrmStampaRic.h"

#include <memory>

TfrmStampaRic::TfrmStampaRic(DocumentEditor* editor) : DocumentPrintWindow(kReceiptKind, editor) {}

void TfrmStampaRic::open(DocumentEditor* editor) { std::make_unique<TfrmStampaRic>(editor)->showModal(); }
