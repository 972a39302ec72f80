#include "documents/quotes/TfrmPreventivi.h"

#include "documents/quotes/TfrmExpPreventivi.h"
#include "documents/quotes/TfrmSospesePre.h"
#include "documents/quotes/TfrmStampaPre.h"
#include "documents/quotes/TfrmTrovaPreventivi.h"

TfrmPreventivi* frmPreventivi = nullptr;

TfrmPreventivi::TfrmPreventivi() : DocumentEditor(kQuoteKind) {}

void TfrmPreventivi::cmdTrovaClick() { TfrmTrovaPreventivi::open(this); }
void TfrmPreventivi::cmdSospeseClick() { TfrmSospesePre::open(this); }
void TfrmPreventivi::cmdEsportaClick() { TfrmExpPreventivi::open(this); }
void TfrmPreventivi::openPrint() { TfrmStampaPre::open(this); }
