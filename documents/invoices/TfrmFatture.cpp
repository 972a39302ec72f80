#include "documents/invoices/TfrmFatture.h"

TfrmFatture* frmFatture = nullptr;

TfrmFatture::TfrmFatture()
    : DocumentEditorPlaceholder(QStringLiteral("frmFatture"), QStringLiteral(" Velontra Pro - Emissione Fatture"),
                                QStringLiteral("Emissione Fatture"),
                                QStringLiteral("fatture")) {}
