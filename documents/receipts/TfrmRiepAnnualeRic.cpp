#include "documents/receipts/TfrmRiepAnnualeRic.h"

TfrmRiepAnnualeRic::TfrmRiepAnnualeRic(QWidget* owner)
    : DocumentToolPlaceholder(QStringLiteral("frmRiepAnnualeRic"), QStringLiteral(" Velontra Pro - Riepilogo annuale ricevute emesse"), owner) {}
