/*
 * The shared summary by quarter, on receipt summaries.
 */
#include "documents/receipts/TfrmRiepTrimestraleRic.h"

TfrmRiepTrimestraleRic::TfrmRiepTrimestraleRic(QWidget* owner) : DocumentSummary(kReceiptSummaries, SummaryPeriod::Quarter, owner) {}
