#pragma once
#include "documents/DocumentSummary.h"

// The monthly summary of the receipts of the year in lblAnno.
class TfrmRiepMensileRic : public DocumentSummary {
  Q_OBJECT
 public:
  explicit TfrmRiepMensileRic(QWidget* owner);
};
