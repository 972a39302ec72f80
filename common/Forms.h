#pragma once
// The two kinds of window. A Form is a persistent window: created once at start-up, only shown
// and hidden. A DialogForm is created per use with its caller as owner, shown modally through the
// UI services and freed. Both carry their controls as named children, found by name.
#include <QDialog>
#include <QWidget>
#include <stdexcept>

// The first child of `window` named `name` whose class is `type` (or derives from it), nearest
// first; the search never enters a child window (a dialog the window owns), whose controls may
// bear the same names but are not the window's.
QObject* FindOwnChild(const QObject* window, const QString& name, const QMetaObject& type);

// The named control of a window, or null.
template <class T = QWidget>
T* FindControl(const QObject* window, const QString& name) {
  return static_cast<T*>(FindOwnChild(window, name, T::staticMetaObject));
}

// The named control of a window; a missing name is a programming error.
template <class T = QWidget>
T* Control(const QObject* window, const QString& name) {
  T* c = FindControl<T>(window, name);
  if (!c) throw std::logic_error("no control " + name.toStdString());
  return c;
}

// Window behaviour both kinds share: caption, client size, centring, show and close handlers.
template <class Base>
class WindowBase : public Base {
 public:
  template <class T = QWidget>
  T* control(const QString& name) const {
    return Control<T>(this, name);
  }
  void setCaption(const QString& caption) { this->setWindowTitle(caption); }
  // A single border: the client area is fixed.
  void setClientSize(int width, int height) { this->setFixedSize(width, height); }
  void centerOnScreen();

 protected:
  using Base::Base;
  // Runs each time the window is shown by the program.
  virtual void FormShow() {}
  // Runs for every close, the window manager's included, so both do what the window's own
  // close command does.
  virtual void FormClose() {}

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

class Form : public WindowBase<QWidget> {
  Q_OBJECT
 public:
  explicit Form(const QString& name, QWidget* parent = nullptr);
  // No title-bar buttons, as the login and password windows have.
  void removeTitleButtons();
};

class DialogForm : public WindowBase<QDialog> {
  Q_OBJECT
 public:
  DialogForm(const QString& name, QWidget* owner);
  // Shows the dialog modally through the UI services.
  int showModal();
  // A single border without title-bar buttons; the window manager's close still closes it.
  void removeTitleButtons();

 protected:
  // Escape closes the dialog like its own close command, so FormClose runs for it too.
  void keyPressEvent(QKeyEvent* event) override;
};
