#pragma once
#include "plants/PlantEditorPlaceholder.h"

// The archive of chillers and heat pumps.
class TfrmTipo2 : public PlantEditorPlaceholder {
  Q_OBJECT
 public:
  TfrmTipo2();
};

extern TfrmTipo2* frmTipo2;
