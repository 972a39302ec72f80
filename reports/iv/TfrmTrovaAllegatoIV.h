#pragma once
#include "reports/ReportSearch.h"

// The search of the type-3 reports (heat exchangers) of the year the editor has open.
class TfrmTrovaAllegatoIV : public ReportSearch {
  Q_OBJECT
 public:
  explicit TfrmTrovaAllegatoIV(QWidget* owner);
  // The editor's Trova.
  static void open(QWidget* editor);
};
