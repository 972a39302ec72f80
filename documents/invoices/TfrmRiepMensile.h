#pragma once
#include "documents/DocumentToolPlaceholder.h"

// The monthly summary of the invoices of the year in lblAnno.
class TfrmRiepMensile : public DocumentToolPlaceholder {
  Q_OBJECT
 public:
  explicit TfrmRiepMensile(QWidget* owner);
};
