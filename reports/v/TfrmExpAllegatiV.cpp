/*
 * Sets up the Excel export of the yearly type-4 archive by handing ReportExport one fixed design:
 * record layout, file name, summary title and owning editor form. open runs a new window over the
 * editor, and help is built from the same design.
 */
#include "reports/v/TfrmExpAllegatiV.h"

#include "reports/v/AllegatoVRecord.h"

namespace {
const ReportExportDesign kDesign = ReportExportParameters(
    "frmExpAllegatiV", " Esporta archivio Allegati V in Microsoft Excel", kAllegatoVRecord, "Allegati_V.xls",
    "Riepilogo annuale Allegati V", "frmAllegatoV", "Esportazione archivio Allegati V in Microsoft Excel.");
}  // namespace

TfrmExpAllegatiV::TfrmExpAllegatiV(QWidget* owner) : ReportExport(kDesign, owner) {}

void TfrmExpAllegatiV::open(QWidget* editor) { run(std::make_unique<TfrmExpAllegatiV>(editor)); }

HelpTopic TfrmExpAllegatiV::help() { return ReportExportHelp(kDesign); }
