#pragma once
#include "common/UiServices.h"

// The services on real Qt dialogs, for the program.
class QtUiServices : public UiServices {
 public:
  MessageAnswer message(QWidget* parent, MessageKind kind, const QString& text) override;
  bool inputText(QWidget* parent, const QString& caption, const QString& prompt, QString& value) override;
  QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override;
  bool choosePrinter(QWidget* parent, QPrinter& printer) override;
  int execModal(QDialog* dialog) override;
  bool openExternal(const QUrl& url) override;
  void playSound(const QString& path) override;
  void stopSound() override;
  QDateTime now() override;
  void terminate() override;
};

// The title a message of that kind shows.
QString MessageTitle(MessageKind kind);
