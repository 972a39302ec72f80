/*
 * The shared export window, set to the invoice kind.
 */
#include "documents/invoices/TfrmExpFatture.h"

TfrmExpFatture::TfrmExpFatture(QWidget* owner) : DocumentExport(kInvoiceKind, owner) {}
