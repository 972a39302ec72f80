#pragma once
// The search window of the control reports: one design for the four report types, each a
// parameter set of its record, caption, filters, list line, printout title, marker and editor.
// It reads the archive of the year that its editor has open (the editor's lblFile) and loads the
// report chosen into that editor with its position, when the editor's own marker opened it.
#include <memory>
#include <span>

#include "common/PickFill.h"
#include "common/SearchWindow.h"

struct ReportSearchDesign {
  // Name, caption, printout title, record, filters and list line; the archive is the editor's.
  SearchWindowDesign search;
  // The marker that loads a report and the editor it loads into ("AllegatoII", "frmAllegatoII").
  PickTarget editor;
};

// The filters that every report search has: technician, date, responsible party, plant and
// notes, each searching the field of the same name.
std::span<const SearchCriterion> ReportSearchCriteria();
// The line of a report: number and date, responsible party, fiscal code, serial number and the
// working flag as stored, 165 characters for a report of sound flags.
std::span<const LinePiece> ReportListLine();

// A type's parameter set: its window, caption, printout title and record, and the marker and
// editor of its picks; the filters, the line and the printout's question are the shared ones.
ReportSearchDesign ReportSearchParameters(const char* objectName, const char* caption, const char* printTitle,
                                          std::span<const RecordField> record, const char* marker,
                                          const char* editor);

class ReportSearch : public SearchWindow {
  Q_OBJECT
 protected:
  ReportSearch(const ReportSearchDesign& design, QWidget* owner);
  // The archive of the year that the editor has open.
  QString archivePath() const override;
  // The whole report into the editor, with its position, when the marker is the editor's own;
  // the editor keeps its section and every control that is not a field of the record.
  void pick(const Record& record, int position) override;

  // What the editor's Trova does with a search created with the editor as owner: gives it the
  // editor's marker, shows it modally and frees it.
  static void run(std::unique_ptr<ReportSearch> search);

 private:
  const ReportSearchDesign& design_;
};
