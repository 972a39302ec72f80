/*
 * Sets up the search of the yearly type-4 archive by handing ReportSearch one fixed design: record
 * layout, archive name "AllegatoV" and owning editor form. open runs a new search window over the
 * editor.
 */
#include "reports/v/TfrmTrovaAllegatoV.h"

#include "reports/v/AllegatoVRecord.h"

namespace {
const ReportSearchDesign kDesign = ReportSearchParameters("frmTrovaAllegatoV", " Trova Allegati V in archivio",
                                                          "Riepilogo Allegati V", kAllegatoVRecord,
                                                          "AllegatoV", "frmAllegatoV");
}  // namespace

TfrmTrovaAllegatoV::TfrmTrovaAllegatoV(QWidget* owner) : ReportSearch(kDesign, owner) {}

void TfrmTrovaAllegatoV::open(QWidget* editor) { run(std::make_unique<TfrmTrovaAllegatoV>(editor)); }
