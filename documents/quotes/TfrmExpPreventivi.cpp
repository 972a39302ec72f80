/*
 * The shared export window, set to the quote kind.
 */
#include "documents/quotes/TfrmExpPreventivi.h"

TfrmExpPreventivi::TfrmExpPreventivi(QWidget* owner) : DocumentExport(kQuoteKind, owner) {}
