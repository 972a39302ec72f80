#include "common/Forms.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "common/UiServices.h"

namespace {
bool isChildWindow(const QObject* o) {
  const auto* w = qobject_cast<const QWidget*>(o);
  return w && w->isWindow();
}

// As QObject::findChild: the direct children first, then each child's own, in order; child
// windows are passed over.
QObject* searchOwnChildren(const QObject* window, const QString& name, const QMetaObject& type) {
  const QObjectList& children = window->children();
  for (QObject* c : children)
    if (!isChildWindow(c) && type.cast(c) && c->objectName() == name) return c;
  for (QObject* c : children)
    if (!isChildWindow(c))
      if (QObject* found = searchOwnChildren(c, name, type)) return found;
  return nullptr;
}

// True when `o` stands in a window of its own below `window`.
bool inChildWindow(const QObject* o, const QObject* window) {
  for (; o && o != window; o = o->parent())
    if (isChildWindow(o)) return true;
  return false;
}
}  // namespace

QObject* FindOwnChild(const QObject* window, const QString& name, const QMetaObject& type) {
  // Qt's own search answers almost every lookup; only when its first object of the name is of
  // another class or stands inside a child window is the search made again, slower, without
  // entering one. Both visit the children in the same order.
  QObject* first = window->findChild<QObject*>(name);
  if (!first) return nullptr;
  if (type.cast(first) && !inChildWindow(first, window)) return first;
  return searchOwnChildren(window, name, type);
}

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
