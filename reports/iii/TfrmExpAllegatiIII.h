#pragma once
#include "reports/ReportExport.h"

// The export of the type-2 reports (chillers and heat pumps) of the year the editor has open.
class TfrmExpAllegatiIII : public ReportExport {
  Q_OBJECT
 public:
  explicit TfrmExpAllegatiIII(QWidget* owner);
  // The editor's Esporta.
  static void open(QWidget* editor);
  // Its help, for the manual.
  static HelpTopic help();
};
