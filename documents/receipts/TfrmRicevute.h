#pragma once
#include "documents/quotes/DocumentEditorPlaceholder.h"

// The editor of the yearly archive of receipts.
class TfrmRicevute : public DocumentEditorPlaceholder {
  Q_OBJECT
 public:
  TfrmRicevute();
};

extern TfrmRicevute* frmRicevute;
