#pragma once
#include "common/SectionForm.h"

// The maintenance schedule. Until it is built it shows its start panel only; the client pick
// already finds the appointment's client controls.
class TfrmScadenzario : public SectionForm {
  Q_OBJECT
 public:
  TfrmScadenzario();

  // The client search, whose pick fills the appointment's client controls.
  void cmdImportaClick();

 protected:
  void FormClose() override;
};

extern TfrmScadenzario* frmScadenzario;
