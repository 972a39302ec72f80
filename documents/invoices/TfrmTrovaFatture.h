#pragma once
#include "documents/DocumentEditor.h"
#include "documents/DocumentLists.h"

// The search of the year's invoices; its pick loads an invoice only when the invoice editor opened it.
class TfrmTrovaFatture : public DocumentSearch {
  Q_OBJECT
 public:
  explicit TfrmTrovaFatture(QWidget* owner);

  // What the invoice editor's command does: a new window owned by the editor, shown modally and
  // freed.
  static void open(DocumentEditor* editor);
};
