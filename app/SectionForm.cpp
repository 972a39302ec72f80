#include "app/SectionForm.h"

#include "app/TfrmAvvio.h"

void ReturnToMainMenu(QWidget* closing) {
  frmAvvio->show();
  closing->hide();
}

void SectionForm::FormClose() { ReturnToMainMenu(this); }
