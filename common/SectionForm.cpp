#include "common/SectionForm.h"

#include "common/WindowSet.h"

void OpenSection(QWidget* target, QWidget* from) {
  target->showMaximized();
  from->hide();
}

void ReturnToMainMenu(QWidget* closing) {
  // Looked up by name: the main menu belongs to the start-up, which knows every section.
  if (QWidget* menu = WindowSet::find(QStringLiteral("frmAvvio"))) menu->showMaximized();
  closing->hide();
}

SectionForm::SectionForm(const QString& name, QWidget* parent) : Form(name, parent) {
  // The design size; a plain show() maximizes the window too.
  resize(1016, 713);
  setWindowState(Qt::WindowMaximized);
}

void SectionForm::FormClose() { ReturnToMainMenu(this); }
