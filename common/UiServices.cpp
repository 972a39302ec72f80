/*
 * Keeps the process-wide services pointer and routes the message shortcuts through it, each
 * shortcut with its own MessageKind.
 */
#include "common/UiServices.h"

#include "common/QtUiServices.h"

namespace {
UiServices*& current() {
  static UiServices* s = nullptr;
  return s;
}
}  // namespace

UiServices& UiServices::instance() {
  // With nothing installed, the first call installs a Qt fallback that lives for the whole
  // process; install(nullptr) brings the fallback back on the next call.
  if (!current()) {
    static QtUiServices fallback;
    current() = &fallback;
  }
  return *current();
}

void UiServices::install(UiServices* services) { current() = services; }

MessageAnswer ShowWarning(QWidget* p, const QString& t) { return Ui().message(p, MessageKind::Warning, t); }
MessageAnswer ShowError(QWidget* p, const QString& t) { return Ui().message(p, MessageKind::Error, t); }
MessageAnswer ShowInformation(QWidget* p, const QString& t) { return Ui().message(p, MessageKind::Information, t); }
bool AskQuestion(QWidget* p, const QString& t) { return Ui().message(p, MessageKind::Question, t) == MessageAnswer::Yes; }
void ShowPlain(QWidget* p, const QString& t) { Ui().message(p, MessageKind::Plain, t); }
