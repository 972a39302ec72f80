#pragma once
#include "documents/DocumentEditor.h"
#include "documents/DocumentPrint.h"

// The print window of the receipt shown in the receipt editor.
class TfrmStampaRic : public DocumentPrintWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaRic(DocumentEditor* editor);
};
