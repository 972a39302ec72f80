/*
 * Gives the print window its design: the page from AllegatoIIPage and the "tipo1" key also used by
 * the editor's type description.
 */
#include "reports/ii/TfrmStampaAllegatoII.h"

#include <memory>

#include "reports/ii/AllegatoIIPage.h"

namespace {
const ReportPrintDesign kDesign{"frmStampaAllegatoII", "Stampa Allegato II", "tipo1", AllegatoIIPage};
}  // namespace

TfrmStampaAllegatoII::TfrmStampaAllegatoII(QWidget* editor) : ReportPrintWindow(kDesign, editor) {}

void TfrmStampaAllegatoII::open(QWidget* editor) { std::make_unique<TfrmStampaAllegatoII>(editor)->showModal(); }
