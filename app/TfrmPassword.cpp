/*
 * Runs the login window. OK is enabled only while the trimmed text is non-empty, and Enter in the
 * field acts as OK. cmdOKClick reads the stored password through PasswordFile and decodes it with
 * DecodePassword. It then compares the trimmed result with the typed text, trimmed and uppercased.
 * A match shows frmAvvio and hides this window; a mismatch warns and clears the field. Closing the
 * window ends the program through Ui().terminate.
 */
#include "app/TfrmPassword.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "app/PasswordCipher.h"
#include "app/PasswordFile.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "common/Controls.h"
#include "common/FieldEvents.h"
#include "common/Fonts.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

TfrmPassword* frmPassword = nullptr;

TfrmPassword::TfrmPassword() : Form(QStringLiteral("frmPassword")) {
  setCaption(QStringLiteral(" Velontra Pro - Accesso"));
  setClientSize(434, 419);
  removeTitleButtons();

  const QFont text = Fonts::verdana(12);
  MakeLabel(this, "lblRigo01", QStringLiteral("E' possibile proteggere l'accesso al programma"), {20, 24, 394, 22}, text)
      ->setAlignment(Qt::AlignHCenter);
  MakeLabel(this, "lblRigo02", QStringLiteral("con una password di propria scelta."), {20, 48, 394, 22}, text)
      ->setAlignment(Qt::AlignHCenter);
  MakeLabel(this, "lblRigo03", QStringLiteral("Per il primo accesso dopo ogni installazione del software,"),
            {10, 96, 414, 22}, text, Colors::crimson())
      ->setAlignment(Qt::AlignHCenter);
  MakeLabel(this, "lblRigo04", QStringLiteral("usare la password \"marzapanevolto\" (senza le virgolette)."),
            {10, 120, 414, 22}, text, Colors::crimson())
      ->setAlignment(Qt::AlignHCenter);
  MakeLabel(this, "lblRigo05", QStringLiteral("Immettere la password e premere OK."), {20, 172, 394, 22}, text)
      ->setAlignment(Qt::AlignHCenter);

  txtPassword = MakeEdit(this, "txtPassword", {67, 206, 300, 36}, Fonts::verdana(14, true));
  txtPassword->setEchoMode(QLineEdit::Password);
  AttachGlow(txtPassword, QStringLiteral("effPassword"), Colors::gold());

  cmdOK = MakeButton(this, "cmdOK", QStringLiteral("OK"), {67, 270, 140, 36});
  // Disabled at start because the field starts empty; updateOK changes it afterwards.
  cmdOK->setEnabled(false);
  cmdEsci = MakeButton(this, "cmdEsci", QStringLiteral("Esci"), {227, 270, 140, 36});
  btnCambiaPassword = MakeButton(this, "btnCambiaPassword", QStringLiteral("Cambia Password"), {117, 340, 200, 36});
  lblMemory = MakeHiddenLabel(this, "lblMemory");

  setTabOrder(txtPassword, cmdOK);
  setTabOrder(cmdOK, cmdEsci);
  setTabOrder(cmdEsci, btnCambiaPassword);

  // The enabling rule follows every change of the text, the program's own included.
  connect(txtPassword, &QLineEdit::textChanged, this, [this] { txtPasswordChange(); });
  // Enter is always consumed (true) but runs cmdOKClick only when the trimmed text is not empty.
  // Other keys return false and reach the field. The second callback re-runs updateOK.
  AttachHooks(txtPassword, {[this](QKeyEvent* e) {
                              if (!IsEnterKey(e)) return false;
                              if (!TrimText(txtPassword->text()).isEmpty()) cmdOKClick();
                              return true;
                            },
                            [this](QKeyEvent*) { updateOK(); }, nullptr, nullptr});
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
  connect(cmdEsci, &QPushButton::clicked, this, [this] { cmdEsciClick(); });
  connect(btnCambiaPassword, &QPushButton::clicked, this, [this] { btnCambiaPasswordClick(); });
  centerOnScreen();
}

void TfrmPassword::updateOK() { cmdOK->setEnabled(!TrimText(txtPassword->text()).isEmpty()); }

void TfrmPassword::txtPasswordChange() { updateOK(); }

void TfrmPassword::FormShow() { txtPassword->setFocus(); }

void TfrmPassword::cmdOKClick() {
  const QString typed = TrimUpper(txtPassword->text());
  if (typed.isEmpty()) return;  // a blank password is never tried
  bool match = false;
  try {
    // The hidden label lblMemory holds the stored text, and then its decoded form, between the
    // steps.
    lblMemory->setText(PasswordFile::readStored());
    lblMemory->setText(DecodePassword(lblMemory->text()));
    match = TrimText(lblMemory->text()) == typed;
  } catch (...) {
    ShowPlain(this, QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                                   "password. Si consiglia di reinstallare il software."));
    return;
  }
  if (match) {
    // The window is hidden rather than closed, because closing it runs FormClose, which ends the
    // program.
    frmAvvio->show();
    hide();
    return;
  }
  ShowWarning(this, QStringLiteral("Attenzione: password errata."));
  txtPassword->clear();
  txtPassword->setFocus();
}

void TfrmPassword::btnCambiaPasswordClick() {
  // Hidden for the same reason as after a successful login: closing would terminate the program.
  frmCambiaPassword->show();
  hide();
}

void TfrmPassword::cmdEsciClick() { close(); }

// Leaving the login window, by "Esci" or from the window manager, ends the program.
void TfrmPassword::FormClose() { Ui().terminate(); }
