#pragma once
#include "documents/DocumentEditor.h"
#include "documents/DocumentLists.h"

// The list of the year's receipts not paid yet.
class TfrmSospeseRic : public DocumentPendingList {
  Q_OBJECT
 public:
  explicit TfrmSospeseRic(QWidget* owner);
};
