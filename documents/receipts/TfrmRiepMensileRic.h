#pragma once
#include "documents/DocumentToolPlaceholder.h"

// The monthly summary of the receipts of the year in lblAnno.
class TfrmRiepMensileRic : public DocumentToolPlaceholder {
  Q_OBJECT
 public:
  explicit TfrmRiepMensileRic(QWidget* owner);
};
