#pragma once
// The export of a kind's yearly archive: every document as a row of the grid, the totals, the
// notes and the last flag editable there, and the grid written to the kind's spreadsheet file.
// One design for the three kinds; a kind gives its words (DocumentToolTexts).
#include <span>

#include "app/TfrmGuida.h"
#include "common/ExportWindow.h"
#include "documents/DocumentKind.h"

// The columns of a kind's export, column 0 (the running number) aside.
std::span<const ExportColumn> DocumentExportColumns(const DocumentKind& kind);

// The help of a kind's export window: its title and the paragraphs, in the kind's words.
HelpTopic DocumentExportHelp(const DocumentKind& kind);

class DocumentExport : public ExportWindow {
  Q_OBJECT
 public:
  void cmdGuidaClick() override;

 protected:
  DocumentExport(const DocumentKind& kind, QWidget* owner);
  // The archive of the year that the kind's editor has open.
  QString archivePath() const override;

 private:
  const DocumentKind& kind_;
};
