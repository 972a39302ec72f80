#pragma once
#include "reports/ReportPrintWindow.h"

// The print window of the type-1 control report.
class TfrmStampaAllegatoII : public ReportPrintWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaAllegatoII(QWidget* editor);

  // What the editor's print command does: a new window owned by the editor, shown modally and
  // freed.
  static void open(QWidget* editor);
};
