#pragma once
#include "plants/PlantEditorPlaceholder.h"

// The archive of heat generators.
class TfrmTipo1 : public PlantEditorPlaceholder {
  Q_OBJECT
 public:
  TfrmTipo1();
};

extern TfrmTipo1* frmTipo1;
