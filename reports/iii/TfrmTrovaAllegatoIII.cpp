#include "reports/iii/TfrmTrovaAllegatoIII.h"

#include "reports/iii/AllegatoIIIRecord.h"

namespace {
// The filters and the line read their fields by name: the serial number is the chiller's.
const ReportSearchDesign kDesign = ReportSearchParameters("frmTrovaAllegatoIII", " Trova Allegati III in archivio",
                                                          "Riepilogo Allegati III", kAllegatoIIIRecord,
                                                          "AllegatoIII", "frmAllegatoIII");
}  // namespace

TfrmTrovaAllegatoIII::TfrmTrovaAllegatoIII(QWidget* owner) : ReportSearch(kDesign, owner) {}

void TfrmTrovaAllegatoIII::open(QWidget* editor) { run(std::make_unique<TfrmTrovaAllegatoIII>(editor)); }
