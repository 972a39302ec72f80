#pragma once
// The export window of the control reports: one design for the four report types, each a
// parameter set of its record, caption, columns, file and sheet names, editor and help title.
// It shows every report of the year that its editor has open (the editor's lblFile) in the grid
// and writes the grid, with what was typed into its editable columns, to the spreadsheet file.
#include <memory>
#include <span>

#include "app/TfrmGuida.h"
#include "common/ExportWindow.h"

struct ReportExportDesign {
  // Name, caption, record, columns, file and sheet; the archive is the editor's.
  ExportWindowDesign grid;
  const char* editor;     // frmAllegatoII, whose lblFile names the year's archive
  const char* helpTitle;  // the help window's title
};

// The columns that every report export has: the visit, the plant, the maintainer, the
// responsible party with the title of responsibility, the notes and whether the plant works.
std::span<const ExportColumn> ReportExportColumns();

// A type's parameter set: its window, caption, record, file, sheet, the editor whose year it
// exports and the help's title; the columns are the shared ones.
ReportExportDesign ReportExportParameters(const char* objectName, const char* caption,
                                          std::span<const RecordField> record, const char* exportFile,
                                          const char* sheetName, const char* editor, const char* helpTitle);

// The help of a type's export window: the shared text under the type's own title.
HelpTopic ReportExportHelp(const ReportExportDesign& design);

class ReportExport : public ExportWindow {
  Q_OBJECT
 public:
  void cmdGuidaClick() override;

 protected:
  ReportExport(const ReportExportDesign& design, QWidget* owner);
  QString archivePath() const override;
  // A column without a pattern or flags shows the flag it is named after (colFunzionaSi:
  // FunzionaSi) as "Sì" or "No", and a flag that reads neither as nothing.
  QString computedCell(int column, const Record& record) const override;

  // What the editor's Esporta does with an export created with the editor as owner: shows it
  // modally and frees it.
  static void run(std::unique_ptr<ReportExport> window);

 private:
  const ReportExportDesign& report_;
};
