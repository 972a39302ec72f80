#pragma once
#include "documents/DocumentSummary.h"

// The annual summary of the invoices; it reads the year from the invoice editor itself.
class TfrmRiepAnnuale : public DocumentSummary {
  Q_OBJECT
 public:
  explicit TfrmRiepAnnuale(QWidget* owner);
};
