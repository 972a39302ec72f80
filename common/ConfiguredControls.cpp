#include "common/ConfiguredControls.h"

#include <QStringList>
#include <algorithm>
#include <QVariant>
#include <QWidget>

#include "common/Application.h"
#include "common/Errors.h"
#include "common/FieldTable.h"
#include "common/Forms.h"
#include "common/IniFile.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

namespace {
// After a show whose read of the section failed, the window holds the names of the controls the
// user changed since then; after a show that read it, nothing. It is the window's state, not the
// table's: several windows share one table.
QByteArray UnreadMark(const char* section) { return QByteArrayLiteral("unreadConfiguration:") + section; }

void NoteChange(QWidget* window, const char* section, const QString& control) {
  const QVariant unread = window->property(UnreadMark(section));
  if (!unread.isValid()) return;
  QStringList changed = unread.toStringList();
  if (changed.contains(control)) return;
  changed << control;
  window->setProperty(UnreadMark(section), changed);
}
}  // namespace

void ConfiguredControls::fill(QWidget* window) const {
  const QString section = QString::fromUtf8(section_);
  // The user's changes are watched from the first show on, once for each control.
  const QByteArray watched = QByteArrayLiteral("watchedConfiguration:") + section_;
  if (!window->property(watched).isValid()) {
    window->setProperty(watched, true);
    for (const ConfiguredKey& k : keys_) {
      const QString name = QString::fromLatin1(k.control);
      OnUserEdit(Control(window, name), [window, section = section_, name] { NoteChange(window, section, name); });
    }
  }
  QStringList values;
  try {
    const IniFile ini = ConfigurationFile();
    for (const ConfiguredKey& k : keys_) values << ini.readString(section, QString::fromUtf8(k.key));
  } catch (const AccessError&) {
    window->setProperty(UnreadMark(section_), QStringList());
    ShowError(window, QString::fromUtf8(kUnexpectedErrorText));
    return;
  }
  window->setProperty(UnreadMark(section_), QVariant());
  for (qsizetype i = 0; i < values.size(); ++i)
    SetFieldText(Control(window, QString::fromLatin1(keys_[std::size_t(i)].control)), values[i]);
}

void ConfiguredControls::store(QWidget* window) const {
  // After a failed read, a control the user left alone still holds what it held before that
  // show, not what the file holds: written back, it would replace a key the user was never shown.
  const QVariant unread = window->property(UnreadMark(section_));
  const QStringList changed = unread.toStringList();
  QList<QPair<QString, QString>> values;
  for (const ConfiguredKey& k : keys_) {
    const QString control = QString::fromLatin1(k.control);
    if (unread.isValid() && !changed.contains(control)) continue;
    values.append({QString::fromUtf8(k.key), TrimText(FieldText(Control(window, control)))});
  }
  if (values.isEmpty()) return;
  try {
    ConfigurationFile().writeStrings(QString::fromUtf8(section_), values);
  } catch (const AccessError&) {
    ShowError(window, QString::fromUtf8(kUnexpectedErrorText));
  }
}

void ConfiguredControls::noteChanged(QWidget* window) const {
  for (const ConfiguredKey& k : keys_) NoteChange(window, section_, QString::fromLatin1(k.control));
}

void ConfiguredControls::clear(QWidget* window, std::size_t count) const {
  for (const ConfiguredKey& k : keys_.first(std::min(count, keys_.size()))) {
    const QString name = QString::fromLatin1(k.control);
    SetFieldText(Control(window, name), QString());
    NoteChange(window, section_, name);
  }
}

QStringList ConfiguredControls::fieldNames() const {
  QStringList names;
  for (const ConfiguredKey& k : keys_) names << QString::fromLatin1(k.control).mid(3);
  return names;
}
