#pragma once
// Each test file defines one QtTest class and registers it; a folder's suite runs them all, or
// the one named on its command line.
#include <QObject>

using TestFactory = QObject* (*)();
int RegisterTestClass(const char* name, TestFactory factory);

#define VELONTRA_TEST(Class) \
  static const int Class##Registered = RegisterTestClass(#Class, []() -> QObject* { return new Class; });
