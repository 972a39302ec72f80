#pragma once
#include "app/CheckDialog.h"

// The credit-card check: a valid number names the card's network.
class TfrmCarta : public CheckDialog {
  Q_OBJECT
 public:
  explicit TfrmCarta(QWidget* owner);

 protected:
  void check() override;
};
