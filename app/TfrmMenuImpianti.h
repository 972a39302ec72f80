#pragma once
#include "app/ChoiceMenu.h"

// The plant-archives menu: which of the four plant archives to open.
class TfrmMenuImpianti : public ChoiceMenu {
  Q_OBJECT
 public:
  TfrmMenuImpianti();

  void imgGuidaClick();
};

extern TfrmMenuImpianti* frmMenuImpianti;
