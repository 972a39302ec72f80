/*
 * The shared pending list, set to the receipt kind.
 */
#include "documents/receipts/TfrmSospeseRic.h"

TfrmSospeseRic::TfrmSospeseRic(QWidget* owner) : DocumentPendingList(kReceiptKind, owner) {}
