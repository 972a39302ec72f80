#pragma once
#include "documents/DocumentLists.h"

// The import of a stored quote into a receipt or an invoice: the quote search on a year of its
// own, whose pick copies the quote into the editor the caller's marker names.
class TfrmImportaPreventivi : public DocumentSearch {
  Q_OBJECT
 public:
  explicit TfrmImportaPreventivi(QWidget* owner);
};
