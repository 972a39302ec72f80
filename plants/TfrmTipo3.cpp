#include "plants/TfrmTipo3.h"

TfrmTipo3* frmTipo3 = nullptr;

TfrmTipo3::TfrmTipo3()
    : PlantEditorPlaceholder(QStringLiteral("frmTipo3"), QStringLiteral(" Velontra Pro - Archivio Scambiatori"),
                             QStringLiteral("Archivio Scambiatori")) {}
