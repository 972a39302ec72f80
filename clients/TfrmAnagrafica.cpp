#include "clients/TfrmAnagrafica.h"

TfrmAnagrafica* frmAnagrafica = nullptr;

TfrmAnagrafica::TfrmAnagrafica() : SectionForm(QStringLiteral("frmAnagrafica")) {
  setCaption(QStringLiteral(" Velontra Pro - Anagrafica Clienti"));
}
