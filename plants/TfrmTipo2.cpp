#include "plants/TfrmTipo2.h"

TfrmTipo2* frmTipo2 = nullptr;

TfrmTipo2::TfrmTipo2()
    : PlantEditorPlaceholder(QStringLiteral("frmTipo2"), QStringLiteral(" Velontra Pro - Archivio Gruppi Frigo"),
                             QStringLiteral("Archivio Gruppi Frigo")) {}
