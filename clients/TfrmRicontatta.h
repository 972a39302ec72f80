#pragma once
#include "clients/ClientFlagList.h"

// The list of the clients to call back, opened from the client editor.
class TfrmRicontatta : public ClientFlagList {
  Q_OBJECT
 public:
  explicit TfrmRicontatta(QWidget* owner);
};
