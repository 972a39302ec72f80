#pragma once
// The one seam between the windows and everything that would stop a test or leave the process:
// message dialogs, prompts, file and print dialogs, modal windows, the shell, sound, the clock
// and the end of the program. The program installs the Qt implementation; tests install a
// scripted one that records what was shown and answers from a script.
#include <QDateTime>
#include <QString>
#include <QUrl>

class QDialog;
class QPrinter;
class QWidget;

enum class MessageKind { Warning, Error, Information, Question, Plain };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class UiServices {
 public:
  virtual ~UiServices() = default;

  // Warnings, errors and notices offer OK and Annulla; questions Sì and No; plain messages OK.
  virtual MessageAnswer message(QWidget* parent, MessageKind kind, const QString& text) = 0;
  // A text prompt; false when the user cancelled. value holds the default on entry; the first
  // click into the prompt's box selects its text, so the first key replaces the default.
  virtual bool inputText(QWidget* parent, const QString& caption, const QString& prompt, QString& value) = 0;
  // The open-file dialog; the empty text when the user cancelled.
  virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter) = 0;
  // The print dialog; false when the user cancelled. On true the printer is set up for the job.
  virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
  // Shows a dialog modally and returns its result.
  virtual int execModal(QDialog* dialog) = 0;
  // Hands a web address, a mail address or a local file to the desktop; false when refused.
  virtual bool openExternal(const QUrl& url) = 0;
  // The text a window handed to the shell opener, exactly as given (quotes included), before
  // it is read as an address. Nothing to do for the program; tests record it.
  virtual void shellRequested(const QString& /*sCommand*/) {}
  // Starts a sound file and returns at once; a file that cannot be played stays silent.
  virtual void playSound(const QString& path) = 0;
  // Stops the sound playSound started, if it still plays.
  virtual void stopSound() = 0;
  virtual QDateTime now() = 0;
  // Ends the event loop and with it the program.
  virtual void terminate() = 0;

  QDate today() { return now().date(); }

  static UiServices& instance();
  // Takes the services in use; the caller keeps ownership.
  static void install(UiServices* services);
};

// Short forms for the windows.
inline UiServices& Ui() { return UiServices::instance(); }
MessageAnswer ShowWarning(QWidget* parent, const QString& text);
MessageAnswer ShowError(QWidget* parent, const QString& text);
MessageAnswer ShowInformation(QWidget* parent, const QString& text);
// True when the user answered Sì.
bool AskQuestion(QWidget* parent, const QString& text);
void ShowPlain(QWidget* parent, const QString& text);
