#include "common/ConfiguredControls.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "common/Application.h"
#include "common/Errors.h"
#include "common/FieldTable.h"
#include "common/Forms.h"
#include "common/IniFile.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

namespace {
// After a show whose read of the section failed, the window holds what that show left in each
// control (its trimmed text) and, from then on, where each control's text last came from: the
// user's typing, with the trimmed text the user's last edit left there; a record loaded into the
// card; or the clearing button. After a show that read the section, none of these. It is the
// window's state, not the table's: several windows share one table.
QByteArray Mark(const char* what, const char* section) { return QByteArray(what) + ':' + section; }
const char* const kShown = "shownConfiguration";
const char* const kSince = "sinceConfiguration";  // control: {kTyped, text}, {kLoaded} or {kCleared}
const QString kTyped = QStringLiteral("typed");
const QString kLoaded = QStringLiteral("loaded");
const QString kCleared = QStringLiteral("cleared");

bool Unread(const QWidget* window, const char* section) { return window->property(Mark(kShown, section)).isValid(); }

QVariantMap Marks(const QWidget* window, const char* what, const char* section) {
  return window->property(Mark(what, section)).toMap();
}

// Notes where a control's text came from, after a failed read only.
void NoteSince(QWidget* window, const char* section, const QString& control, const QStringList& since) {
  if (!Unread(window, section)) return;
  QVariantMap marks = Marks(window, kSince, section);
  marks.insert(control, since);
  window->setProperty(Mark(kSince, section), marks);
}

QString TrimmedText(const QWidget* window, const char* control) {
  return TrimText(FieldText(Control(window, QString::fromLatin1(control))));
}

// A record's value that stands for nothing: an empty text, or for a figure one that reads as
// zero ("0", "0,00"). It never replaces what the file holds.
bool Blank(const ConfiguredKey& k, const QString& text) {
  if (text.isEmpty()) return true;
  if (!k.figure) return false;
  const std::optional<Decimal> value = TextToNumber(text);
  return value && value->isZero();
}

// The user typed, pasted or chose into a control. A control the clearing button emptied stays
// the user's empty block, whatever is typed into it after.
void NoteTyped(QWidget* window, const char* section, const ConfiguredKey& k) {
  const QString control = QString::fromLatin1(k.control);
  if (Marks(window, kSince, section).value(control).toStringList().value(0) == kCleared) return;
  NoteSince(window, section, control, {kTyped, TrimmedText(window, k.control)});
}

// Whether the store after a failed read writes the key: a control the user typed into, when the
// text the user left differs from what the show left (a text the program put there after, such
// as a calculated "0", is no change); one a record filled, when the record's value is no blank
// and differs from what the show left; one the clearing button emptied, always.
bool Written(const QWidget* window, const char* section, const ConfiguredKey& k) {
  const QString control = QString::fromLatin1(k.control);
  const QString shown = Marks(window, kShown, section).value(control).toString();
  const QStringList since = Marks(window, kSince, section).value(control).toStringList();
  const QString how = since.value(0);
  if (how == kCleared) return true;
  if (how == kLoaded) {
    const QString text = TrimmedText(window, k.control);
    return !Blank(k, text) && text != shown;
  }
  return how == kTyped && since.value(1) != shown;
}
}  // namespace

void ConfiguredControls::fill(QWidget* window) const {
  const QString section = QString::fromUtf8(section_);
  // The user's changes are watched from the first show on, once for each control.
  const QByteArray watched = Mark("watchedConfiguration", section_);
  if (!window->property(watched).isValid()) {
    window->setProperty(watched, true);
    for (const ConfiguredKey& k : keys_)
      OnUserEdit(Control(window, QString::fromLatin1(k.control)),
                 [window, section = section_, key = &k] { NoteTyped(window, section, *key); });
  }
  QStringList values;
  QVariantMap shown;
  try {
    const IniFile ini = ConfigurationFile();
    for (const ConfiguredKey& k : keys_) values << ini.readString(section, QString::fromUtf8(k.key));
  } catch (const AccessError&) {
    for (const ConfiguredKey& k : keys_) shown.insert(QString::fromLatin1(k.control), TrimmedText(window, k.control));
  }
  window->setProperty(Mark(kShown, section_), shown.isEmpty() ? QVariant() : QVariant(shown));
  window->setProperty(Mark(kSince, section_), QVariant());
  if (!shown.isEmpty()) {
    ShowError(window, QString::fromUtf8(kUnexpectedErrorText));
    return;
  }
  for (qsizetype i = 0; i < values.size(); ++i)
    SetFieldText(Control(window, QString::fromLatin1(keys_[std::size_t(i)].control)), values[i]);
}

void ConfiguredControls::store(QWidget* window) const {
  // After a failed read, a control still holds what it held before that show, not what the file
  // holds: written back, it would replace a key the user was never shown.
  const bool unread = Unread(window, section_);
  QList<QPair<QString, QString>> values;
  for (const ConfiguredKey& k : keys_)
    if (!unread || Written(window, section_, k))
      values.append({QString::fromUtf8(k.key), TrimmedText(window, k.control)});
  if (values.isEmpty()) return;
  try {
    ConfigurationFile().writeStrings(QString::fromUtf8(section_), values);
  } catch (const AccessError&) {
    ShowError(window, QString::fromUtf8(kUnexpectedErrorText));
  }
}

void ConfiguredControls::noteLoaded(QWidget* window) const {
  if (!Unread(window, section_)) return;
  // The record replaces whatever was typed or cleared before it.
  QVariantMap marks;
  for (const ConfiguredKey& k : keys_) marks.insert(QString::fromLatin1(k.control), QStringList{kLoaded});
  window->setProperty(Mark(kSince, section_), marks);
}

void ConfiguredControls::clear(QWidget* window, std::size_t count) const {
  for (const ConfiguredKey& k : keys_.first(std::min(count, keys_.size()))) {
    const QString name = QString::fromLatin1(k.control);
    SetFieldText(Control(window, name), QString());
    NoteSince(window, section_, name, {kCleared});
  }
}

QStringList ConfiguredControls::fieldNames() const {
  QStringList names;
  for (const ConfiguredKey& k : keys_) names << QString::fromLatin1(k.control).mid(3);
  return names;
}
