/*
 * Binds the type-2 print window to AllegatoIIIPage and opens it modally for the editor.
 */
#include "reports/iii/TfrmStampaAllegatoIII.h"

#include <memory>

#include "reports/iii/AllegatoIIIPage.h"

namespace {
const ReportPrintDesign kDesign{"frmStampaAllegatoIII", "Stampa Allegato III", "tipo2", AllegatoIIIPage};
}  // namespace

TfrmStampaAllegatoIII::TfrmStampaAllegatoIII(QWidget* editor) : ReportPrintWindow(kDesign, editor) {}

void TfrmStampaAllegatoIII::open(QWidget* editor) { std::make_unique<TfrmStampaAllegatoIII>(editor)->showModal(); }
