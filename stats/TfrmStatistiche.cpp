#include "stats/TfrmStatistiche.h"

TfrmStatistiche* frmStatistiche = nullptr;

TfrmStatistiche::TfrmStatistiche()
    : IncomeChartPlaceholder(QStringLiteral("frmStatistiche"),
                             QStringLiteral(" Velontra Pro - Statistiche fatture emesse"),
                             QStringLiteral("Statistiche fatture emesse")) {}
