#pragma once
#include <vector>

#include "common/WindowSet.h"

// The persistent windows of the program in their order of creation. The first is the login
// window, the only one shown at start-up.
const std::vector<WindowSlot>& PersistentWindows();
// Creates them all, and shows the login window.
void StartWindows();
