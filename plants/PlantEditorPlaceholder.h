#pragma once
#include "app/SectionForm.h"

// What the four plant editors share until they are built: the window the plant-archives menu
// opens, with its caption and the attached-file labels, returning to the main menu when it
// closes.
class PlantEditorPlaceholder : public SectionForm {
  Q_OBJECT
 public:
  PlantEditorPlaceholder(const QString& name, const QString& caption, const QString& title);
};
