#include "documents/quotes/TfrmPreventivi.h"

TfrmPreventivi* frmPreventivi = nullptr;

TfrmPreventivi::TfrmPreventivi() : DocumentEditor(kQuoteKind) {}
