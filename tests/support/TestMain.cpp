/*
 * Runs the registered test classes in name order, or only one named by a first argument not
 * starting with '-'. That argument is removed before QtTest sees the rest. Exits 0, 1 on any
 * failure, 2 when none ran.
 */
#include "tests/support/TestMain.h"

#include <QTest>
#include <map>
#include <memory>
#include <string>

#include "common/Application.h"
#include "common/Fonts.h"

namespace {
std::map<std::string, TestFactory>& registry() {
  // The map is built on first use, so static registrations in other files can run before main.
  static std::map<std::string, TestFactory> r;
  return r;
}
}  // namespace

int RegisterTestClass(const char* name, TestFactory factory) {
  registry()[name] = factory;
  return 0;
}

int main(int argc, char** argv) {
  const PooledThreadsEnded threadsEnded;
  VelontraApplication app(argc, argv);
  Fonts::loadApplicationFonts();
  QStringList args = app.arguments();
  QString only;
  if (args.size() > 1 && !args[1].startsWith(u'-')) only = args.takeAt(1);
  int failed = 0, ran = 0;
  for (const auto& [name, factory] : registry()) {
    if (!only.isEmpty() && only != QString::fromStdString(name)) continue;
    std::unique_ptr<QObject> test(factory());
    failed += QTest::qExec(test.get(), args);
    ++ran;
  }
  if (ran == 0) {
    qWarning("no test class named %s", qPrintable(only));
    return 2;
  }
  return failed == 0 ? 0 : 1;
}
