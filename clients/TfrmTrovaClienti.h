#pragma once
// The client search: finds clients by up to ten criteria, lists them as "Rubrica Clienti", and on
// a double-click writes the chosen client into the window its opener named by its marker
// (ClientPickFill).
#include <span>

#include "common/PickFill.h"
#include "common/SearchWindow.h"

class TfrmTrovaClienti : public SearchWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaClienti(QWidget* owner);

  // What every opener does: a new search owned by the opener, with its marker, shown modally
  // and freed.
  static void open(QWidget* owner, const QString& marker);

 protected:
  void pick(const Record& record, int position) override;
};

std::span<const PickTarget> ClientPickTargets();

// Writes a client record read at `position` into the window the marker names. A marker the
// table does not hold writes nothing.
void ClientPickFill(const QString& marker, const Record& record, int position);
