#pragma once
#include <vector>

#include "common/WindowSet.h"

class QTranslator;

// The persistent windows of the program in their order of creation. The first is the login
// window, the only one shown at start-up.
const std::vector<WindowSlot>& PersistentWindows();
// Creates them all, and shows the login window.
void StartWindows();

// The program's start, once its application object stands: Qt's own dialogs in Italian, the
// fonts the program loads itself, the manual beside the executable when missing, then the
// windows, the login shown. Returns the Italian translation of Qt's texts as installed, or
// nullptr when it is missing.
QTranslator* StartProgram();
