#pragma once
#include "documents/DocumentSummary.h"

// The annual summary of the receipts; it reads the year from the receipt editor itself.
class TfrmRiepAnnualeRic : public DocumentSummary {
  Q_OBJECT
 public:
  explicit TfrmRiepAnnualeRic(QWidget* owner);
};
