/*
 * Gives the data folder: the test override when one is set, otherwise the executable's folder. It
 * always ends in a slash, so a file name is simply appended.
 */
#include "common/DataFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& override_() {
  static QString p;
  return p;
}
QString withSeparator(QString p) {
  if (!p.endsWith(u'/')) p += u'/';
  return p;
}
}  // namespace

namespace DataFolder {
QString path() {
  if (!override_().isEmpty()) return override_();
  return withSeparator(QCoreApplication::applicationDirPath());
}
QString file(const QString& name) { return path() + name; }
void setPath(const QString& folder) { override_() = folder.isEmpty() ? QString() : withSeparator(folder); }
}  // namespace DataFolder
