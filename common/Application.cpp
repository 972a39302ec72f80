#include "common/Application.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QThread>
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

namespace {
// Whether a thread of Qt's pools is still among the process's threads.
bool pooledThreadLeft() {
  const QString tasks = QStringLiteral("/proc/self/task");
  for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile name(tasks + u'/' + task + QStringLiteral("/comm"));
    if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)")) return true;
  }
  return false;
}
}  // namespace

PooledThreadsEnded::~PooledThreadsEnded() {
  const QDeadlineTimer deadline(5000);
  while (pooledThreadLeft() && !deadline.hasExpired()) QThread::msleep(2);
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
