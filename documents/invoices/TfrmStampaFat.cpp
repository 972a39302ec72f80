#include "documents/invoices/TfrmStampaFat.h"

// The shared print window on the invoice kind, given the editor.
TfrmStampaFat::TfrmStampaFat(DocumentEditor* editor) : DocumentPrintWindow(kInvoiceKind, editor) {}
