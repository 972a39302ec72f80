#pragma once
#include "common/Forms.h"

// The main menu: the hub every section window returns to. Each section is a picture and a
// caption image that open the same window; closing the main menu ends the program.
class TfrmAvvio : public Form {
  Q_OBJECT
 public:
  TfrmAvvio();

  void imgGuidaClick();
  void imgInfoClick();
  void imgCopyrightClick();
  void imgSitoClick();
  void imgEsciClick();

 protected:
  void FormClose() override;
};

extern TfrmAvvio* frmAvvio;
