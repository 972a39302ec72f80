#pragma once
#include "documents/DocumentSummary.h"

// The quarterly summary of the receipts of the year in lblAnno.
class TfrmRiepTrimestraleRic : public DocumentSummary {
  Q_OBJECT
 public:
  explicit TfrmRiepTrimestraleRic(QWidget* owner);
};
