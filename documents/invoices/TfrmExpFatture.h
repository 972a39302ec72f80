#pragma once
#include "documents/DocumentEditor.h"
#include "documents/DocumentExport.h"

// The export of the year's invoices to Fatture.xls.
class TfrmExpFatture : public DocumentExport {
  Q_OBJECT
 public:
  explicit TfrmExpFatture(QWidget* owner);
};
