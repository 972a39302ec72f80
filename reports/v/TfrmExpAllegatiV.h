#pragma once
#include "reports/ReportExport.h"

// The export of the type-4 reports (cogeneration units) of the year the editor has open.
class TfrmExpAllegatiV : public ReportExport {
  Q_OBJECT
 public:
  explicit TfrmExpAllegatiV(QWidget* owner);
  // The editor's Esporta.
  static void open(QWidget* editor);
  // Its help, for the manual.
  static HelpTopic help();
};
