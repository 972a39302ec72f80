#include "common/ConfiguredControls.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "common/Application.h"
#include "common/Errors.h"
#include "common/FieldTable.h"
#include "common/Forms.h"
#include "common/IniFile.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

namespace {
// After a show whose read of the section failed, the window holds what that show left in each
// control (what its trimmed text stood for), the controls the user changed since then, and the
// controls the user gave a block of their own: the clearing button, a record loaded whose block
// is not the one the show left. After a show that read the section, none of these. It is the
// window's state, not the table's: several windows share one table.
QByteArray Mark(const char* what, const char* section) { return QByteArray(what) + ':' + section; }
const char* const kShown = "shownConfiguration";
const char* const kChanged = "changedConfiguration";
const char* const kWhole = "wholeConfiguration";

bool Unread(const QWidget* window, const char* section) { return window->property(Mark(kShown, section)).isValid(); }

void Note(QWidget* window, const char* what, const char* section, const QString& control) {
  if (!Unread(window, section)) return;
  QStringList noted = window->property(Mark(what, section)).toStringList();
  if (noted.contains(control)) return;
  noted << control;
  window->setProperty(Mark(what, section), noted);
}

QString TrimmedText(const QWidget* window, const char* control) {
  return TrimText(FieldText(Control(window, QString::fromLatin1(control))));
}

// What a control's trimmed text stands for: an empty one, for its key's blank value.
QString Meaning(const ConfiguredKey& k, const QString& text) {
  return text.isEmpty() ? QString::fromLatin1(k.blank) : text;
}

bool AsShown(const QWidget* window, const char* section, const ConfiguredKey& k) {
  const QVariantMap shown = window->property(Mark(kShown, section)).toMap();
  return Meaning(k, TrimmedText(window, k.control)) == shown.value(QString::fromLatin1(k.control)).toString();
}
}  // namespace

void ConfiguredControls::fill(QWidget* window) const {
  const QString section = QString::fromUtf8(section_);
  // The user's changes are watched from the first show on, once for each control.
  const QByteArray watched = Mark("watchedConfiguration", section_);
  if (!window->property(watched).isValid()) {
    window->setProperty(watched, true);
    for (const ConfiguredKey& k : keys_) {
      const QString name = QString::fromLatin1(k.control);
      OnUserEdit(Control(window, name), [window, section = section_, name] { Note(window, kChanged, section, name); });
    }
  }
  QStringList values;
  QVariantMap shown;
  try {
    const IniFile ini = ConfigurationFile();
    for (const ConfiguredKey& k : keys_) values << ini.readString(section, QString::fromUtf8(k.key));
  } catch (const AccessError&) {
    for (const ConfiguredKey& k : keys_)
      shown.insert(QString::fromLatin1(k.control), Meaning(k, TrimmedText(window, k.control)));
  }
  window->setProperty(Mark(kShown, section_), shown.isEmpty() ? QVariant() : QVariant(shown));
  window->setProperty(Mark(kChanged, section_), QVariant());
  window->setProperty(Mark(kWhole, section_), QVariant());
  if (!shown.isEmpty()) {
    ShowError(window, QString::fromUtf8(kUnexpectedErrorText));
    return;
  }
  for (qsizetype i = 0; i < values.size(); ++i)
    SetFieldText(Control(window, QString::fromLatin1(keys_[std::size_t(i)].control)), values[i]);
}

void ConfiguredControls::store(QWidget* window) const {
  // After a failed read, a control the user left alone, or brought back to what the show left
  // there, still holds what it held before that show, not what the file holds: written back, it
  // would replace a key the user was never shown.
  const bool unread = Unread(window, section_);
  const QStringList changed = window->property(Mark(kChanged, section_)).toStringList();
  const QStringList whole = window->property(Mark(kWhole, section_)).toStringList();
  QList<QPair<QString, QString>> values;
  for (const ConfiguredKey& k : keys_) {
    const QString control = QString::fromLatin1(k.control);
    if (unread && !whole.contains(control) && (!changed.contains(control) || AsShown(window, section_, k))) continue;
    values.append({QString::fromUtf8(k.key), TrimmedText(window, k.control)});
  }
  if (values.isEmpty()) return;
  try {
    ConfigurationFile().writeStrings(QString::fromUtf8(section_), values);
  } catch (const AccessError&) {
    ShowError(window, QString::fromUtf8(kUnexpectedErrorText));
  }
}

void ConfiguredControls::noteChanged(QWidget* window) const {
  if (!Unread(window, section_)) return;
  const bool asShown = std::all_of(keys_.begin(), keys_.end(), [&](const ConfiguredKey& k) { return AsShown(window, section_, k); });
  QStringList whole;
  if (!asShown)
    for (const ConfiguredKey& k : keys_) whole << QString::fromLatin1(k.control);
  window->setProperty(Mark(kWhole, section_), whole);
}

void ConfiguredControls::clear(QWidget* window, std::size_t count) const {
  for (const ConfiguredKey& k : keys_.first(std::min(count, keys_.size()))) {
    const QString name = QString::fromLatin1(k.control);
    SetFieldText(Control(window, name), QString());
    Note(window, kWhole, section_, name);
  }
}

QStringList ConfiguredControls::fieldNames() const {
  QStringList names;
  for (const ConfiguredKey& k : keys_) names << QString::fromLatin1(k.control).mid(3);
  return names;
}
