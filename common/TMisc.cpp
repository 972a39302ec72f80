#include "common/TMisc.h"

#include <QDir>

#include "common/DataFolder.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

namespace {
bool startsWithFolded(const QString& text, const char* prefix) {
  const QString p = QString::fromLatin1(prefix);
  return EqualsFolded(text.left(p.size()), p);
}
}  // namespace

QUrl TMisc::Target(const QString& sCommand) {
  QString text = sCommand;
  if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) text = text.mid(1, text.size() - 2);
  if (TrimText(text).isEmpty()) return {};

  const bool web = startsWithFolded(text, "http://") || startsWithFolded(text, "https://") ||
                   startsWithFolded(text, "ftp://") || startsWithFolded(text, "www.");
  if (web || startsWithFolded(text, "mailto:")) {
    // Subjects, bodies and searches are passed as they are written, blanks included.
    text.replace(u' ', QStringLiteral("%20"));
    if (startsWithFolded(text, "www.")) text.prepend(QStringLiteral("http://"));
    return QUrl(text, QUrl::TolerantMode);
  }
  // A file name without a folder is looked for where the program keeps its files.
  if (QDir::isRelativePath(text)) text = DataFolder::file(text);
  return QUrl::fromLocalFile(text);
}

void TMisc::Open(const QString& sCommand) {
  Ui().shellRequested(sCommand);
  const QUrl target = Target(sCommand);
  if (target.isEmpty()) return;
  Ui().openExternal(target);
}
