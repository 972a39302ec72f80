#include "reports/iii/TfrmTrovaAllegatoIII.h"

#include "reports/iii/AllegatoIIIRecord.h"

namespace {
// The filters and the line read their fields by name: the serial number is the chiller's.
const ReportSearchDesign kDesign{
    {{.objectName = "frmTrovaAllegatoIII",
      .caption = " Trova Allegati III in archivio",
      .printTitle = "Riepilogo Allegati III",
      .record = kAllegatoIIIRecord,
      .archiveFile = nullptr,
      .line = ReportListLine(),
      .landscape = true,
      .printQuestion = "Si vuole stampare il presente riepilogo?"},
     StandardSearchInstructions(),
     ReportSearchCriteria()},
    {"AllegatoIII", "frmAllegatoIII", {}, true},
};
}  // namespace

TfrmTrovaAllegatoIII::TfrmTrovaAllegatoIII(QWidget* owner) : ReportSearch(kDesign, owner) {}

void TfrmTrovaAllegatoIII::open(QWidget* editor) { run(std::make_unique<TfrmTrovaAllegatoIII>(editor)); }
