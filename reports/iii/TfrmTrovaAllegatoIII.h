#pragma once
#include "reports/ReportSearch.h"

// The search of the type-2 reports (chillers and heat pumps) of the year the editor has open.
class TfrmTrovaAllegatoIII : public ReportSearch {
  Q_OBJECT
 public:
  explicit TfrmTrovaAllegatoIII(QWidget* owner);
  // The editor's Trova.
  static void open(QWidget* editor);
};
