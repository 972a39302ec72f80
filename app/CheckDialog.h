#pragma once
// The design the four check dialogs share: an instruction, one edit box, "Controlla" and
// "Chiudi". Each dialog gives its texts, sizes and field behaviour as data and its own check.
#include "common/FieldTable.h"
#include "common/Forms.h"
#include "common/UiServices.h"

class QLabel;
class QLineEdit;
class CommandButton;

struct CheckDialogDesign {
  const char* name;     // frmCodFisc
  const char* caption;  // begins with a blank
  int width, height;    // client area
  const char* instruction;
  const char* field;  // txtCodFisc
  int fieldWidth;
  int capacity;  // the field's text is cut to it on key release and on leaving
  KeyFilter keys;
  TypingRule rule;  // on key release
};

class CheckDialog : public DialogForm {
  Q_OBJECT
 public:
  CheckDialog(const CheckDialogDesign& design, QWidget* owner);

  QLineEdit* field() const { return txtField; }
  void btnControllaClick() { check(); }
  void btnChiudiClick() { close(); }

 protected:
  void FormShow() override;
  virtual void check() = 0;
  // A value of the wrong shape: the warning, then the focus back in the field; the dialog stays.
  void refuse(const QString& warning);
  // The verdict on a value of the right shape: the message, then the dialog closes.
  void verdict(MessageKind kind, const QString& text);

  QLabel* lblTitolo;
  QLineEdit* txtField;
  CommandButton* btnControlla;
  CommandButton* btnChiudi;
};
