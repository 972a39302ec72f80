#include "documents/invoices/TfrmRiepAnnuale.h"

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget* owner)
    : DocumentToolPlaceholder(QStringLiteral("frmRiepAnnuale"), QStringLiteral(" Velontra Pro - Riepilogo annuale fatture emesse"), owner) {}
