#pragma once
#include "common/Forms.h"

class QLabel;
class QLineEdit;
class CommandButton;

// The password-change window, opened from the login window and returning to it.
class TfrmCambiaPassword : public Form {
  Q_OBJECT
 public:
  TfrmCambiaPassword();

  void cmdOKClick();
  void cmdEsciClick();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void fieldChange();

  QLineEdit* txtPasswordOld;
  QLineEdit* txtPasswordNew;
  QLineEdit* txtConferma;
  CommandButton* cmdOK;
  CommandButton* cmdEsci;
  QLabel* lblMemory;
};

extern TfrmCambiaPassword* frmCambiaPassword;
