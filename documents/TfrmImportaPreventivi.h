#pragma once
#include "documents/DocumentToolPlaceholder.h"

// The import of a stored quote into a receipt or an invoice; the caller's marker names the editor.
class TfrmImportaPreventivi : public DocumentToolPlaceholder {
  Q_OBJECT
 public:
  explicit TfrmImportaPreventivi(QWidget* owner);
};
