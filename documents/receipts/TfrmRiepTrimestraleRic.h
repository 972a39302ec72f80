#pragma once
#include "documents/DocumentToolPlaceholder.h"

// The quarterly summary of the receipts of the year in lblAnno.
class TfrmRiepTrimestraleRic : public DocumentToolPlaceholder {
  Q_OBJECT
 public:
  explicit TfrmRiepTrimestraleRic(QWidget* owner);
};
