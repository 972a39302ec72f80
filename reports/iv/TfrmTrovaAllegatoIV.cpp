/*
 * Sets up the search of the yearly type-3 archive by handing ReportSearch one fixed design: record
 * layout, archive name "AllegatoIV" and owning editor form. open runs a new search window over the
 * editor.
 */
#include "reports/iv/TfrmTrovaAllegatoIV.h"

#include "reports/iv/AllegatoIVRecord.h"

namespace {
const ReportSearchDesign kDesign = ReportSearchParameters("frmTrovaAllegatoIV", " Trova Allegati IV in archivio",
                                                          "Riepilogo Allegati IV", kAllegatoIVRecord,
                                                          "AllegatoIV", "frmAllegatoIV");
}  // namespace

TfrmTrovaAllegatoIV::TfrmTrovaAllegatoIV(QWidget* owner) : ReportSearch(kDesign, owner) {}

void TfrmTrovaAllegatoIV::open(QWidget* editor) { run(std::make_unique<TfrmTrovaAllegatoIV>(editor)); }
