#pragma once
#include "stats/IncomeChartPlaceholder.h"

// The chart of the monthly income of a year from receipts.
class TfrmStatisticheRic : public IncomeChartPlaceholder {
  Q_OBJECT
 public:
  TfrmStatisticheRic();
};

extern TfrmStatisticheRic* frmStatisticheRic;
