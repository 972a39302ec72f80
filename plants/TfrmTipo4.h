#pragma once
#include "plants/PlantEditorPlaceholder.h"

// The archive of cogeneration units.
class TfrmTipo4 : public PlantEditorPlaceholder {
  Q_OBJECT
 public:
  TfrmTipo4();
};

extern TfrmTipo4* frmTipo4;
