/*
 * The shared summary over a whole year, on receipt summaries.
 */
#include "documents/receipts/TfrmRiepAnnualeRic.h"

TfrmRiepAnnualeRic::TfrmRiepAnnualeRic(QWidget* owner) : DocumentSummary(kReceiptSummaries, SummaryPeriod::Year, owner) {}
