#include "reports/iii/TfrmExpAllegatiIII.h"

#include "reports/iii/AllegatoIIIRecord.h"

namespace {
// The columns read their fields by name: maker, model and serial number are the chiller's.
const ReportExportDesign kDesign = ReportExportParameters(
    "frmExpAllegatiIII", " Esporta archivio Allegati III in Microsoft Excel", kAllegatoIIIRecord, "Allegati_III.xls",
    "Riepilogo annuale Allegati III", "frmAllegatoIII", "Esportazione archivio Allegati III in Microsoft Excel.");
}  // namespace

TfrmExpAllegatiIII::TfrmExpAllegatiIII(QWidget* owner) : ReportExport(kDesign, owner) {}

void TfrmExpAllegatiIII::open(QWidget* editor) { run(std::make_unique<TfrmExpAllegatiIII>(editor)); }

HelpTopic TfrmExpAllegatiIII::help() { return ReportExportHelp(kDesign); }
