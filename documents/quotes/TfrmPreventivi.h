#pragma once
#include "documents/quotes/DocumentEditorPlaceholder.h"

// The editor of the yearly archive of quotes.
class TfrmPreventivi : public DocumentEditorPlaceholder {
  Q_OBJECT
 public:
  TfrmPreventivi();
};

extern TfrmPreventivi* frmPreventivi;
