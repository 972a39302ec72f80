#pragma once
// The pick protocol of every search: the chosen record goes into the window that the opener
// named by its marker, through a table of targets.
#include <QString>
#include <span>

class Record;

// One control of a pick's target and the value written into it: a pattern of the record's fields,
// or, when `whenFilled` names a field that is empty, the pattern `otherwise`. A check box takes
// the flag of its one field: ticked for "Sì", unticked for anything else.
struct PickWrite {
  const char* control;
  const char* value;
  const char* whenFilled = nullptr;
  const char* otherwise = nullptr;
};

// A marker, the persistent window it names, and what the pick writes there. A whole-card target
// is an archive editor that loads the whole record with its position.
struct PickTarget {
  const char* marker;
  const char* window;
  std::span<const PickWrite> writes;
  bool wholeCard = false;
};

// Writes a record read at `position` into the target of `targets` that the marker names; a
// marker none of them holds writes nothing. Every search's pick goes through it.
void PickFill(std::span<const PickTarget> targets, const QString& marker, const Record& record, int position);

