#pragma once
#include <QApplication>

// The application object. An exception that escapes an event handler stops here: the user sees
// an Italian error message and the program goes on with the next event.
class VelontraApplication : public QApplication {
 public:
  VelontraApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

extern const char* const kUnexpectedErrorText;

class QTranslator;

// Qt's own dialogs and menus (the print dialog, the file chooser, an edit box's context menu)
// speak Italian, as the program's windows do: Qt's Italian translation is loaded from Qt's
// translations folder and installed. Returns the translator, owned by the application, or
// nullptr when the translation is not installed (those dialogs then stay in English).
QTranslator* InstallItalianQtTexts();
