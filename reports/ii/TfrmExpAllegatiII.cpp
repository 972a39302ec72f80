#include "reports/ii/TfrmExpAllegatiII.h"

#include "reports/ii/AllegatoIIRecord.h"

namespace {
const ReportExportDesign kDesign{
    {.objectName = "frmExpAllegatiII",
     .caption = " Esporta archivio Allegati II in Microsoft Excel",
     .record = kAllegatoIIRecord,
     .archiveFile = nullptr,
     .exportFile = "Allegati_II.xls",
     .sheetName = "Riepilogo annuale Allegati II",
     .columns = ReportExportColumns()},
    "frmAllegatoII",
    "Esportazione archivio Allegati II in Microsoft Excel.",
};
}  // namespace

TfrmExpAllegatiII::TfrmExpAllegatiII(QWidget* owner) : ReportExport(kDesign, owner) {}

void TfrmExpAllegatiII::open(QWidget* editor) { run(std::make_unique<TfrmExpAllegatiII>(editor)); }
