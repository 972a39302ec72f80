#include "documents/invoices/TfrmRiepTrimestrale.h"

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget* owner)
    : DocumentToolPlaceholder(QStringLiteral("frmRiepTrimestrale"), QStringLiteral(" Velontra Pro - Riepilogo trimestrale fatture emesse"), owner) {}
