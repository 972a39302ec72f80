/*
 * Builds the shared check dialog from a CheckDialogDesign, deriving every position from the
 * design's width and height. The Controlla button runs the subclass's check. That check ends
 * either in refuse, which keeps the dialog open with focus back in the field, or in verdict, which
 * shows a message and closes.
 */
#include "app/CheckDialog.h"

#include <QLabel>
#include <QLineEdit>

#include "common/Controls.h"
#include "common/Fonts.h"

CheckDialog::CheckDialog(const CheckDialogDesign& d, QWidget* owner) : DialogForm(QString::fromLatin1(d.name), owner) {
  setCaption(QString::fromUtf8(d.caption));
  setClientSize(d.width, d.height);
  removeTitleButtons();

  lblTitolo = MakeLabel(this, "lblTitolo", QString::fromUtf8(d.instruction), {10, 36, d.width - 20, 22},
                        Fonts::verdana(12));
  lblTitolo->setAlignment(Qt::AlignHCenter);
  // Centred horizontally: a width of 400 and a fieldWidth of 240 put the field at x 80.
  txtField = MakeEdit(this, QString::fromLatin1(d.field), {(d.width - d.fieldWidth) / 2, 84, d.fieldWidth, 40},
                      Fonts::courierNew(20, true));
  // Buttons sit 84 pixels above the bottom, each 120 wide with 20 between them around the centre.
  // For a width of 400 they land at x 70 and 210.
  const int buttonsTop = d.height - 84;
  btnControlla = MakeButton(this, "btnControlla", QStringLiteral("Controlla"), {d.width / 2 - 130, buttonsTop, 120, 36});
  btnChiudi = MakeButton(this, "btnChiudi", QStringLiteral("Chiudi"), {d.width / 2 + 10, buttonsTop, 120, 36});
  btnControlla->setFont(Fonts::verdana(12));
  btnChiudi->setFont(Fonts::verdana(12));
  setTabOrder(txtField, btnControlla);
  setTabOrder(btnControlla, btnChiudi);

  // Enter in the field moves to "Controlla"; it never runs the check by itself.
  AttachFieldBehaviour(txtField, QString(), d.capacity, btnControlla, d.keys, d.rule);
  connect(btnControlla, &QPushButton::clicked, this, [this] { btnControllaClick(); });
  connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
  centerOnScreen();
}

// The field takes focus on show, so a value placed there before showModal can be corrected at
// once.
void CheckDialog::FormShow() { txtField->setFocus(); }

void CheckDialog::refuse(const QString& warning) {
  ShowWarning(this, warning);
  txtField->setFocus();
}

void CheckDialog::verdict(MessageKind kind, const QString& text) {
  Ui().message(this, kind, text);
  // Closing follows every verdict, whatever its kind.
  close();
}
