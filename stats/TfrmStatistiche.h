#pragma once
#include "stats/IncomeChartPlaceholder.h"

// The chart of the monthly income of a year from invoices.
class TfrmStatistiche : public IncomeChartPlaceholder {
  Q_OBJECT
 public:
  TfrmStatistiche();
};

extern TfrmStatistiche* frmStatistiche;
