#include "common/Application.h"

#include <QLibraryInfo>
#include <QTranslator>

#include "common/UiServices.h"

const char* const kUnexpectedErrorText =
    "Attenzione: si è verificato un errore imprevisto e l'operazione non è stata completata.";

VelontraApplication::VelontraApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Hiding a window never ends the program: only the login's exit and the main menu's close do.
  setQuitOnLastWindowClosed(false);
}

bool VelontraApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowError(nullptr, QString::fromUtf8(kUnexpectedErrorText));
  }
  return false;
}

QTranslator* InstallItalianQtTexts() {
  auto* translator = new QTranslator(qApp);
  if (!translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}
