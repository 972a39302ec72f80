#include "documents/receipts/TfrmRicevute.h"

TfrmRicevute* frmRicevute = nullptr;

TfrmRicevute::TfrmRicevute()
    : DocumentEditorPlaceholder(QStringLiteral("frmRicevute"), QStringLiteral(" Velontra Pro - Emissione Ricevute"),
                                QStringLiteral("Emissione Ricevute"),
                                QStringLiteral("ricevute")) {}
