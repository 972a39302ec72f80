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
// Where the text the program last left in a control came from, since a show whose read of the
// block failed.
enum class Source {
  Shown,    // the show left it: it holds what an earlier show read, or nothing
  Loaded,   // a record loaded, copied or imported into the card
  Cleared,  // the clearing button
};

// A write of the program's that moved what it left in a control, kept until the next change:
// the user's choice from a list turns out to be one.
struct ProgramMove {
  QString before, after;  // the control's texts
  QString left;           // what the program had left before it
};

// One control of the block in one window.
struct TrackedControl {
  const QWidget* box = nullptr;  // the control, whose exit rule rounds a figure
  QString shown;  // what the failed show left, trimmed
  // The text the program last left in the control, trimmed, and where it came from: the show, a
  // load, the clearing button, or a write of the program's own (a calculated "0", a figure
  // reformatted) made while the control still showed it. While the control shows another text,
  // the user's change is pending, and the program's writes (capitals, the cut to the box, a
  // figure reformatted) only reshape that change: they leave this text alone. The close judges
  // the user's change on the reshaped text, whatever keys made it.
  QString left;
  Source source = Source::Shown;
  std::optional<ProgramMove> lastMove;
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
  // One per key, in the table's order; the text watchers reach theirs by its index, never by a
  // pointer into the vector.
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

// A figure's number as its box leaves it, rounded and cut as leaving the box does ("21,00001" is
// 21); nothing for a text that reads as no number.
std::optional<Decimal> FigureAsLeft(const TrackedControl& c, const QString& text) {
  return TextToNumber(TextAsLeft(c.box, text));
}

// Whether two trimmed texts of a key's control say the same: the same text, or for a figure the
// same number as its box leaves it, in any notation ("21" and "21,00", "0" and ",").
bool SameTextOrFigure(const ConfiguredKey& k, const TrackedControl& c, const QString& a, const QString& b) {
  if (a == b) return true;
  if (!k.figure) return false;
  const std::optional<Decimal> x = FigureAsLeft(c, a), y = FigureAsLeft(c, b);
  return x && y && *x == *y;
}

// The program changed the text. Over a text it left itself, the new text is its own; over the
// user's pending change, it reshapes that change.
void ProgramWrote(const ConfiguredKey& k, TrackedControl& c, const QString& before, const QString& after) {
  c.lastMove.reset();
  if (!SameTextOrFigure(k, c, TrimText(before), c.left)) return;
  c.lastMove = ProgramMove{before, after, c.left};
  c.left = TrimText(after);
}

// The user changed the text: nothing to note, the close compares the text with what the program
// left. A list tells of the user's choice only after it has changed its text, which came as the
// program's write: that write was the user's, and the control keeps what the program left before.
void UserEdited(TrackedControl& c, const QString& before, const QString& after) {
  if (c.lastMove && c.lastMove->before == before && c.lastMove->after == after) c.left = c.lastMove->left;
  c.lastMove.reset();
}

// A record's value that stands for nothing: an empty text, or for a figure one that reads as
// zero ("0", "0,00"). It never replaces what the file holds.
bool Blank(const ConfiguredKey& k, const TrackedControl& c, const QString& text) {
  if (text.isEmpty()) return true;
  if (!k.figure) return false;
  const std::optional<Decimal> value = FigureAsLeft(c, text);
  return value && value->isZero();
}

// Whether the close after a failed read writes the key, whose control holds the trimmed `text`
// with every reshaping owed to the user's typing done. A figure is judged by its value.
bool IsWrittenAfterFailedRead(const ConfiguredKey& k, const TrackedControl& c, const QString& text) {
  // The user's change: written when it differs from what the show left, into a cleared box always.
  if (!SameTextOrFigure(k, c, text, c.left))
    return c.source == Source::Cleared || !SameTextOrFigure(k, c, text, c.shown);
  switch (c.source) {
    case Source::Shown: return false;
    case Source::Loaded: return !Blank(k, c, text) && !SameTextOrFigure(k, c, text, c.shown);
    case Source::Cleared: return true;
  }
  return false;
}

// What the first `count` controls now hold is what the program left there, from `source`.
void SetProgramLeft(QWidget* window, std::span<const ConfiguredKey> keys, BlockTracker* tracker, std::size_t count,
                    Source source) {
  for (std::size_t i = 0; i < count; ++i) {
    TrackedControl& c = tracker->controls[i];
    c.left = TrimmedText(window, keys[i].control);
    c.source = source;
    c.lastMove.reset();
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
      QWidget* box = Control(window, QString::fromLatin1(keys_[i].control));
      tracker->controls[i].box = box;
      WatchTextChanges(
          box,
          [tracker, i](const QString& before, const QString& after) {
            if (tracker->unread) UserEdited(tracker->controls[i], before, after);
          },
          [tracker, i, key = keys_[i]](const QString& before, const QString& after) {
            if (tracker->unread) ProgramWrote(key, tracker->controls[i], before, after);
          });
    }
  }
  QStringList values;
  try {
    const IniFile ini = ConfigurationFile();
    for (const ConfiguredKey& k : keys_) values << ini.readString(section, QString::fromUtf8(k.key));
    tracker->unread = false;
  } catch (const AccessError&) {
    tracker->unread = true;
    SetProgramLeft(window, keys_, tracker, keys_.size(), Source::Shown);
    for (TrackedControl& c : tracker->controls) c.shown = c.left;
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
  // A text brought in with no key may still wait for its capitals and its cut: the close can come
  // in the same turn of the event loop. Judged and written as the program would leave it.
  for (const ConfiguredKey& k : keys_) FinishTyping(Control(window, QString::fromLatin1(k.control)));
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
    SetProgramLeft(window, keys_, tracker, keys_.size(), Source::Loaded);
}

void ConfiguredControls::clear(QWidget* window, std::size_t count) const {
  count = std::min(count, keys_.size());
  for (const ConfiguredKey& k : keys_.first(count)) SetFieldText(Control(window, QString::fromLatin1(k.control)), QString());
  if (BlockTracker* tracker = BlockTracker::of(window, section_); tracker && tracker->unread)
    SetProgramLeft(window, keys_, tracker, count, Source::Cleared);
}

QStringList ConfiguredControls::fieldNames() const {
  QStringList names;
  for (const ConfiguredKey& k : keys_) names << QString::fromLatin1(k.control).mid(3);
  return names;
}
