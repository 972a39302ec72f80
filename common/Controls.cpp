/*
 * Builds the windows' controls. Each Make function creates a widget as a child of the parent, so
 * the parent owns it, and gives it an object name and a fixed geometry. CommandButton never acts
 * as a default button and handles Enter itself.
 */
#include "common/Controls.h"

#include <QKeyEvent>

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
}

// Return and Enter click the button only when it is enabled. Auto-repeat is ignored, so holding
// the key gives one click. The event is accepted either way, so it goes no further to the window.
void CommandButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    if (isEnabled()) click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  const QFont& font, const QColor& color) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setGeometry(geometry);
  l->setFont(font);
  if (color.isValid()) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
  }
  return l;
}

QLabel* MakeHiddenLabel(QWidget* parent, const QString& name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->hide();
  return l;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(geometry);
  e->setFont(font);
  // Edit boxes have no limit of their own: fields cut their text to capacity themselves.
  e->setMaxLength(32767);
  return e;
}

CommandButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry) {
  auto* b = new CommandButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(geometry);
  return b;
}
