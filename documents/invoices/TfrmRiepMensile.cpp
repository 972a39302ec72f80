/*
 * The shared summary by month, on invoice summaries.
 */
#include "documents/invoices/TfrmRiepMensile.h"

TfrmRiepMensile::TfrmRiepMensile(QWidget* owner) : DocumentSummary(kInvoiceSummaries, SummaryPeriod::Month, owner) {}
