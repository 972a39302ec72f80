/*
 * Declares the fiscal-code check dialog built on CheckDialog.
 */
#pragma once
#include "app/CheckDialog.h"

// The fiscal-code check.
class TfrmCodFisc : public CheckDialog {
  Q_OBJECT
 public:
  explicit TfrmCodFisc(QWidget* owner);

 protected:
  void check() override;
};
