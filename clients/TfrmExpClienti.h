#pragma once
#include "common/ExportWindow.h"

// The export of the client archive to Clienti.xls.
class TfrmExpClienti : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpClienti(QWidget* owner);
  void cmdGuidaClick() override;
};

// The 25 exported columns.
std::span<const ExportColumn> ClientExportColumns();
