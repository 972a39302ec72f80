#pragma once
#include "documents/DocumentPrint.h"

// The print window of the quote shown in the quote editor.
class TfrmStampaPre : public DocumentPrintWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaPre(DocumentEditor* editor);
};
