#pragma once
#include "documents/DocumentSummary.h"

// The quarterly summary of the invoices of the year in lblAnno.
class TfrmRiepTrimestrale : public DocumentSummary {
  Q_OBJECT
 public:
  explicit TfrmRiepTrimestrale(QWidget* owner);
};
