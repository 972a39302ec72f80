/*
 * The shared export window, set to the receipt kind.
 */
#include "documents/receipts/TfrmExpRicevute.h"

TfrmExpRicevute::TfrmExpRicevute(QWidget* owner) : DocumentExport(kReceiptKind, owner) {}
