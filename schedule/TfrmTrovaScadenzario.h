#pragma once
// The appointment search: finds the appointments of the archive the schedule has open by up to
// ten criteria, lists them as "Riepilogo scadenze manutenzioni", and on a double-click loads the
// chosen appointment into the schedule's card, when it was opened by the schedule's marker.
#include "common/SearchWindow.h"

class TfrmTrovaScadenzario : public SearchWindow {
  Q_OBJECT
 public:
  explicit TfrmTrovaScadenzario(QWidget* owner);

  // What the schedule's Trova does: a new search owned by the schedule, with its marker
  // "Scadenzario", shown modally and freed.
  static void open(QWidget* owner);

 protected:
  QString archivePath() const override;
  void pick(const Record& record, int position) override;
};
