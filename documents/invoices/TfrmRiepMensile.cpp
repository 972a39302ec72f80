#include "documents/invoices/TfrmRiepMensile.h"

TfrmRiepMensile::TfrmRiepMensile(QWidget* owner)
    : DocumentToolPlaceholder(QStringLiteral("frmRiepMensile"), QStringLiteral(" Velontra Pro - Riepilogo mensile fatture emesse"), owner) {}
