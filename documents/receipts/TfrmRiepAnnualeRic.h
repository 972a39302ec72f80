#pragma once
#include "documents/DocumentToolPlaceholder.h"

// The annual summary of the receipts; it reads the year from the receipt editor itself.
class TfrmRiepAnnualeRic : public DocumentToolPlaceholder {
  Q_OBJECT
 public:
  explicit TfrmRiepAnnualeRic(QWidget* owner);
};
