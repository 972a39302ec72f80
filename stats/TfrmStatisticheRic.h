#pragma once
#include "stats/IncomeChartWindow.h"

// The chart of the monthly income of a year from receipts.
class TfrmStatisticheRic : public IncomeChartWindow {
  Q_OBJECT
 public:
  TfrmStatisticheRic();
};

extern TfrmStatisticheRic* frmStatisticheRic;
