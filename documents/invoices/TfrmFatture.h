#pragma once
#include "documents/DocumentEditor.h"

// The editor of the yearly archive of invoices: the document editor with the invoice's row and
// the invoices' tools and summaries.
class TfrmFatture : public DocumentEditor {
  Q_OBJECT
 public:
  TfrmFatture();

  void cmdTrovaClick() override;
  void cmdSospeseClick() override;
  void cmdEsportaClick() override;

 protected:
  void openPrint() override;
};

extern TfrmFatture* frmFatture;
