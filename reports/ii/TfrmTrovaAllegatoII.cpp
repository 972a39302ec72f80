#include "reports/ii/TfrmTrovaAllegatoII.h"

#include "reports/ii/AllegatoIIRecord.h"

namespace {
const ReportSearchDesign kDesign{
    {{.objectName = "frmTrovaAllegatoII",
      .caption = " Trova Allegati II in archivio",
      .printTitle = "Riepilogo Allegati II",
      .record = kAllegatoIIRecord,
      .archiveFile = nullptr,
      .line = ReportListLine(),
      .landscape = true,
      .printQuestion = "Si vuole stampare il presente riepilogo?"},
     StandardSearchInstructions(),
     ReportSearchCriteria()},
    {"AllegatoII", "frmAllegatoII", {}, true},
};
}  // namespace

TfrmTrovaAllegatoII::TfrmTrovaAllegatoII(QWidget* owner) : ReportSearch(kDesign, owner) {}

void TfrmTrovaAllegatoII::open(QWidget* editor) { run(std::make_unique<TfrmTrovaAllegatoII>(editor)); }
