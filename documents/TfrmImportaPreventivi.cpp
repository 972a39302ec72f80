#include "documents/TfrmImportaPreventivi.h"

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget* owner)
    : DocumentToolPlaceholder(QStringLiteral("frmImportaPreventivi"), QStringLiteral(" Importa dati da preventivo in archivio"), owner) {}
