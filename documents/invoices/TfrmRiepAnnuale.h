#pragma once
#include "documents/DocumentToolPlaceholder.h"

// The annual summary of the invoices; it reads the year from the invoice editor itself.
class TfrmRiepAnnuale : public DocumentToolPlaceholder {
  Q_OBJECT
 public:
  explicit TfrmRiepAnnuale(QWidget* owner);
};
