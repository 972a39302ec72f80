/*
 * Builds the copies dialog from a design: a gradient background, a white panel, the title, three
 * instruction lines, two pictures and the copies field, which starts at "1". Both buttons run
 * their click handlers; Annulla only closes. Stampa moves the focus to itself and then passes the
 * field's raw text to the subclass's print, which decides the copies and the job.
 */
#include "common/FormPrintWindow.h"

#include <QLineEdit>

#include "common/Controls.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/IntegerEntryField.h"
#include "common/FormPrintout.h"

namespace {
const QColor kCadetBlue(0x5F, 0x9E, 0xA0);

QWidget* makeShape(QWidget* parent, const char* name, const QRect& geometry) {
  auto* shape = new QWidget(parent);
  shape->setObjectName(QString::fromLatin1(name));
  shape->setGeometry(geometry);
  return shape;
}

void fillWith(QWidget* shape, const QColor& color) {
  QPalette p = shape->palette();
  p.setColor(QPalette::Window, color);
  shape->setPalette(p);
  shape->setAutoFillBackground(true);
}
}  // namespace

FormPrintWindow::FormPrintWindow(const FormPrintDesign& design, QWidget* editor)
    : DialogForm(QString::fromLatin1(design.objectName), editor), editor_(editor) {
  // The caption and title are read as UTF-8 and the object name as Latin-1.
  const QString caption = QString::fromUtf8(design.caption);
  setCaption(caption);
  setClientSize(364, 287);
  // Left through its two buttons only; Esc and the window manager's close act as Annulla.
  removeTitleButtons();
  SetGradientBackground(this, kCadetBlue, Qt::white);

  fillWith(makeShape(this, "shpSfondo", {18, 18, 326, 215}), Qt::white);
  const FormPrintHead& head = design.head;
  MakeLabel(this, QStringLiteral("lblTitolo"), QString::fromUtf8(design.title), {30, head.titleTop, 250, 30},
            Fonts::verdana(head.titleSize, true), QColor(0xA5, 0x2A, 0x2A));
  const char* const info[] = {"Indicare il numero di copie nel", "campo sottostante e premere il",
                              "il pulsante Stampa."};
  // The names come out as lblInfo01 to lblInfo03, zero-padded to two digits. With the standard
  // head, the tops are 56, 74 and 92.
  for (int i = 0; i < 3; ++i)
    MakeLabel(this, QStringLiteral("lblInfo%1").arg(i + 1, 2, 10, QChar(u'0')), QString::fromLatin1(info[i]),
              {30, head.infoTop + head.infoStep * i, 246, 18}, Fonts::verdana(12));
  MakePicture(this, QStringLiteral("imgLogo01"), {280, 31, 51, 81}, Picture(QString::fromLatin1(design.picture)));
  fillWith(makeShape(this, "shpSepara", {26, 120, 311, 4}), QColor(0x70, 0x80, 0x90));
  MakePicture(this, QString::fromLatin1(design.decorationName), {41, 136, 78, 83},
              Picture(QString::fromLatin1(design.decoration)));
  MakeLabel(this, QStringLiteral("titCopie"), QStringLiteral("Copie da stampare:"), {146, 144, 190, 18},
            Fonts::verdana(12));
  // The field at 156,171 sits 10 pixels in and 9 down inside this 135 × 39 framed shape.
  SetGradientBackground(makeShape(this, "shpCopie", {146, 162, 135, 39}), kCadetBlue, Qt::white);
  txtCopie = MakeEdit(this, QStringLiteral("txtCopie"), {156, 171, 115, 22}, Fonts::verdana(12, true));
  txtCopie->setText(QStringLiteral("1"));

  btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {18, 243, 137, 28});
  btnStampa = MakeButton(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"), {208, 243, 137, 28});
  for (CommandButton* b : {btnAnnulla, btnStampa}) {
    b->setFont(Fonts::verdana(12));
    b->setCursor(Qt::PointingHandCursor);
  }
  AttachIntegerEntry(txtCopie, QStringLiteral("effCopie"), btnStampa);
  // Tab runs from Annulla to Stampa and then to the copies field.
  setTabOrder(btnAnnulla, btnStampa);
  setTabOrder(btnStampa, txtCopie);
  connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
  connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
  btnAnnulla->setFocus();
  // Centres the dialog over the editor: the editor's centre, less this window's own centre, gives
  // the top-left corner.
  if (editor) move(editor->geometry().center() - rect().center());
}

void FormPrintWindow::btnStampaClick() {
  // The field's leaving rule runs before its text is read, however the button was pressed.
  btnStampa->setFocus();
  print(txtCopie->text());
}
