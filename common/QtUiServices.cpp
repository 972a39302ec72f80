#include "common/QtUiServices.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "common/FieldEvents.h"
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
  // The prompt asks for a figure (the copies) and opens on it selected; a click into the box
  // would drop that selection and join the key typed to the figure instead of replacing it.
  SelectAllOnFirstClick(dlg.findChild<QLineEdit*>());
  dlg.setOkButtonText(QStringLiteral("OK"));
  dlg.setCancelButtonText(QStringLiteral("Annulla"));
  if (dlg.exec() != QDialog::Accepted) return false;
  value = dlg.textValue();
  return true;
}

namespace {
// The patterns of a filter text "Name (p1 p2)" as the program means them: "*.*" names every file,
// as it does on Windows, while Qt's own matching would want a dot in the name.
QStringList EveryFilePatterns(const QString& filter) {
  const qsizetype open = filter.lastIndexOf(u'('), close = filter.lastIndexOf(u')');
  if (open < 0 || close < open) return {};
  QStringList patterns = filter.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts);
  if (!patterns.contains(QStringLiteral("*.*"))) return {};
  patterns.replaceInStrings(QStringLiteral("*.*"), QStringLiteral("*"));
  return patterns;
}
}  // namespace

QString QtUiServices::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter) {
  // Always Qt's own dialog: it speaks the program's Italian, where a desktop's dialog speaks the
  // desktop's language.
  QFileDialog dlg(parent, caption, folder);
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setFileMode(QFileDialog::ExistingFile);
  dlg.setNameFilter(filter);
  // The filter keeps its text; the file list gets the patterns as meant.
  const QStringList everyFile = EveryFilePatterns(filter);
  if (auto* model = everyFile.isEmpty() ? nullptr : dlg.findChild<QFileSystemModel*>()) {
    model->setNameFilters(everyFile);
    QObject::connect(&dlg, &QFileDialog::filterSelected, model, [model, everyFile] { model->setNameFilters(everyFile); });
  }
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().first();
}

bool QtUiServices::choosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dlg(&printer, parent);
  return dlg.exec() == QDialog::Accepted;
}

int QtUiServices::execModal(QDialog* dialog) { return dialog->exec(); }

bool QtUiServices::openExternal(const QUrl& url) { return QDesktopServices::openUrl(url); }

namespace {
// One player for the whole run: a sound outlives the handler that started it.
QMediaPlayer*& SoundPlayer() {
  static QMediaPlayer* player = nullptr;
  return player;
}
}  // namespace

void QtUiServices::playSound(const QString& path) {
  QMediaPlayer*& player = SoundPlayer();
  if (!player) {
    player = new QMediaPlayer(qApp);
    player->setAudioOutput(new QAudioOutput(player));
  }
  player->setSource(QUrl::fromLocalFile(path));
  player->play();
}

void QtUiServices::stopSound() {
  if (QMediaPlayer* player = SoundPlayer()) player->stop();
}

QDateTime QtUiServices::now() { return QDateTime::currentDateTime(); }

void QtUiServices::terminate() { QCoreApplication::quit(); }
