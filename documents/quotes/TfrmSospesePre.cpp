/*
 * The shared pending list, set to the quote kind.
 */
#include "documents/quotes/TfrmSospesePre.h"

TfrmSospesePre::TfrmSospesePre(QWidget* owner) : DocumentPendingList(kQuoteKind, owner) {}
