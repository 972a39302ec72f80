/*
 * The shared print window on the quote kind, given the editor.
 */
#include "documents/quotes/TfrmStampaPre.h"

TfrmStampaPre::TfrmStampaPre(DocumentEditor* editor) : DocumentPrintWindow(kQuoteKind, editor) {}
