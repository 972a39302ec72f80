/*
 * The shared summary by quarter, on invoice summaries.
 */
#include "documents/invoices/TfrmRiepTrimestrale.h"

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget* owner) : DocumentSummary(kInvoiceSummaries, SummaryPeriod::Quarter, owner) {}
