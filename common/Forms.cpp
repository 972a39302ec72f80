#include "common/Forms.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "common/UiServices.h"

template <class Base>
void WindowBase<Base>::centerOnScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  this->move(area.center() - QPoint(this->width() / 2, this->height() / 2));
}

template <class Base>
void WindowBase<Base>::showEvent(QShowEvent* event) {
  Base::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

template <class Base>
void WindowBase<Base>::closeEvent(QCloseEvent* event) {
  FormClose();
  Base::closeEvent(event);
}

template class WindowBase<QWidget>;
template class WindowBase<QDialog>;

Form::Form(const QString& name, QWidget* parent) : WindowBase<QWidget>(parent, Qt::Window) {
  setObjectName(name);
}

void Form::removeTitleButtons() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

DialogForm::DialogForm(const QString& name, QWidget* owner) : WindowBase<QDialog>(owner) {
  setObjectName(name);
  setAttribute(Qt::WA_DeleteOnClose, false);
}

int DialogForm::showModal() { return Ui().execModal(this); }

void DialogForm::removeTitleButtons() { setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); }

void DialogForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  WindowBase<QDialog>::keyPressEvent(event);
}
