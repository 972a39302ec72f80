/*
 * Gives each test case its own world: the constructor points the program's data folder at a fresh
 * temporary directory with a prints subfolder. The file helpers resolve names against whichever
 * folder is current. The destructor destroys the windows only if createWindows ran, hides every
 * top-level widget and empties the data folder path.
 */
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "app/AppWindows.h"
#include "common/DataFolder.h"
#include "common/FileFaults.h"

TestEnv::TestEnv() : folder_(dir.path()) {
  DataFolder::setPath(dir.path());
  QDir(dir.path()).mkdir(QStringLiteral("prints"));
  ui.printFolder = dir.path() + QStringLiteral("/prints");
  FileFaults::clear();
}

TestEnv::~TestEnv() {
  if (windows_) WindowSet::destroyAll();
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  FileFaults::clear();
  DataFolder::setPath(QString());
}

void TestEnv::createWindows() {
  WindowSet::createAll(PersistentWindows());
  windows_ = true;
}

// The name helpers below use folder_, so after moveTo the files follow the folder the program now
// reads.
void TestEnv::moveTo(const QString& folder) {
  folder_ = folder;
  DataFolder::setPath(folder);
}

QString TestEnv::path(const QString& name) const { return folder_ + u'/' + name; }

void TestEnv::writeFile(const QString& name, const QByteArray& bytes) const {
  QFile f(path(name));
  // A missing or short write aborts the whole run, so no case goes on with a half-written archive.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write test file");
}

QByteArray TestEnv::readFile(const QString& name) const {
  QFile f(path(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TestEnv::exists(const QString& name) const { return QFile::exists(path(name)); }

void ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) qWarning("window %s not active", qPrintable(window->objectName()));
}
