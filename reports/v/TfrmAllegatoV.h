#pragma once
#include "reports/ReportEditor.h"

// The editor of the yearly archive of type-4 control reports (cogeneration units).
class TfrmAllegatoV : public ReportEditor {
  Q_OBJECT
 public:
  TfrmAllegatoV();
};

extern TfrmAllegatoV* frmAllegatoV;

// The description of the type-4 report.
const ReportTypeDesign& AllegatoVType();
