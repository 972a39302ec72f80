#pragma once
// What a block of configured controls writes when its window closes after a show that could not
// read the configuration file, worked out step by step from what the user and the program did,
// apart from the program's own bookkeeping. Randomized tests drive a window and this model side
// by side and compare the file.
//
// The rule. A box's text counts as the file keeps it, trimmed, and as the program leaves it once
// it has reshaped the user's keys (capitals, the cut to the box's size), even when the window
// closes before the program had the time to. Two texts of a figure say the same when they read
// as the same number ("21" and "21,00", "0" and ","). The user changes a box when the keys leave
// it saying something else than before the user began; brought back to that, at once or later,
// the box is unchanged. The program's own writes into an unchanged box (the calculation's "0", a
// figure reformatted) leave it unchanged. A key is written, as its box's text, when its box
// - is changed, to a text that differs from what the show left, or after the clearing button;
// - is unchanged and holds a loaded record's value that is no blank (empty, or zero for a
//   figure) and differs from what the show left;
// - is unchanged and was emptied by the clearing button.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/NumberText.h"

// The configuration file `ini` with `line`, "key=value", in place of the line of its key.
inline QByteArray WithIniLine(QByteArray ini, const QByteArray& line) {
  const QByteArray key = "\n" + line.left(line.indexOf('=') + 1);
  const qsizetype at = ini.indexOf(key);
  if (at < 0) qFatal("no key %s", line.constData());
  return ini.replace(at + 1, ini.indexOf('\r', at) - at - 1, line);
}

class ConfiguredBlockModel {
 public:
  struct Key {
    QString name;     // in the file
    QString control;  // on the card
    bool figure = false;
  };

  ConfiguredBlockModel(QList<Key> keys, QStringList file) : keys_(std::move(keys)), file_(std::move(file)) {
    texts_.resize(keys_.size());
    unchanged_.resize(keys_.size());
    shown_.resize(keys_.size());
    origins_.resize(keys_.size());
  }

  const QList<Key>& keys() const { return keys_; }
  const QStringList& file() const { return file_; }
  const QString& text(qsizetype key) const { return texts_[key]; }
  // The text the box showed before the user began to change it.
  const QString& unchanged(qsizetype key) const { return unchanged_[key]; }
  bool changed(qsizetype key) const { return !same(key, texts_[key], unchanged_[key]); }
  qsizetype indexOf(const QString& control) const {
    for (qsizetype i = 0; i < keys_.size(); ++i)
      if (keys_[i].control == control) return i;
    qFatal("no key for %s", qPrintable(control));
  }

  // A show that reads the file: the boxes show it, and the close writes every key.
  void showRead() {
    texts_ = file_;
    unread_ = false;
  }
  // A show that cannot: the boxes keep their texts.
  void showUnread() {
    unread_ = true;
    shown_ = texts_;
    unchanged_ = texts_;
    origins_ = QList<Origin>(keys_.size(), Origin::Shown);
  }
  // The user's keys leave the box showing `after`, as the program reshapes them.
  void userLeaves(qsizetype key, const QString& after) { texts_[key] = after; }
  // The program puts a text in, of its own accord.
  void programWrites(qsizetype key, const QString& text) {
    if (!changed(key)) unchanged_[key] = text;
    texts_[key] = text;
  }
  // A record loaded into the card.
  void load(const QStringList& values) {
    texts_ = values;
    unchanged_ = values;
    origins_ = QList<Origin>(keys_.size(), Origin::Loaded);
  }
  // The clearing button, over the first `count` keys.
  void clear(qsizetype count) {
    for (qsizetype i = 0; i < count; ++i) {
      texts_[i].clear();
      unchanged_[i].clear();
      origins_[i] = Origin::Cleared;
    }
  }
  // Another window writes a key meanwhile.
  void otherWindowWrites(qsizetype key, const QString& value) { file_[key] = value; }
  // The window closes; true when it writes any key.
  bool close() {
    bool any = false;
    for (qsizetype i = 0; i < keys_.size(); ++i)
      if (!unread_ || written(i)) {
        file_[i] = texts_[i].trimmed();
        any = true;
      }
    return any;
  }

 private:
  // Where the unchanged text came from since the failed show.
  enum class Origin { Shown, Loaded, Cleared };

  bool same(qsizetype key, const QString& a, const QString& b) const {
    if (a.trimmed() == b.trimmed()) return true;
    const std::optional<Decimal> x = keys_[key].figure ? TextToNumber(a) : std::nullopt;
    const std::optional<Decimal> y = keys_[key].figure ? TextToNumber(b) : std::nullopt;
    return x && y && *x == *y;
  }
  bool blank(qsizetype key, const QString& text) const {
    if (text.isEmpty()) return true;
    const std::optional<Decimal> value = keys_[key].figure ? TextToNumber(text) : std::nullopt;
    return value && value->isZero();
  }
  bool written(qsizetype key) const {
    const QString text = texts_[key].trimmed();
    if (changed(key)) return origins_[key] == Origin::Cleared || !same(key, text, shown_[key]);
    switch (origins_[key]) {
      case Origin::Shown: return false;
      case Origin::Loaded: return !blank(key, text) && !same(key, text, shown_[key]);
      case Origin::Cleared: return true;
    }
    return false;
  }

  QList<Key> keys_;
  QStringList file_;
  QStringList texts_;
  QStringList unchanged_;
  QStringList shown_;
  QList<Origin> origins_;
  bool unread_ = false;
};
