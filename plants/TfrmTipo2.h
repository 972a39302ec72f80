#pragma once
#include "plants/PlantEditor.h"

// The archive of chillers and heat pumps.
class TfrmTipo2 : public PlantEditor {
  Q_OBJECT
 public:
  TfrmTipo2();
};

extern TfrmTipo2* frmTipo2;

const PlantFamily& Tipo2Family();
const std::vector<CardRow>& Tipo2CardRows();
