#pragma once
#include "documents/quotes/DocumentEditorPlaceholder.h"

// The editor of the yearly archive of invoices.
class TfrmFatture : public DocumentEditorPlaceholder {
  Q_OBJECT
 public:
  TfrmFatture();
};

extern TfrmFatture* frmFatture;
