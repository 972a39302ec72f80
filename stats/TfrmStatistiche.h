#pragma once
#include "stats/IncomeChartWindow.h"

// The chart of the monthly income of a year from invoices.
class TfrmStatistiche : public IncomeChartWindow {
  Q_OBJECT
 public:
  TfrmStatistiche();
};

extern TfrmStatistiche* frmStatistiche;
