/*
 * The shared pending list, set to the invoice kind.
 */
#include "documents/invoices/TfrmSospese.h"

TfrmSospese::TfrmSospese(QWidget* owner) : DocumentPendingList(kInvoiceKind, owner) {}
