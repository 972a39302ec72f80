#pragma once
#include "common/SectionForm.h"
#include "app/SectionPlaceholder.h"

// What the four control-report editors share until they are built: the work-sheet menu writes
// their archive path into lblFile and their caption; the plant pick writes the plant head,
// the plant address, the responsible party and the title boxes (section A) and the hardness
// of section C, which all four have, and the unit block of section E, which each has its own.
// Their import command opens the plant search of their type.
class ReportEditorPlaceholder : public SectionForm {
  Q_OBJECT
 public:
  ReportEditorPlaceholder(const QString& name, const QString& caption, const QString& title, PlaceholderGroup sectionE);

  // Opens the plant search of the report's type with the report's marker; the pick writes the
  // plant into the card, which stays unsaved.
  virtual void cmdImportaClick() = 0;

 protected:
  // A new, empty card with the focus on the report number; no record is loaded.
  void FormShow() override;
};
