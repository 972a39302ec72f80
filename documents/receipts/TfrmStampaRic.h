#pragma once
#include "documents/DocumentEditor.h"
#include "documents/DocumentPrint.h"

// The print window of the receipt shown in the receipt editor.
class TfrmStampaRic : public DocumentPrintWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaRic(DocumentEditor* editor);

  // What the receipt editor's command does: a new window owned by the editor, shown modally and
  // freed.
  static void open(DocumentEditor* editor);
};
