#include "common/QtUiServices.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "common/TextRoutines.h"

QString MessageTitle(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return QStringLiteral("Attenzione");
    case MessageKind::Error: return QStringLiteral("Errore");
    case MessageKind::Information: return QStringLiteral("Informazione");
    case MessageKind::Question: return QStringLiteral("Conferma");
    case MessageKind::Plain: break;
  }
  return QStringLiteral("Velontra Pro");
}

MessageAnswer QtUiServices::message(QWidget* parent, MessageKind kind, const QString& text) {
  QMessageBox box(parent);
  box.setWindowTitle(MessageTitle(kind));
  box.setTextFormat(Qt::PlainText);
  box.setText(NormalizeLineBreaks(text));
  QPushButton* first = nullptr;
  QPushButton* second = nullptr;
  switch (kind) {
    case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
    case MessageKind::Question: box.setIcon(QMessageBox::Question); break;
    case MessageKind::Plain: break;
  }
  if (kind == MessageKind::Question) {
    first = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    second = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box.setEscapeButton(second);
  } else {
    first = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    if (kind != MessageKind::Plain) {
      second = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
      box.setEscapeButton(second);
    } else {
      box.setEscapeButton(first);
    }
  }
  box.setDefaultButton(first);
  box.exec();
  const bool tookFirst = box.clickedButton() == first;
  if (kind == MessageKind::Question) return tookFirst ? MessageAnswer::Yes : MessageAnswer::No;
  return tookFirst ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

bool QtUiServices::inputText(QWidget* parent, const QString& caption, const QString& prompt, QString& value) {
  QInputDialog dlg(parent);
  dlg.setWindowTitle(caption);
  dlg.setLabelText(prompt);
  dlg.setTextValue(value);
  dlg.setOkButtonText(QStringLiteral("OK"));
  dlg.setCancelButtonText(QStringLiteral("Annulla"));
  if (dlg.exec() != QDialog::Accepted) return false;
  value = dlg.textValue();
  return true;
}

QString QtUiServices::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter) {
  return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

bool QtUiServices::choosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dlg(&printer, parent);
  return dlg.exec() == QDialog::Accepted;
}

int QtUiServices::execModal(QDialog* dialog) { return dialog->exec(); }

bool QtUiServices::openExternal(const QUrl& url) { return QDesktopServices::openUrl(url); }

void QtUiServices::playSound(const QString& path) {
  // One player for the whole run: a sound outlives the handler that started it.
  static QMediaPlayer* player = nullptr;
  static QAudioOutput* output = nullptr;
  if (!player) {
    player = new QMediaPlayer(qApp);
    output = new QAudioOutput(player);
    player->setAudioOutput(output);
  }
  player->setSource(QUrl::fromLocalFile(path));
  player->play();
}

QDateTime QtUiServices::now() { return QDateTime::currentDateTime(); }

void QtUiServices::terminate() { QCoreApplication::quit(); }
