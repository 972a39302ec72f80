#pragma once
#include "documents/DocumentEditor.h"
#include "documents/DocumentLists.h"

// The list of the year's invoices not paid yet.
class TfrmSospese : public DocumentPendingList {
  Q_OBJECT
 public:
  explicit TfrmSospese(QWidget* owner);
};
