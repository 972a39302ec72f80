#pragma once
#include "documents/DocumentEditor.h"

// The editor of the yearly archive of receipts: the document editor with the receipt's row and
// the receipts' tools and summaries.
class TfrmRicevute : public DocumentEditor {
  Q_OBJECT
 public:
  TfrmRicevute();

  void cmdTrovaClick() override;
  void cmdSospeseClick() override;
  void cmdEsportaClick() override;

 protected:
  void openPrint() override;
};

extern TfrmRicevute* frmRicevute;
