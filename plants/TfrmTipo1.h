#pragma once
#include "plants/PlantEditor.h"

// The archive of heat generators.
class TfrmTipo1 : public PlantEditor {
  Q_OBJECT
 public:
  TfrmTipo1();
};

extern TfrmTipo1* frmTipo1;

const PlantFamily& Tipo1Family();
const std::vector<CardRow>& Tipo1CardRows();
