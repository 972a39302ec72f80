#pragma once
#include "documents/DocumentEditor.h"
#include "documents/DocumentPrint.h"

// The print window of the invoice shown in the invoice editor.
class TfrmStampaFat : public DocumentPrintWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaFat(DocumentEditor* editor);
};
