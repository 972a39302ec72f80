/*
 * Binds the shared document editor to the invoice kind, with the monthly, quarterly and annual
 * invoice summaries. Each command opens its invoice window: the search through its own open, the
 * others through OpenPlain.
 */
#include "documents/invoices/TfrmFatture.h"

#include "documents/DocumentHandOffs.h"
#include "documents/invoices/TfrmExpFatture.h"
#include "documents/invoices/TfrmRiepAnnuale.h"
#include "documents/invoices/TfrmRiepMensile.h"
#include "documents/invoices/TfrmRiepTrimestrale.h"
#include "documents/invoices/TfrmSospese.h"
#include "documents/invoices/TfrmStampaFat.h"
#include "documents/invoices/TfrmTrovaFatture.h"

// The global the header declares, starting as null.
TfrmFatture* frmFatture = nullptr;

TfrmFatture::TfrmFatture()
    : DocumentEditor(kInvoiceKind, SummaryWindows<TfrmRiepMensile, TfrmRiepTrimestrale, TfrmRiepAnnuale>()) {}

void TfrmFatture::cmdTrovaClick() { TfrmTrovaFatture::open(this); }
void TfrmFatture::cmdSospeseClick() { OpenPlain<TfrmSospese>(this); }
void TfrmFatture::cmdEsportaClick() { OpenPlain<TfrmExpFatture>(this); }
void TfrmFatture::openPrint() { OpenPlain<TfrmStampaFat>(this); }
