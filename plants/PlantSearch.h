#pragma once
// The plant search: one search design for the four plant archives. A family gives its file, its
// record, its caption and the title of its printed list, and the two windows its pick can fill:
// the family's plant editor, which loads the whole card with its position, and the control-report
// editor of the same type, which takes the plant's data into its own controls (PlantPickFill).
#include <span>

#include "common/PickFill.h"
#include "common/SearchWindow.h"

struct PlantSearchFamily;

class PlantSearch : public SearchWindow {
  Q_OBJECT
 public:
  // What every opener does: a new search of the family that `marker` belongs to ("tipo1" or
  // "AllegatoII" open the heat-generator search...), owned by the opener, with the marker, shown
  // modally and freed.
  static void open(QWidget* owner, const QString& marker);

 protected:
  PlantSearch(const PlantSearchFamily& family, QWidget* owner);
  // PlantPickFill: the chosen record goes into the one of the family's two targets that the
  // marker names; any other marker writes nothing.
  void pick(const Record& record, int position) override;

 private:
  const PlantSearchFamily& family_;
};

class TfrmTrovaTipo1 : public PlantSearch {
  Q_OBJECT
 public:
  explicit TfrmTrovaTipo1(QWidget* owner);
};

class TfrmTrovaTipo2 : public PlantSearch {
  Q_OBJECT
 public:
  explicit TfrmTrovaTipo2(QWidget* owner);
};

class TfrmTrovaTipo3 : public PlantSearch {
  Q_OBJECT
 public:
  explicit TfrmTrovaTipo3(QWidget* owner);
};

class TfrmTrovaTipo4 : public PlantSearch {
  Q_OBJECT
 public:
  explicit TfrmTrovaTipo4(QWidget* owner);
};

// The two targets of a family's pick, by the family's plant marker ("tipo1" to "tipo4"): the
// plant editor's whole card, then the report editor's controls.
std::span<const PickTarget> PlantPickTargets(const QString& family);
