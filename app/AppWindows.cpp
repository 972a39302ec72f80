#include "app/AppWindows.h"

#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "clients/TfrmAnagrafica.h"

const std::vector<WindowSlot>& PersistentWindows() {
  static const std::vector<WindowSlot> table{
      PersistentWindow("frmPassword", frmPassword),
      PersistentWindow("frmAvvio", frmAvvio),
      PersistentWindow("frmCambiaPassword", frmCambiaPassword),
      PersistentWindow("frmAnagrafica", frmAnagrafica),
  };
  return table;
}

void StartWindows() {
  WindowSet::createAll(PersistentWindows());
  frmPassword->show();
}
