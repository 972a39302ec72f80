#include "stats/TfrmStatisticheRic.h"

TfrmStatisticheRic* frmStatisticheRic = nullptr;

TfrmStatisticheRic::TfrmStatisticheRic()
    : IncomeChartPlaceholder(QStringLiteral("frmStatisticheRic"),
                             QStringLiteral(" Velontra Pro - Statistiche ricevute emesse"),
                             QStringLiteral("Statistiche ricevute emesse")) {}
