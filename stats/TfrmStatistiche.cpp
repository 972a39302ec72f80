/*
 * Builds the income chart window for issued invoices by passing one constant design to the
 * IncomeChartWindow base: an object name, a caption, a suffix and Italian titles and descriptions.
 */
#include "stats/TfrmStatistiche.h"

// Starts null, and the constructor below does not set it.
TfrmStatistiche* frmStatistiche = nullptr;

namespace {
const IncomeChartDesign kInvoiceChart = {
    "frmStatistiche",
    " Velontra Pro - Statistiche fatture emesse",
    ".fat",
    "Statistiche fatture emesse",
    "Rappresentazione grafica delle fatture emesse nell'anno ",
    "Rappresentazione grafica delle fatture emesse nell'anno solare.",
    "Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a ciascun mese dell'anno in base "
    "alle fatture emesse.",
};
}  // namespace

TfrmStatistiche::TfrmStatistiche() : IncomeChartWindow(kInvoiceChart) {}
