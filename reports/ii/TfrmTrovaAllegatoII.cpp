/*
 * Makes the type-1 search from the shared report design, with marker "AllegatoII" and editor
 * "frmAllegatoII", so picks load only into that editor. open() passes the new window to run().
 */
#include "reports/ii/TfrmTrovaAllegatoII.h"

#include "reports/ii/AllegatoIIRecord.h"

namespace {
const ReportSearchDesign kDesign = ReportSearchParameters("frmTrovaAllegatoII", " Trova Allegati II in archivio",
                                                          "Riepilogo Allegati II", kAllegatoIIRecord,
                                                          "AllegatoII", "frmAllegatoII");
}  // namespace

TfrmTrovaAllegatoII::TfrmTrovaAllegatoII(QWidget* owner) : ReportSearch(kDesign, owner) {}

void TfrmTrovaAllegatoII::open(QWidget* editor) { run(std::make_unique<TfrmTrovaAllegatoII>(editor)); }
