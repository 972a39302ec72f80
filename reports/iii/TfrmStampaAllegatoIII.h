#pragma once
#include "reports/ReportPrintWindow.h"

// The print window of the type-2 control report.
class TfrmStampaAllegatoIII : public ReportPrintWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaAllegatoIII(QWidget* editor);

  // What the editor's print command does: a new window owned by the editor, shown modally and
  // freed.
  static void open(QWidget* editor);
};
