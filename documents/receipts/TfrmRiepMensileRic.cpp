/*
 * The shared summary by month, on receipt summaries.
 */
#include "documents/receipts/TfrmRiepMensileRic.h"

TfrmRiepMensileRic::TfrmRiepMensileRic(QWidget* owner) : DocumentSummary(kReceiptSummaries, SummaryPeriod::Month, owner) {}
