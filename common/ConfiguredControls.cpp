#include "common/ConfiguredControls.h"

#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "common/Application.h"
#include "common/Errors.h"
#include "common/FieldTable.h"
#include "common/Forms.h"
#include "common/IniFile.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

namespace {
// Where a control's text came from since a show whose read of the block failed.
enum class Source {
  Shown,    // the show left it: it holds what an earlier show read, or nothing
  Typed,    // the user's edit
  Loaded,   // a record loaded, copied or imported into the card
  Cleared,  // the clearing button
};

struct Origin {
  Source source = Source::Shown;
  QString typed;  // for Typed: the trimmed text the user's edit left
};

// A user's edit of a control: its trimmed text and origin when the user began to edit it, and
// whether the edit has changed that text.
struct Editing {
  QString before;
  Origin origin;
  bool changed = false;
};

// One control of the block in one window.
struct TrackedControl {
  QString shown;  // what the failed show left, trimmed
  Origin origin;
  std::optional<Editing> editing;
};

// The block's state in one window, a child of it: several windows share one table of keys.
// `unread` after a show whose read failed; the rest means something only then.
class BlockTracker : public QObject {
 public:
  BlockTracker(QWidget* window, const char* section, std::size_t controls)
      : QObject(window), controls(controls) {
    setObjectName(QString::fromUtf8(section));
  }
  bool unread = false;
  std::vector<TrackedControl> controls;

  static BlockTracker* of(const QWidget* window, const char* section) {
    for (QObject* child : window->children())
      if (auto* tracker = dynamic_cast<BlockTracker*>(child); tracker && tracker->objectName() == QLatin1String(section))
        return tracker;
    return nullptr;
  }
};

QString TrimmedText(const QWidget* window, const char* control) {
  return TrimText(FieldText(Control(window, QString::fromLatin1(control))));
}

// The user changed the text. An edit that leaves the text it found is none: the control keeps
// the origin it had. A control the clearing button emptied stays cleared: it is written, with
// whatever the user typed into it.
void UserEdited(TrackedControl& c, const QString& before, const QString& after) {
  if (!c.editing) c.editing = Editing{TrimText(before), c.origin};
  Editing& e = *c.editing;
  const QString now = TrimText(after);
  e.changed = now != e.before;
  c.origin = e.changed && e.origin.source != Source::Cleared ? Origin{Source::Typed, now} : e.origin;
}

// The program changed the text, of its own accord (a calculated "0", a figure or capitals put
// in as a key is released): the origin stays. Over the user's edit it is part of that edit;
// otherwise the next edit starts from the program's text.
void ProgramWrote(TrackedControl& c) {
  if (c.editing && !c.editing->changed) c.editing.reset();
}

// A record's value that stands for nothing: an empty text, or for a figure one that reads as
// zero ("0", "0,00"). It never replaces what the file holds.
bool Blank(const ConfiguredKey& k, const QString& text) {
  if (text.isEmpty()) return true;
  if (!k.figure) return false;
  const std::optional<Decimal> value = TextToNumber(text);
  return value && value->isZero();
}

// Whether the close after a failed read writes the key, whose control holds `text`.
bool IsWrittenAfterFailedRead(const ConfiguredKey& k, const TrackedControl& c, const QString& text) {
  switch (c.origin.source) {
    case Source::Shown: return false;
    case Source::Typed: return c.origin.typed != c.shown;
    case Source::Loaded: return !Blank(k, text) && text != c.shown;
    case Source::Cleared: return true;
  }
  return false;
}

// Gives the first `count` controls one origin, their users' edits forgotten.
void SetOrigins(BlockTracker* tracker, std::size_t count, Source source) {
  for (std::size_t i = 0; i < count; ++i) {
    tracker->controls[i].origin = Origin{source, {}};
    tracker->controls[i].editing.reset();
  }
}
}  // namespace

void ConfiguredControls::fill(QWidget* window) const {
  const QString section = QString::fromUtf8(section_);
  // The controls are watched from the first show on.
  BlockTracker* tracker = BlockTracker::of(window, section_);
  if (!tracker) {
    tracker = new BlockTracker(window, section_, keys_.size());
    for (std::size_t i = 0; i < keys_.size(); ++i) {
      TrackedControl* c = &tracker->controls[i];
      WatchTextChanges(
          Control(window, QString::fromLatin1(keys_[i].control)),
          [tracker, c](const QString& before, const QString& after) {
            if (tracker->unread) UserEdited(*c, before, after);
          },
          [c] { ProgramWrote(*c); });
    }
  }
  QStringList values;
  try {
    const IniFile ini = ConfigurationFile();
    for (const ConfiguredKey& k : keys_) values << ini.readString(section, QString::fromUtf8(k.key));
    tracker->unread = false;
  } catch (const AccessError&) {
    tracker->unread = true;
    SetOrigins(tracker, keys_.size(), Source::Shown);
    for (std::size_t i = 0; i < keys_.size(); ++i) tracker->controls[i].shown = TrimmedText(window, keys_[i].control);
    ShowError(window, QString::fromUtf8(kUnexpectedErrorText));
    return;
  }
  for (qsizetype i = 0; i < values.size(); ++i)
    SetFieldText(Control(window, QString::fromLatin1(keys_[std::size_t(i)].control)), values[i]);
}

void ConfiguredControls::store(QWidget* window) const {
  // After a failed read, a control still holds what it held before that show, not what the file
  // holds: written back, it would replace a key the user was never shown.
  const BlockTracker* tracker = BlockTracker::of(window, section_);
  const bool unread = tracker && tracker->unread;
  QList<QPair<QString, QString>> values;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const QString text = TrimmedText(window, keys_[i].control);
    if (!unread || IsWrittenAfterFailedRead(keys_[i], tracker->controls[i], text))
      values.append({QString::fromUtf8(keys_[i].key), text});
  }
  if (values.isEmpty()) return;
  try {
    ConfigurationFile().writeStrings(QString::fromUtf8(section_), values);
  } catch (const AccessError&) {
    ShowError(window, QString::fromUtf8(kUnexpectedErrorText));
  }
}

void ConfiguredControls::noteLoaded(QWidget* window) const {
  // The record replaces whatever was typed or cleared before it.
  if (BlockTracker* tracker = BlockTracker::of(window, section_); tracker && tracker->unread)
    SetOrigins(tracker, keys_.size(), Source::Loaded);
}

void ConfiguredControls::clear(QWidget* window, std::size_t count) const {
  count = std::min(count, keys_.size());
  for (const ConfiguredKey& k : keys_.first(count)) SetFieldText(Control(window, QString::fromLatin1(k.control)), QString());
  if (BlockTracker* tracker = BlockTracker::of(window, section_); tracker && tracker->unread)
    SetOrigins(tracker, count, Source::Cleared);
}

QStringList ConfiguredControls::fieldNames() const {
  QStringList names;
  for (const ConfiguredKey& k : keys_) names << QString::fromLatin1(k.control).mid(3);
  return names;
}
