#pragma once
#include "reports/ReportExport.h"

// The export of the type-1 reports (heat generators) of the year the editor has open.
class TfrmExpAllegatiII : public ReportExport {
  Q_OBJECT
 public:
  explicit TfrmExpAllegatiII(QWidget* owner);
  // The editor's Esporta.
  static void open(QWidget* editor);
  // Its help, for the manual.
  static HelpTopic help();
};
