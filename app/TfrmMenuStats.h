#pragma once
#include "app/ChoiceMenu.h"

// The statistics menu: the income chart of invoices or of receipts.
class TfrmMenuStats : public ChoiceMenu {
  Q_OBJECT
 public:
  TfrmMenuStats();

  void btnStatsFattureClick();
  void btnStatsRicevuteClick();
  void imgGuidaClick();
};

extern TfrmMenuStats* frmMenuStats;
