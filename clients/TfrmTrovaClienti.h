#pragma once
// The client search: finds clients by up to ten criteria, lists them as "Rubrica Clienti", and on
// a double-click writes the chosen client into the window its opener named by its marker
// (ClientPickFill).
#include <span>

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

// One control of a pick's target and the value written into it: a pattern of client fields,
// or, when `whenFilled` names a field that is empty, the pattern `otherwise`. A check box takes
// the flag of its one field by the Sì/No reading rule.
struct PickWrite {
  const char* control;
  const char* value;
  const char* whenFilled = nullptr;
  const char* otherwise = nullptr;
};

// A marker, the persistent window it names, and what the pick writes there. A whole-card target
// is an archive editor that loads the client record with its position.
struct PickTarget {
  const char* marker;
  const char* window;
  std::span<const PickWrite> writes;
  bool wholeCard = false;
};

std::span<const PickTarget> ClientPickTargets();

// Writes a record read at `position` into the target of `targets` that the marker names; a
// marker none of them holds writes nothing. Every search's pick goes through it.
void PickFill(std::span<const PickTarget> targets, const QString& marker, const Record& record, int position);

// Writes a client record read at `position` into the window the marker names. A marker the
// table does not hold writes nothing.
void ClientPickFill(const QString& marker, const Record& record, int position);
