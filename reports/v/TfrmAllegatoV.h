#pragma once
#include "reports/ReportEditorPlaceholder.h"

// The editor of the yearly archive of type-4 control reports (cogeneration units).
class TfrmAllegatoV : public ReportEditorPlaceholder {
  Q_OBJECT
 public:
  TfrmAllegatoV();
  void cmdImportaClick() override;
};

extern TfrmAllegatoV* frmAllegatoV;
