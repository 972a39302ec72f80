#include "documents/receipts/TfrmRiepMensileRic.h"

TfrmRiepMensileRic::TfrmRiepMensileRic(QWidget* owner)
    : DocumentToolPlaceholder(QStringLiteral("frmRiepMensileRic"), QStringLiteral(" Velontra Pro - Riepilogo mensile ricevute emesse"), owner) {}
