#include "common/Application.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QThread>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include "common/FieldEvents.h"
#include "common/FieldTable.h"
#include "common/UiServices.h"

const char* const kUnexpectedErrorText =
    "Attenzione: si è verificato un errore imprevisto e l'operazione non è stata completata.";

VelontraApplication::VelontraApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Hiding a window never ends the program: only the login's exit and the main menu's close do.
  setQuitOnLastWindowClosed(false);
}

namespace {
// The user's key or button press in a window Qt does not hold active, as when no window manager
// runs and nothing ever activates a window: the window is made active first, as a manager that
// gives the focus on a click would, so that the focus moves with its events and their reasons
// (Tab selects a box's figure, the first click selects it, a box left loses its glow and runs
// its exit rule). A press can reach only a window no modal window blocks.
void ActivateOnInput(QObject* receiver, const QEvent* event) {
  if (!event->spontaneous() || !receiver->isWidgetType()) return;
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress) return;
  QWidget* window = static_cast<QWidget*>(receiver)->window();
  const Qt::WindowType type = window->windowType();
  if ((type != Qt::Window && type != Qt::Dialog) || !window->isVisible()) return;
  if (window == QApplication::activeWindow()) return;
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) return;
  QApplication::setActiveWindow(window);
}

// The widget a key goes to: the receiver, or the focus of the window a real key reaches first
// (the window system hands a key to the top-level window, which passes it on to its focus).
const QWidget* keyTarget(QObject* receiver) {
  if (receiver->isWidgetType()) return static_cast<const QWidget*>(receiver);
  if (auto* window = qobject_cast<QWindow*>(receiver)) return qobject_cast<const QWidget*>(window->focusObject());
  return nullptr;
}

// A key, a click or a close can run a command: what the fields owe the user's typing is put
// in first, so that the command reads each box as the program leaves it. A text brought in with
// no key waits for the next turn of the event loop, and a busy program queues the click behind
// it. A key other than Enter goes on typing into the field it goes to, whether it reaches the
// field or its window first: that field's reshaping waits for the key's own release, so a key
// rolled over the one before it, or a digit held down, types as one pressed alone.
void FinishTypingBefore(QObject* receiver, const QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
      FinishAllTyping(IsEnterKey(static_cast<const QKeyEvent*>(event)) ? nullptr : keyTarget(receiver));
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Close:
      FinishAllTyping();
      break;
    default:
      break;
  }
}
}  // namespace

bool VelontraApplication::notify(QObject* receiver, QEvent* event) {
  try {
    FinishTypingBefore(receiver, event);
    ActivateOnInput(receiver, event);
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
