#pragma once
#include "app/SectionForm.h"

// The client editor.
class TfrmAnagrafica : public SectionForm {
  Q_OBJECT
 public:
  TfrmAnagrafica();
};

extern TfrmAnagrafica* frmAnagrafica;
