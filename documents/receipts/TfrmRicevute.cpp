/*
 * Binds the shared document editor to the receipt kind, with the monthly, quarterly and annual
 * receipt summaries. Each command opens its receipt window: the search through its own open, which
 * sets the receipt marker, and the others through OpenPlain.
 */
#include "documents/receipts/TfrmRicevute.h"

#include "documents/DocumentHandOffs.h"
#include "documents/receipts/TfrmRiepAnnualeRic.h"
#include "documents/receipts/TfrmRiepMensileRic.h"
#include "documents/receipts/TfrmRiepTrimestraleRic.h"
#include "documents/receipts/TfrmExpRicevute.h"
#include "documents/receipts/TfrmSospeseRic.h"
#include "documents/receipts/TfrmStampaRic.h"
#include "documents/receipts/TfrmTrovaRicevute.h"

// The global the header declares, starting as null.
TfrmRicevute* frmRicevute = nullptr;

TfrmRicevute::TfrmRicevute()
    : DocumentEditor(kReceiptKind, SummaryWindows<TfrmRiepMensileRic, TfrmRiepTrimestraleRic, TfrmRiepAnnualeRic>()) {}

void TfrmRicevute::cmdTrovaClick() { TfrmTrovaRicevute::open(this); }
void TfrmRicevute::cmdSospeseClick() { OpenPlain<TfrmSospeseRic>(this); }
void TfrmRicevute::cmdEsportaClick() { OpenPlain<TfrmExpRicevute>(this); }
void TfrmRicevute::openPrint() { OpenPlain<TfrmStampaRic>(this); }
