#pragma once
#include "reports/ReportEditorPlaceholder.h"

// The editor of the yearly archive of type-2 control reports (chillers and heat pumps).
class TfrmAllegatoIII : public ReportEditorPlaceholder {
  Q_OBJECT
 public:
  TfrmAllegatoIII();
  void cmdImportaClick() override;
};

extern TfrmAllegatoIII* frmAllegatoIII;
