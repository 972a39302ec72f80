/*
 * Records each created window with its slot in a static list, so find can look windows up by
 * global name and destroyAll can free them newest first.
 */
#include "common/WindowSet.h"

#include <QWidget>

namespace {
struct Created {
  WindowSlot slot;
  QWidget* window;
};
std::vector<Created>& created() {
  static std::vector<Created> list;
  return list;
}
}  // namespace

namespace WindowSet {
void createAll(const std::vector<WindowSlot>& table) {
  for (const WindowSlot& slot : table) created().push_back({slot, slot.create()});
}

void destroyAll() {
  auto& list = created();
  while (!list.empty()) {
    list.back().slot.destroy();
    list.pop_back();
  }
}

QWidget* find(const QString& globalName) {
  for (const Created& c : created())
    if (c.slot.globalName == globalName) return c.window;
  return nullptr;
}
}  // namespace WindowSet
