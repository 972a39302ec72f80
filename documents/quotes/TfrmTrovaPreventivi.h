#pragma once
#include "documents/DocumentEditor.h"
#include "documents/DocumentLists.h"

// The search of the year's quotes; its pick loads a quote only when the quote editor opened it.
class TfrmTrovaPreventivi : public DocumentSearch {
  Q_OBJECT
 public:
  explicit TfrmTrovaPreventivi(QWidget* owner);

  // What the quote editor's command does: a new window owned by the editor, shown modally and
  // freed.
  static void open(DocumentEditor* editor);
};
