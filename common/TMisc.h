#pragma once
// The shell opener: hands a web address, a mail link or a file to the program the desktop
// associates with it. Every window that opens something outside the program comes here, and
// from here only through the UI services (never a shell, so no text is ever run as a command).
#include <QString>
#include <QUrl>

class TMisc {
 public:
  // Callers quote what they pass (paths may hold blanks): one pair of surrounding double quotes
  // is dropped. Web and mail addresses open as addresses, anything else as a local file. Like
  // the shell, it reports nothing: a missing file or program leaves the user without a message.
  static void Open(const QString& sCommand);
  // What Open hands to the desktop; an empty address when there is nothing to open.
  static QUrl Target(const QString& sCommand);
};
