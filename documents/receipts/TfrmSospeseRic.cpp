#include "documents/receipts/TfrmSospeseRic.h"

#include <memory>

TfrmSospeseRic::TfrmSospeseRic(QWidget* owner) : DocumentPendingList(kReceiptKind, owner) {}

void TfrmSospeseRic::open(DocumentEditor* editor) { std::make_unique<TfrmSospeseRic>(editor)->showModal(); }
