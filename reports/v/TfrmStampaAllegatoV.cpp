/*
 * Opens the type-4 print window modally over the editor, with its page from AllegatoVPage under
 * the key "tipo4". The window is destroyed when open returns.
 */
#include "reports/v/TfrmStampaAllegatoV.h"

#include <memory>

#include "reports/v/AllegatoVPage.h"

namespace {
const ReportPrintDesign kDesign{"frmStampaAllegatoV", "Stampa Allegato V", "tipo4", AllegatoVPage};
}  // namespace

TfrmStampaAllegatoV::TfrmStampaAllegatoV(QWidget* editor) : ReportPrintWindow(kDesign, editor) {}

void TfrmStampaAllegatoV::open(QWidget* editor) { std::make_unique<TfrmStampaAllegatoV>(editor)->showModal(); }
