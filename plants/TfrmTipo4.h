#pragma once
#include "plants/PlantEditor.h"

// The archive of cogeneration units.
class TfrmTipo4 : public PlantEditor {
  Q_OBJECT
 public:
  TfrmTipo4();
};

extern TfrmTipo4* frmTipo4;

const PlantFamily& Tipo4Family();
const std::vector<CardRow>& Tipo4CardRows();
