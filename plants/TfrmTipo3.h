#pragma once
#include "plants/PlantEditorPlaceholder.h"

// The archive of heat exchangers.
class TfrmTipo3 : public PlantEditorPlaceholder {
  Q_OBJECT
 public:
  TfrmTipo3();
};

extern TfrmTipo3* frmTipo3;
