#pragma once
#include "common/SectionForm.h"

// The article editor. Until it is built it holds the controls the attached-files dialog
// exchanges with it.
class TfrmMagazzino : public SectionForm {
  Q_OBJECT
 public:
  TfrmMagazzino();
};

extern TfrmMagazzino* frmMagazzino;
