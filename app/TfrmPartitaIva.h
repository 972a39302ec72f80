#pragma once
#include "app/CheckDialog.h"

// The VAT-number check: a valid number names the office that issued it.
class TfrmPartitaIva : public CheckDialog {
  Q_OBJECT
 public:
  explicit TfrmPartitaIva(QWidget* owner);

 protected:
  void check() override;
};
