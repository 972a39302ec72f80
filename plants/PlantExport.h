#pragma once
// The plant exports: one export design for the four plant archives, each family giving its
// archive, its file and sheet names and its table of columns. They share one help text.
#include <span>

#include "common/ExportWindow.h"

class PlantExport : public ExportWindow {
  Q_OBJECT
 public:
  // What the plant editor of `family` ("tipo1" to "tipo4") does: a new export owned by the
  // editor, shown modally and freed.
  static void open(QWidget* owner, const QString& family);
  void cmdGuidaClick() override;

 protected:
  using ExportWindow::ExportWindow;
};

class TfrmExpTipo1 : public PlantExport {
  Q_OBJECT
 public:
  explicit TfrmExpTipo1(QWidget* owner);
};

class TfrmExpTipo2 : public PlantExport {
  Q_OBJECT
 public:
  explicit TfrmExpTipo2(QWidget* owner);
};

class TfrmExpTipo3 : public PlantExport {
  Q_OBJECT
 public:
  explicit TfrmExpTipo3(QWidget* owner);
};

class TfrmExpTipo4 : public PlantExport {
  Q_OBJECT
 public:
  explicit TfrmExpTipo4(QWidget* owner);
};
