#pragma once
#include "reports/ReportEditorPlaceholder.h"

// The editor of the yearly archive of type-3 control reports (heat exchangers).
class TfrmAllegatoIV : public ReportEditorPlaceholder {
  Q_OBJECT
 public:
  TfrmAllegatoIV();
  void cmdImportaClick() override;
};

extern TfrmAllegatoIV* frmAllegatoIV;
