#pragma once
#include "documents/DocumentEditor.h"
#include "documents/DocumentLists.h"

// The search of the year's receipts; its pick loads a receipt only when the receipt editor opened it.
class TfrmTrovaRicevute : public DocumentSearch {
  Q_OBJECT
 public:
  explicit TfrmTrovaRicevute(QWidget* owner);

  // What the receipt editor's command does: a new window owned by the editor, shown modally and
  // freed.
  static void open(DocumentEditor* editor);
};
