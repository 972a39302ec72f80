/*
 * Binds the shared document editor to the quote kind, with no summary windows, unlike receipts and
 * invoices. Each command opens its quote window: the search through its own open, the others
 * through OpenPlain.
 */
#include "documents/quotes/TfrmPreventivi.h"

#include "documents/DocumentHandOffs.h"
#include "documents/quotes/TfrmExpPreventivi.h"
#include "documents/quotes/TfrmSospesePre.h"
#include "documents/quotes/TfrmStampaPre.h"
#include "documents/quotes/TfrmTrovaPreventivi.h"

// The global the header declares, starting as null.
TfrmPreventivi* frmPreventivi = nullptr;

TfrmPreventivi::TfrmPreventivi() : DocumentEditor(kQuoteKind) {}

void TfrmPreventivi::cmdTrovaClick() { TfrmTrovaPreventivi::open(this); }
void TfrmPreventivi::cmdSospeseClick() { OpenPlain<TfrmSospesePre>(this); }
void TfrmPreventivi::cmdEsportaClick() { OpenPlain<TfrmExpPreventivi>(this); }
void TfrmPreventivi::openPrint() { OpenPlain<TfrmStampaPre>(this); }
