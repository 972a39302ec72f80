#pragma once
#include "reports/ReportPrintWindow.h"

// The print window of the type-4 control report.
class TfrmStampaAllegatoV : public ReportPrintWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaAllegatoV(QWidget* editor);

  // The editor's print command.
  static void open(QWidget* editor);
};
