#pragma once
#include "reports/ReportPrintWindow.h"

// The print window of the type-3 control report.
class TfrmStampaAllegatoIV : public ReportPrintWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaAllegatoIV(QWidget* editor);

  // The editor's print command.
  static void open(QWidget* editor);
};
