/*
 * Opens the type-3 print window modally over the editor, with its page from AllegatoIVPage under
 * the key "tipo3". The window is destroyed when open returns.
 */
#include "reports/iv/TfrmStampaAllegatoIV.h"

#include <memory>

#include "reports/iv/AllegatoIVPage.h"

namespace {
const ReportPrintDesign kDesign{"frmStampaAllegatoIV", "Stampa Allegato IV", "tipo3", AllegatoIVPage};
}  // namespace

TfrmStampaAllegatoIV::TfrmStampaAllegatoIV(QWidget* editor) : ReportPrintWindow(kDesign, editor) {}

void TfrmStampaAllegatoIV::open(QWidget* editor) { std::make_unique<TfrmStampaAllegatoIV>(editor)->showModal(); }
