#pragma once
#include "reports/ReportSearch.h"

// The search of the type-4 reports (cogeneration units) of the year the editor has open.
class TfrmTrovaAllegatoV : public ReportSearch {
  Q_OBJECT
 public:
  explicit TfrmTrovaAllegatoV(QWidget* owner);
  // The editor's Trova.
  static void open(QWidget* editor);
};
