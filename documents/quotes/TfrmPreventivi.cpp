#include "documents/quotes/TfrmPreventivi.h"

TfrmPreventivi* frmPreventivi = nullptr;

TfrmPreventivi::TfrmPreventivi()
    : DocumentEditorPlaceholder(QStringLiteral("frmPreventivi"), QStringLiteral(" Velontra Pro - Emissione Preventivi"),
                                QStringLiteral("Emissione Preventivi"),
                                QStringLiteral("preventivi")) {}
