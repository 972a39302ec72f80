#pragma once
#include "common/Forms.h"

// The main menu: the hub every section window returns to. Closing it ends the program.
class TfrmAvvio : public Form {
  Q_OBJECT
 public:
  TfrmAvvio();

 protected:
  void FormClose() override;
};

extern TfrmAvvio* frmAvvio;
