#pragma once
// The persistent windows, created once in a fixed order and never destroyed while the program
// runs. Each entry fills the window's global pointer (frmAvvio, ...). Dialogs are not here: they
// are created per use by their callers.
#include <QString>
#include <functional>
#include <vector>

class QWidget;

struct WindowSlot {
  QString globalName;
  std::function<QWidget*()> create;  // creates the window and stores it in its global
  std::function<void()> destroy;     // frees it and empties the global (tests only)
};

template <class T>
WindowSlot PersistentWindow(const char* globalName, T*& global) {
  return {QString::fromLatin1(globalName), [&global]() -> QWidget* { return global = new T; },
          [&global] {
            delete global;
            global = nullptr;
          }};
}

namespace WindowSet {
// Creates every window of the table, in order.
void createAll(const std::vector<WindowSlot>& table);
// Frees them in the opposite order; the program never does, tests do between cases.
void destroyAll();
// The window with that global name, or nullptr.
QWidget* find(const QString& globalName);
}  // namespace WindowSet
