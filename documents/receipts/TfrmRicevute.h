#pragma once
#include "documents/DocumentEditor.h"

// The editor of the yearly archive of receipts: the document editor with the receipt's row,
// and the commands a quote does not have, the import of a stored quote and the summaries of the
// receipts of the year.
class TfrmRicevute : public DocumentEditor {
  Q_OBJECT
 public:
  TfrmRicevute();

  void cmdImportaClick();
  void cmdRiepMensileClick();
  void cmdRiepTrimestraleClick();
  void cmdRiepAnnualeClick();

  void cmdTrovaClick() override;
  void cmdSospeseClick() override;
  void cmdEsportaClick() override;

 protected:
  void openPrint() override;
};

extern TfrmRicevute* frmRicevute;
