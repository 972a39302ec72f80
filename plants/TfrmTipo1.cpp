#include "plants/TfrmTipo1.h"

TfrmTipo1* frmTipo1 = nullptr;

TfrmTipo1::TfrmTipo1()
    : PlantEditorPlaceholder(QStringLiteral("frmTipo1"), QStringLiteral(" Velontra Pro - Archivio Gruppi Termici"),
                             QStringLiteral("Archivio Gruppi Termici")) {}
