#pragma once
// How a document editor opens the windows that serve it: each time a new window owned by the
// editor, prepared, shown modally and freed when it closes. The editor checks nothing before and
// does nothing after; what the window writes into the card stays there, unsaved.
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "common/Forms.h"
#include "common/TextRoutines.h"
#include "documents/DocumentEditor.h"

// The window is told who opened it: the editor's marker in its lblMemory.
template <class Window>
void OpenWithMarker(QWidget* editor, const QString& marker) {
  auto window = std::make_unique<Window>(editor);
  Control<QLabel>(window.get(), QStringLiteral("lblMemory"))->setText(marker);
  window->showModal();
}

// A summary by month or quarter is told its year: the year opened on the editor's start panel,
// trimmed, in its lblAnno.
template <class Window>
void OpenWithYear(QWidget* editor) {
  auto window = std::make_unique<Window>(editor);
  const QString year = TrimText(Control<QLineEdit>(editor, QStringLiteral("txtAnno"))->text());
  Control<QLabel>(window.get(), QStringLiteral("lblAnno"))->setText(year);
  window->showModal();
}

// A window that reads what it needs from the editor itself.
template <class Window, class Editor>
void OpenPlain(Editor* editor) {
  std::make_unique<Window>(editor)->showModal();
}

// The summaries of a kind: the monthly and quarterly told the year, the annual reading it itself.
template <class Monthly, class Quarterly, class Annual>
DocumentSummaries SummaryWindows() {
  return {&OpenWithYear<Monthly>, &OpenWithYear<Quarterly>, &OpenPlain<Annual, QWidget>};
}
