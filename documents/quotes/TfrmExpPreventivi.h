#pragma once
#include "documents/DocumentEditor.h"
#include "documents/DocumentExport.h"

// The export of the year's quotes to Preventivi.xls.
class TfrmExpPreventivi : public DocumentExport {
  Q_OBJECT
 public:
  explicit TfrmExpPreventivi(QWidget* owner);
};
