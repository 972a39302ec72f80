#pragma once
#include "reports/ReportEditor.h"

// The editor of the yearly archive of type-1 control reports (heat generators).
class TfrmAllegatoII : public ReportEditor {
  Q_OBJECT
 public:
  TfrmAllegatoII();
};

extern TfrmAllegatoII* frmAllegatoII;

// The description of the type-1 report.
const ReportTypeDesign& AllegatoIIType();
