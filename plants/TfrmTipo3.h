#pragma once
#include "plants/PlantEditor.h"

// The archive of heat exchangers.
class TfrmTipo3 : public PlantEditor {
  Q_OBJECT
 public:
  TfrmTipo3();
};

extern TfrmTipo3* frmTipo3;

const PlantFamily& Tipo3Family();
const std::vector<CardRow>& Tipo3CardRows();
