#pragma once
#include "documents/DocumentSummary.h"

// The monthly summary of the invoices of the year in lblAnno.
class TfrmRiepMensile : public DocumentSummary {
  Q_OBJECT
 public:
  explicit TfrmRiepMensile(QWidget* owner);
};
