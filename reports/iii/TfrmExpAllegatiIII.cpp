#include "reports/iii/TfrmExpAllegatiIII.h"

#include "reports/iii/AllegatoIIIRecord.h"

namespace {
// The columns read their fields by name: maker, model and serial number are the chiller's.
const ReportExportDesign kDesign{
    {.objectName = "frmExpAllegatiIII",
     .caption = " Esporta archivio Allegati III in Microsoft Excel",
     .record = kAllegatoIIIRecord,
     .archiveFile = nullptr,
     .exportFile = "Allegati_III.xls",
     .sheetName = "Riepilogo annuale Allegati III",
     .columns = ReportExportColumns()},
    "frmAllegatoIII",
    "Esportazione archivio Allegati III in Microsoft Excel.",
};
}  // namespace

TfrmExpAllegatiIII::TfrmExpAllegatiIII(QWidget* owner) : ReportExport(kDesign, owner) {}

void TfrmExpAllegatiIII::open(QWidget* editor) { run(std::make_unique<TfrmExpAllegatiIII>(editor)); }
