#pragma once
#include "documents/DocumentEditor.h"

// The editor of the yearly archive of quotes.
class TfrmPreventivi : public DocumentEditor {
  Q_OBJECT
 public:
  TfrmPreventivi();
};

extern TfrmPreventivi* frmPreventivi;
