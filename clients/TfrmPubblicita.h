#pragma once
#include "clients/ClientFlagList.h"

// The list of the clients who accept advertising, opened from the client editor.
class TfrmPubblicita : public ClientFlagList {
  Q_OBJECT
 public:
  explicit TfrmPubblicita(QWidget* owner);
};
