#pragma once
#include "reports/ReportEditor.h"

// The editor of the yearly archive of type-2 control reports (chillers and heat pumps).
class TfrmAllegatoIII : public ReportEditor {
  Q_OBJECT
 public:
  TfrmAllegatoIII();
};

extern TfrmAllegatoIII* frmAllegatoIII;

// The description of the type-2 report.
const ReportTypeDesign& AllegatoIIIType();
