#pragma once
#include "documents/DocumentEditor.h"
#include "documents/DocumentLists.h"

// The list of the year's receipts not paid yet.
class TfrmSospeseRic : public DocumentPendingList {
  Q_OBJECT
 public:
  explicit TfrmSospeseRic(QWidget* owner);

  // What the receipt editor's command does: a new window owned by the editor, shown modally and
  // freed.
  static void open(DocumentEditor* editor);
};
