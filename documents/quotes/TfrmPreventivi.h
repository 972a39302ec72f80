#pragma once
#include "documents/DocumentEditor.h"

// The editor of the yearly archive of quotes.
class TfrmPreventivi : public DocumentEditor {
  Q_OBJECT
 public:
  TfrmPreventivi();

  void cmdTrovaClick() override;
  void cmdSospeseClick() override;
  void cmdEsportaClick() override;

 protected:
  void openPrint() override;
};

extern TfrmPreventivi* frmPreventivi;
