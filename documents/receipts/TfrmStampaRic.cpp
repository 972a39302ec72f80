/*
 * The shared print window on the receipt kind, given the editor.
 */
#include "documents/receipts/TfrmStampaRic.h"

TfrmStampaRic::TfrmStampaRic(DocumentEditor* editor) : DocumentPrintWindow(kReceiptKind, editor) {}
