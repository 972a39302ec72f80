#pragma once
#include "reports/ReportExport.h"

// The export of the type-3 reports (heat exchangers) of the year the editor has open.
class TfrmExpAllegatiIV : public ReportExport {
  Q_OBJECT
 public:
  explicit TfrmExpAllegatiIV(QWidget* owner);
  // The editor's Esporta.
  static void open(QWidget* editor);
  // Its help, for the manual.
  static HelpTopic help();
};
