#pragma once
#include "documents/DocumentToolPlaceholder.h"

// The quarterly summary of the invoices of the year in lblAnno.
class TfrmRiepTrimestrale : public DocumentToolPlaceholder {
  Q_OBJECT
 public:
  explicit TfrmRiepTrimestrale(QWidget* owner);
};
