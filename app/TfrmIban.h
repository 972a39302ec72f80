/*
 * Declares the IBAN check dialog built on CheckDialog.
 */
#pragma once
#include "app/CheckDialog.h"

// The IBAN check.
class TfrmIban : public CheckDialog {
  Q_OBJECT
 public:
  explicit TfrmIban(QWidget* owner);

 protected:
  void check() override;
};
