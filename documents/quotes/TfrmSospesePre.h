#pragma once
#include "documents/DocumentEditor.h"
#include "documents/DocumentLists.h"

// The list of the year's pending quotes.
class TfrmSospesePre : public DocumentPendingList {
  Q_OBJECT
 public:
  explicit TfrmSospesePre(QWidget* owner);
};
