#pragma once
#include "documents/DocumentEditor.h"
#include "documents/DocumentExport.h"

// The export of the year's receipts to Ricevute.xls.
class TfrmExpRicevute : public DocumentExport {
  Q_OBJECT
 public:
  explicit TfrmExpRicevute(QWidget* owner);
};
