#include "documents/receipts/TfrmRicevute.h"

#include "documents/DocumentHandOffs.h"
#include "documents/TfrmImportaPreventivi.h"
#include "documents/receipts/TfrmRiepAnnualeRic.h"
#include "documents/receipts/TfrmRiepMensileRic.h"
#include "documents/receipts/TfrmRiepTrimestraleRic.h"
#include "documents/receipts/TfrmExpRicevute.h"
#include "documents/receipts/TfrmSospeseRic.h"
#include "documents/receipts/TfrmStampaRic.h"
#include "documents/receipts/TfrmTrovaRicevute.h"

TfrmRicevute* frmRicevute = nullptr;

TfrmRicevute::TfrmRicevute() : DocumentEditor(kReceiptKind) {
  onClick("cmdImporta", [this] { cmdImportaClick(); });
  onClick("cmdRiepMensile", [this] { cmdRiepMensileClick(); });
  onClick("cmdRiepTrimestrale", [this] { cmdRiepTrimestraleClick(); });
  onClick("cmdRiepAnnuale", [this] { cmdRiepAnnualeClick(); });
}

// The import writes the quote into this editor, found by the marker.
void TfrmRicevute::cmdImportaClick() {
  OpenWithMarker<TfrmImportaPreventivi>(this, QString::fromLatin1(kind().marker));
}

void TfrmRicevute::cmdRiepMensileClick() { OpenWithYear<TfrmRiepMensileRic>(this); }
void TfrmRicevute::cmdRiepTrimestraleClick() { OpenWithYear<TfrmRiepTrimestraleRic>(this); }
// The annual summary reads the year from the editor's start panel itself.
void TfrmRicevute::cmdRiepAnnualeClick() { OpenPlain<TfrmRiepAnnualeRic>(this); }

void TfrmRicevute::cmdTrovaClick() { TfrmTrovaRicevute::open(this); }
void TfrmRicevute::cmdSospeseClick() { OpenPlain<TfrmSospeseRic>(this); }
void TfrmRicevute::cmdEsportaClick() { OpenPlain<TfrmExpRicevute>(this); }
void TfrmRicevute::openPrint() { OpenPlain<TfrmStampaRic>(this); }
