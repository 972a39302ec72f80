/*
 * Each scripted service records what it was asked and answers from the front of its queue, with a
 * fixed default once the queue is empty. The constructor installs the object as the current
 * services, and the destructor puts back the services that were installed before. Instances must
 * therefore end in the reverse order of their creation.
 */
#include "tests/support/ScriptedUi.h"

#include <QPrinter>

ScriptedUi::ScriptedUi() : clock(QDate(2026, 12, 12), QTime(10, 30, 0)), previous_(&UiServices::instance()) {
  UiServices::install(this);
}

ScriptedUi::~ScriptedUi() { UiServices::install(previous_); }

MessageAnswer ScriptedUi::message(QWidget*, MessageKind kind, const QString& text) {
  messages.append({kind, text});
  if (whileMessage) whileMessage();
  if (!answers.isEmpty()) return answers.takeFirst();
  return kind == MessageKind::Question ? MessageAnswer::Yes : MessageAnswer::Ok;
}

bool ScriptedUi::inputText(QWidget*, const QString&, const QString& prompt, QString& value) {
  prompts.append(prompt);
  // An empty queue and a nullopt answer both count as Annulla and leave value unchanged; the
  // prompt is recorded either way.
  if (inputAnswers.isEmpty()) return false;
  const std::optional<QString> a = inputAnswers.takeFirst();
  if (!a) return false;
  value = *a;
  return true;
}

QString ScriptedUi::openFileName(QWidget*, const QString&, const QString&, const QString& filter) {
  openFileFilters.append(filter);
  return openFileAnswers.isEmpty() ? QString() : openFileAnswers.takeFirst();
}

bool ScriptedUi::choosePrinter(QWidget*, QPrinter& printer) {
  if (!printAccepted) return false;
  // Files are numbered from 1 by the count of earlier accepted jobs: the third accepted job writes
  // job-3.pdf.
  const QString file = printFolder + QStringLiteral("/job-%1.pdf").arg(printFiles.size() + 1);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  if (printCopies) printer.setCopyCount(*printCopies);
  printFiles.append(file);
  return true;
}

int ScriptedUi::execModal(QDialog* dialog) {
  modalsShown.append(dialog->objectName());
  // The result is set to Rejected before the handler runs, so a window the handler never accepts
  // returns Rejected, even after the close below.
  dialog->setResult(QDialog::Rejected);
  dialog->show();
  if (!modalHandlers.isEmpty()) modalHandlers.takeFirst()(dialog);
  if (dialog->isVisible()) dialog->close();
  return dialog->result();
}

bool ScriptedUi::openExternal(const QUrl& url) {
  opened.append(url);
  return openSucceeds;
}

void ScriptedUi::playSound(const QString& path) { sounds.append(path); }
