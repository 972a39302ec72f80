#pragma once
#include "documents/DocumentPrint.h"

// The print window of the quote shown in the quote editor.
class TfrmStampaPre : public DocumentPrintWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaPre(DocumentEditor* editor);

  // What the quote editor's command does: a new window owned by the editor, shown modally and
  // freed.
  static void open(DocumentEditor* editor);
};
