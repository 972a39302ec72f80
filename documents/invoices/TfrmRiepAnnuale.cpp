/*
 * The shared summary over a whole year, on invoice summaries.
 */
#include "documents/invoices/TfrmRiepAnnuale.h"

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget* owner) : DocumentSummary(kInvoiceSummaries, SummaryPeriod::Year, owner) {}
