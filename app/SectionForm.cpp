#include "app/SectionForm.h"

#include "app/TfrmAvvio.h"

void OpenSection(QWidget* target, QWidget* from) {
  target->showMaximized();
  from->hide();
}

void ReturnToMainMenu(QWidget* closing) {
  frmAvvio->showMaximized();
  closing->hide();
}

SectionForm::SectionForm(const QString& name, QWidget* parent) : Form(name, parent) {
  // The design size; a plain show() maximizes the window too.
  resize(1016, 713);
  setWindowState(Qt::WindowMaximized);
}

void SectionForm::FormClose() { ReturnToMainMenu(this); }
