#pragma once
#include "reports/ReportSearch.h"

// The search of the type-1 reports (heat generators) of the year the editor has open.
class TfrmTrovaAllegatoII : public ReportSearch {
  Q_OBJECT
 public:
  explicit TfrmTrovaAllegatoII(QWidget* owner);
  // The editor's Trova.
  static void open(QWidget* editor);
};
