#pragma once
#include "common/ExportWindow.h"

// The export of the article archive to Magazzino.xls; the accessories can be edited in the grid
// before exporting, without touching the archive.
class TfrmExpMagazzino : public ExportWindow {
  Q_OBJECT
 public:
  explicit TfrmExpMagazzino(QWidget* owner);
  void cmdGuidaClick() override;
};
