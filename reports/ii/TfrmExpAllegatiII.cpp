/*
 * Builds the type-1 export window from kDesign. The constructor and help() share kDesign, so the
 * manual's topic describes the same name, caption, record and file as the window.
 */
#include "reports/ii/TfrmExpAllegatiII.h"

#include "reports/ii/AllegatoIIRecord.h"

namespace {
const ReportExportDesign kDesign = ReportExportParameters(
    "frmExpAllegatiII", " Esporta archivio Allegati II in Microsoft Excel", kAllegatoIIRecord, "Allegati_II.xls",
    "Riepilogo annuale Allegati II", "frmAllegatoII", "Esportazione archivio Allegati II in Microsoft Excel.");
}  // namespace

TfrmExpAllegatiII::TfrmExpAllegatiII(QWidget* owner) : ReportExport(kDesign, owner) {}

void TfrmExpAllegatiII::open(QWidget* editor) { run(std::make_unique<TfrmExpAllegatiII>(editor)); }

HelpTopic TfrmExpAllegatiII::help() { return ReportExportHelp(kDesign); }
