#pragma once
#include <QApplication>

// The application object. An exception that escapes an event handler stops here: the user sees
// an Italian error message and the program goes on with the next event.
class VelontraApplication : public QApplication {
 public:
  VelontraApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Declared in main before the application object, so that it goes after it. The application
// object, as it goes, tells Qt's pooled threads (image conversions of the painting) to finish,
// but the system ends each a moment later. A process that ends in that moment trips tools that
// inspect every thread as the process ends, the leak checker among them: this waits, at most a
// few seconds, until those threads are really gone.
class PooledThreadsEnded {
 public:
  PooledThreadsEnded() = default;
  PooledThreadsEnded(const PooledThreadsEnded&) = delete;
  PooledThreadsEnded& operator=(const PooledThreadsEnded&) = delete;
  ~PooledThreadsEnded();
};

extern const char* const kUnexpectedErrorText;

class QTranslator;

// Qt's own dialogs and menus (the print dialog, the file chooser, an edit box's context menu)
// speak Italian, as the program's windows do: Qt's Italian translation is loaded from Qt's
// translations folder and installed. Returns the translator, owned by the application, or
// nullptr when the translation is not installed (those dialogs then stay in English).
QTranslator* InstallItalianQtTexts();
