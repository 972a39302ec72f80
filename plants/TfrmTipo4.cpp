#include "plants/TfrmTipo4.h"

TfrmTipo4* frmTipo4 = nullptr;

TfrmTipo4::TfrmTipo4()
    : PlantEditorPlaceholder(QStringLiteral("frmTipo4"), QStringLiteral(" Velontra Pro - Archivio Cogeneratori"),
                             QStringLiteral("Archivio Cogeneratori")) {}
