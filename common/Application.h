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
