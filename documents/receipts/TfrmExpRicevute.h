#pragma once
#include "documents/DocumentEditor.h"
#include "documents/DocumentExport.h"

// The export of the year's receipts to Ricevute.xls.
class TfrmExpRicevute : public DocumentExport {
  Q_OBJECT
 public:
  explicit TfrmExpRicevute(QWidget* owner);

  // What the receipt editor's command does: a new window owned by the editor, shown modally and
  // freed.
  static void open(DocumentEditor* editor);
};
