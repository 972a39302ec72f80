#pragma once
// The program's own text prompt in a case whose other dialogs stay scripted: a prompt is the
// real dialog, which the case drives while it is up (DrivePrompt); messages, the print dialog
// and everything else go to the case's ScriptedUi as usual.
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>

#include "common/QtUiServices.h"
#include "tests/support/ScriptedUi.h"

class RealPromptUi : public UiServices {
 public:
  // Installed for as long as it lives; the scripted services come back after it.
  explicit RealPromptUi(ScriptedUi& scripted) : scripted_(scripted) { UiServices::install(this); }
  ~RealPromptUi() override { UiServices::install(&scripted_); }

  bool inputText(QWidget* parent, const QString& caption, const QString& prompt, QString& value) override {
    return real_.inputText(parent, caption, prompt, value);
  }
  MessageAnswer message(QWidget* parent, MessageKind kind, const QString& text) override {
    return scripted_.message(parent, kind, text);
  }
  QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override {
    return scripted_.openFileName(parent, caption, folder, filter);
  }
  bool choosePrinter(QWidget* parent, QPrinter& printer) override { return scripted_.choosePrinter(parent, printer); }
  int execModal(QDialog* dialog) override { return scripted_.execModal(dialog); }
  bool openExternal(const QUrl& url) override { return scripted_.openExternal(url); }
  void shellRequested(const QString& sCommand) override { scripted_.shellRequested(sCommand); }
  void playSound(const QString& path) override { scripted_.playSound(path); }
  void stopSound() override { scripted_.stopSound(); }
  QDateTime now() override { return scripted_.now(); }
  void terminate() override { scripted_.terminate(); }

 private:
  ScriptedUi& scripted_;
  QtUiServices real_;
};

// What the driven prompt showed: its box's text when Enter was pressed.
struct DrivenPrompt {
  bool shown = false;
  QString entered;
};

// Drives the next prompt once it is the active window: `clicks` mouse clicks past the end of its
// text, then `keys` typed, then Enter. A prompt that does not come up within five seconds is left
// alone; one that comes up but never becomes active is cancelled, so no case waits for ever.
inline std::shared_ptr<DrivenPrompt> DrivePrompt(int clicks, const QString& keys) {
  auto seen = std::make_shared<DrivenPrompt>();
  auto* poll = new QTimer;
  poll->setInterval(20);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(poll, &QTimer::timeout, [poll, clock, clicks, keys, seen] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    const bool late = clock->elapsed() > 5000;
    if (!dialog || QApplication::activeWindow() != dialog) {
      if (!late) return;
      if (dialog) dialog->reject();
      poll->stop();
      poll->deleteLater();
      return;
    }
    poll->stop();
    poll->deleteLater();
    seen->shown = true;
    auto* box = dialog->findChild<QLineEdit*>();
    for (int i = 0; i < clicks; ++i)
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    QTest::keyClicks(box, keys);
    seen->entered = box->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  poll->start();
  return seen;
}
