#pragma once
// The UI services for tests: every message is recorded with its kind and exact text and answered
// from a script; prompts, file dialogs and modal windows take scripted answers; print jobs go to
// PDF files; the shell, the sound and the end of the program are only recorded. Nothing blocks.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/UiServices.h"

struct ShownMessage {
  MessageKind kind;
  QString text;
};

class ScriptedUi : public UiServices {
 public:
  ScriptedUi();
  ~ScriptedUi() override;

  MessageAnswer message(QWidget* parent, MessageKind kind, const QString& text) override;
  bool inputText(QWidget* parent, const QString& caption, const QString& prompt, QString& value) override;
  QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override;
  bool choosePrinter(QWidget* parent, QPrinter& printer) override;
  int execModal(QDialog* dialog) override;
  bool openExternal(const QUrl& url) override;
  void shellRequested(const QString& sCommand) override { shellCommands.append(sCommand); }
  void playSound(const QString& path) override;
  void stopSound() override { ++soundStops; }
  QDateTime now() override { return clock; }
  void terminate() override { ++terminated; }

  // Answers for the next messages, in order; with none left a message gets OK, a question Sì.
  QList<MessageAnswer> answers;
  // What runs while a message is up: a test may make another window active, as a message box
  // is, and leave it so for a while after the message returns.
  std::function<void()> whileMessage;
  QList<ShownMessage> messages;
  // Answers for the next prompts: a text, or nullopt for Annulla. With none left: Annulla.
  QList<std::optional<QString>> inputAnswers;
  QStringList prompts;
  // Answers for the next open-file dialogs (empty text for Annulla), and the filters they showed.
  QStringList openFileAnswers;
  QStringList openFileFilters;
  // The print dialog: accepted or not, the copies the user leaves in it (none: the count the
  // program set), and where each job's PDF goes.
  bool printAccepted = true;
  std::optional<int> printCopies;
  QString printFolder;
  QStringList printFiles;
  // What runs while a modal window is up (one handler per window, in order). A window still
  // open when its handler returns is closed as from its title bar.
  QList<std::function<void(QDialog*)>> modalHandlers;
  QStringList modalsShown;
  QList<QUrl> opened;
  // The texts the windows handed to the shell opener, as they handed them.
  QStringList shellCommands;
  bool openSucceeds = true;
  // The sounds played, by path, and how many times a sound was stopped.
  QStringList sounds;
  int soundStops = 0;
  QDateTime clock;
  int terminated = 0;

  QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
  MessageKind lastKind() const { return messages.isEmpty() ? MessageKind::Plain : messages.last().kind; }

 private:
  UiServices* previous_;
};
