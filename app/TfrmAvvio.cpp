#include "app/TfrmAvvio.h"

#include "common/UiServices.h"

TfrmAvvio* frmAvvio = nullptr;

TfrmAvvio::TfrmAvvio() : Form(QStringLiteral("frmAvvio")) {
  setCaption(QStringLiteral(" Velontra Pro"));
  resize(1000, 700);
}

void TfrmAvvio::FormClose() { Ui().terminate(); }
