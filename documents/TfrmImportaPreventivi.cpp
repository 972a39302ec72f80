/*
 * The quote search set to its import use, for quotes.
 */
#include "documents/TfrmImportaPreventivi.h"

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget* owner)
    : DocumentSearch(kQuoteKind, owner, DocumentSearchUse::QuoteImport) {}
