/*
 * Lets the user replace the stored password through three masked fields, with OK enabled only
 * while all three hold non-blank text. On OK the stored value is read through PasswordFile,
 * decoded and compared with the old entry. If the new value is confirmed and storable, it is
 * encoded and written back. lblMemory is a hidden label that carries the stored and the encoded
 * forms between those steps, and it is cleared on each show. Every close clears and shows
 * frmPassword, so that window must exist before this one closes.
 */
#include "app/TfrmCambiaPassword.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "app/PasswordCipher.h"
#include "app/PasswordFile.h"
#include "app/TfrmPassword.h"
#include "common/Controls.h"
#include "common/FieldEvents.h"
#include "common/Fonts.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

TfrmCambiaPassword* frmCambiaPassword = nullptr;

namespace {
// The stored form holds one byte per character and one byte of length.
bool storable(const QString& password) {
  if (password.size() > 255) return false;
  for (QChar c : password)
    if (c.unicode() > 0xFF) return false;
  return true;
}
}  // namespace

TfrmCambiaPassword::TfrmCambiaPassword() : Form(QStringLiteral("frmCambiaPassword")) {
  setCaption(QStringLiteral(" Modifica Password"));
  setClientSize(434, 371);
  removeTitleButtons();

  const QFont text = Fonts::verdana(12);
  MakeLabel(this, "lblRigo01", QStringLiteral("Per cambiare la password, compilare i campi"), {20, 24, 394, 22}, text)
      ->setAlignment(Qt::AlignHCenter);
  MakeLabel(this, "lblRigo02", QStringLiteral("sottostanti e premere il pulsante OK."), {20, 48, 394, 22}, text)
      ->setAlignment(Qt::AlignHCenter);
  MakeLabel(this, "lblVecchia", QStringLiteral("Vecchia PW:"), {20, 104, 170, 36}, text);
  MakeLabel(this, "lblNuova", QStringLiteral("Nuova PW:"), {20, 158, 170, 36}, text);
  MakeLabel(this, "lblConferma", QStringLiteral("Conferma nuova PW:"), {20, 212, 170, 36}, text);

  const QFont field = Fonts::verdana(14, true);
  txtPasswordOld = MakeEdit(this, "txtPasswordOld", {194, 104, 220, 36}, field);
  txtPasswordNew = MakeEdit(this, "txtPasswordNew", {194, 158, 220, 36}, field);
  txtConferma = MakeEdit(this, "txtConferma", {194, 212, 220, 36}, field);
  cmdOK = MakeButton(this, "cmdOK", QStringLiteral("OK"), {67, 290, 140, 36});
  cmdOK->setEnabled(false);
  cmdEsci = MakeButton(this, "cmdEsci", QStringLiteral("Chiudi"), {227, 290, 140, 36});
  lblMemory = MakeHiddenLabel(this, "lblMemory");

  const QList<QLineEdit*> fields{txtPasswordOld, txtPasswordNew, txtConferma};
  const char* glows[] = {"effPasswordOld", "effPasswordNew", "effConferma"};
  // The loop pairs fields[i] with glows[i], so the two lists must stay in the same order; every
  // field reports to fieldChange both on text change and from its key hook.
  for (int i = 0; i < 3; ++i) {
    QLineEdit* f = fields[i];
    f->setEchoMode(QLineEdit::Password);
    AttachGlow(f, QString::fromLatin1(glows[i]), Colors::gold());
    connect(f, &QLineEdit::textChanged, this, [this] { fieldChange(); });
    AttachHooks(f, {nullptr, [this](QKeyEvent*) { fieldChange(); }, nullptr, nullptr});
  }
  // Enter only moves along the three fields: it never changes the password.
  AttachEnterChain({txtPasswordOld, txtPasswordNew, txtConferma}, true);
  // Tab runs old, new, confirm, OK, Chiudi; unlike Enter, Tab does reach OK.
  setTabOrder(txtPasswordOld, txtPasswordNew);
  setTabOrder(txtPasswordNew, txtConferma);
  setTabOrder(txtConferma, cmdOK);
  setTabOrder(cmdOK, cmdEsci);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
  connect(cmdEsci, &QPushButton::clicked, this, [this] { cmdEsciClick(); });
  centerOnScreen();
}

// A field holding only blanks counts as empty, so OK stays disabled.
void TfrmCambiaPassword::fieldChange() {
  cmdOK->setEnabled(!TrimText(txtPasswordOld->text()).isEmpty() && !TrimText(txtPasswordNew->text()).isEmpty() &&
                    !TrimText(txtConferma->text()).isEmpty());
}

// Clearing text left from an earlier show triggers fieldChange, which disables OK again before the
// user types.
void TfrmCambiaPassword::FormShow() {
  txtPasswordOld->clear();
  txtPasswordNew->clear();
  txtConferma->clear();
  lblMemory->clear();
  txtPasswordOld->setFocus();
}

// The enabled check guards calls made from code, since the button itself cannot be clicked while
// disabled.
void TfrmCambiaPassword::cmdOKClick() {
  if (!cmdOK->isEnabled()) return;
  // Any exception from reading, decoding, encoding or writing lands in the catch, shows the
  // reinstall message and leaves the window open.
  try {
    lblMemory->setText(PasswordFile::readStored());
    lblMemory->setText(DecodePassword(lblMemory->text()));
    // The stored value is trimmed, but the typed old password is trimmed and uppercased; new
    // passwords are uppercased before encoding, so a typed "abc " matches a stored "ABC".
    if (TrimText(lblMemory->text()) != TrimUpper(txtPasswordOld->text())) {
      ShowPlain(this, QStringLiteral("Attenzione: vecchia password errata."));
      txtPasswordOld->clear();
      txtPasswordOld->setFocus();
      return;
    }
    // New and confirm entries are compared trimmed but not uppercased, so "abc" and "ABC" count as
    // a mismatch although both would store as "ABC".
    if (TrimText(txtPasswordNew->text()) != TrimText(txtConferma->text())) {
      ShowPlain(this, QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' "
                                     "necessario reinserire entrambi i valori."));
      txtPasswordNew->clear();
      txtConferma->clear();
      txtPasswordNew->setFocus();
      return;
    }
    const QString newPassword = TrimUpper(txtPasswordNew->text());
    // The check runs on the uppercased form, the exact text that would be encoded.
    if (!storable(newPassword)) {
      ShowWarning(this, QStringLiteral("Attenzione: la nuova password può contenere al massimo 255 caratteri, "
                                       "scelti fra lettere, cifre, segni di punteggiatura e lettere accentate "
                                       "dell'alfabeto latino. La password non è stata modificata."));
      txtPasswordNew->clear();
      txtConferma->clear();
      txtPasswordNew->setFocus();
      return;
    }
    lblMemory->setText(EncodePassword(newPassword));
    PasswordFile::writeStored(TrimText(lblMemory->text()));
  } catch (...) {
    ShowPlain(this, QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                                   "password. Si consiglia di reinstallare il software."));
    return;
  }
  // Reached only when the write returned without throwing; close then runs FormClose, which
  // returns to the login.
  ShowPlain(this, QStringLiteral("Modifica della password completata con successo."));
  close();
}

void TfrmCambiaPassword::cmdEsciClick() { close(); }

// Every close, "Chiudi", success or the window manager, goes back to an empty login.
void TfrmCambiaPassword::FormClose() {
  Control<QLineEdit>(frmPassword, QStringLiteral("txtPassword"))->clear();
  Control<QLabel>(frmPassword, QStringLiteral("lblMemory"))->clear();
  frmPassword->show();
  Control<QLineEdit>(frmPassword, QStringLiteral("txtPassword"))->setFocus();
}
