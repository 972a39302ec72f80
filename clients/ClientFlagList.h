#pragma once
// The client lists that fill themselves from a flag of the client record: the clients who accept
// advertising and the clients to call back. A double-click loads the chosen client into the
// client editor.
#include "common/ListWindow.h"

class ClientFlagList : public ListWindow {
  Q_OBJECT
 protected:
  ClientFlagList(const ListWindowDesign& design, QWidget* owner);
  void pick(const Record& record, int position) override;
};

// The line of both lists.
extern const LinePiece kClientListLine[7];
