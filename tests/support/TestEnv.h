#pragma once
// One test case's world: a fresh data folder, scripted UI services, and the persistent windows
// when the case asks for them. Everything is undone when the case ends.
#include <QByteArray>
#include <QTemporaryDir>
#include <memory>

#include "tests/support/ScriptedUi.h"

class TestEnv {
 public:
  TestEnv();
  ~TestEnv();

  // Creates the program's persistent windows (none is shown).
  void createWindows();
  // Makes `folder` the data folder of the case instead of its temporary one.
  void moveTo(const QString& folder);
  QString path(const QString& name) const;
  void writeFile(const QString& name, const QByteArray& bytes) const;
  QByteArray readFile(const QString& name) const;
  bool exists(const QString& name) const;

  QTemporaryDir dir;
  ScriptedUi ui;

 private:
  QString folder_;
  bool windows_ = false;
};

// Shows a window and waits until it is active, so focus events reach its controls.
void ShowActive(QWidget* window);
