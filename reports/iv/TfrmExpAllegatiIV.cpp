/*
 * Sets up the Excel export of the yearly type-3 archive by handing ReportExport one fixed design:
 * record layout, file name, summary title and owning editor form. open runs a new window over the
 * editor, and help is built from the same design.
 */
#include "reports/iv/TfrmExpAllegatiIV.h"

#include "reports/iv/AllegatoIVRecord.h"

namespace {
const ReportExportDesign kDesign = ReportExportParameters(
    "frmExpAllegatiIV", " Esporta archivio Allegati IV in Microsoft Excel", kAllegatoIVRecord, "Allegati_IV.xls",
    "Riepilogo annuale Allegati IV", "frmAllegatoIV", "Esportazione archivio Allegati IV in Microsoft Excel.");
}  // namespace

TfrmExpAllegatiIV::TfrmExpAllegatiIV(QWidget* owner) : ReportExport(kDesign, owner) {}

void TfrmExpAllegatiIV::open(QWidget* editor) { run(std::make_unique<TfrmExpAllegatiIV>(editor)); }

HelpTopic TfrmExpAllegatiIV::help() { return ReportExportHelp(kDesign); }
