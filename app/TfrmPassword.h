#pragma once
#include "common/Forms.h"

class QLabel;
class QLineEdit;
class CommandButton;

// The login window: the first window of the program and its main window.
class TfrmPassword : public Form {
  Q_OBJECT
 public:
  TfrmPassword();

  void cmdOKClick();
  void btnCambiaPasswordClick();
  void cmdEsciClick();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void txtPasswordChange();
  void updateOK();

  QLineEdit* txtPassword;
  CommandButton* cmdOK;
  CommandButton* cmdEsci;
  CommandButton* btnCambiaPassword;
  QLabel* lblMemory;
};

extern TfrmPassword* frmPassword;
