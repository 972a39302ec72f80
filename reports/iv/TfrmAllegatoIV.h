#pragma once
#include "reports/ReportEditor.h"

// The editor of the yearly archive of type-3 control reports (heat exchangers).
class TfrmAllegatoIV : public ReportEditor {
  Q_OBJECT
 public:
  TfrmAllegatoIV();
};

extern TfrmAllegatoIV* frmAllegatoIV;

// The description of the type-3 report.
const ReportTypeDesign& AllegatoIVType();
