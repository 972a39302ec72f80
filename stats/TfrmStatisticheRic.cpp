/*
 * Builds the income chart window for issued receipts in the same way as the invoice chart: one
 * constant design of names, a suffix and Italian texts goes to the IncomeChartWindow base.
 */
#include "stats/TfrmStatisticheRic.h"

// Starts null, and the constructor below does not set it.
TfrmStatisticheRic* frmStatisticheRic = nullptr;

namespace {
const IncomeChartDesign kReceiptChart = {
    "frmStatisticheRic",
    " Velontra Pro - Statistiche ricevute emesse",
    ".ric",
    "Statistiche ricevute emesse",
    "Rappresentazione grafica delle ricevute emesse nell'anno ",
    "Rappresentazione grafica delle ricevute emesse nell'anno solare.",
    "Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a ciascun mese dell'anno in base "
    "alle ricevute emesse.",
};
}  // namespace

TfrmStatisticheRic::TfrmStatisticheRic() : IncomeChartWindow(kReceiptChart) {}
