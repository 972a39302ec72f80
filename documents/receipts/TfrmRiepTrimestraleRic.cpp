#include "documents/receipts/TfrmRiepTrimestraleRic.h"

TfrmRiepTrimestraleRic::TfrmRiepTrimestraleRic(QWidget* owner)
    : DocumentToolPlaceholder(QStringLiteral("frmRiepTrimestraleRic"), QStringLiteral(" Velontra Pro - Riepilogo trimestrale ricevute emesse"), owner) {}
