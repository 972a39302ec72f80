#pragma once
#include "reports/ii/ReportEditorPlaceholder.h"

// The editor of the yearly archive of type-1 control reports (heat generators).
class TfrmAllegatoII : public ReportEditorPlaceholder {
  Q_OBJECT
 public:
  TfrmAllegatoII();
  void cmdImportaClick() override;
};

extern TfrmAllegatoII* frmAllegatoII;
