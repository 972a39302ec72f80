#pragma once
// What a block of configured controls writes when its window closes after a show that could not
// read the configuration file, worked out step by step from what the user and the program did,
// apart from the program's own bookkeeping. Randomized tests drive a window and this model side
// by side and compare the file.
//
// The rule: a key is written when its box's text came from
// - the user's typing, and the text the typing left differs from what the show left; typing
//   taken back is none, and a text the program puts in of its own accord changes nothing;
// - a loaded record, and the text is no blank (empty, or zero for a figure) and differs from
//   what the show left;
// - the clearing button, whatever was typed after it.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/NumberText.h"

class ConfiguredBlockModel {
 public:
  struct Key {
    QString name;     // in the file
    QString control;  // on the card
    bool figure = false;
  };

  ConfiguredBlockModel(QList<Key> keys, QStringList file) : keys_(std::move(keys)), file_(std::move(file)) {
    texts_.resize(keys_.size());
    shown_.resize(keys_.size());
    origins_.resize(keys_.size());
  }

  const QList<Key>& keys() const { return keys_; }
  const QStringList& file() const { return file_; }
  const QString& text(qsizetype key) const { return texts_[key]; }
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
    origins_ = QList<Origin>(keys_.size());
  }
  // The user types at the end of the box, which then shows `after` (capitals put in, say). Only
  // typing taken back at once is modelled.
  void type(qsizetype key, const QString& after) {
    undo_ = Undo{key, texts_[key], origins_[key]};
    texts_[key] = after;
    if (origins_[key].source != Source::Cleared) origins_[key] = {Source::Typed, after};
  }
  // The last typing taken back, at once: the box is as before it.
  void takeBack() {
    texts_[undo_.key] = undo_.text;
    origins_[undo_.key] = undo_.origin;
  }
  // The program puts a text in, of its own accord.
  void programWrites(qsizetype key, const QString& text) { texts_[key] = text; }
  // A record loaded into the card.
  void load(const QStringList& values) {
    texts_ = values;
    origins_ = QList<Origin>(keys_.size(), Origin{Source::Loaded, {}});
  }
  // The clearing button, over the first `count` keys.
  void clear(qsizetype count) {
    for (qsizetype i = 0; i < count; ++i) {
      texts_[i].clear();
      origins_[i] = {Source::Cleared, {}};
    }
  }
  // Another window writes a key meanwhile.
  void otherWindowWrites(qsizetype key, const QString& value) { file_[key] = value; }
  // The window closes.
  void close() {
    for (qsizetype i = 0; i < keys_.size(); ++i)
      if (!unread_ || written(i)) file_[i] = texts_[i].trimmed();
  }

 private:
  enum class Source { Shown, Typed, Loaded, Cleared };
  struct Origin {
    Source source = Source::Shown;
    QString typed;
  };
  struct Undo {
    qsizetype key = 0;
    QString text;
    Origin origin;
  };

  bool blank(qsizetype key, const QString& text) const {
    if (text.isEmpty()) return true;
    const std::optional<Decimal> value = keys_[key].figure ? TextToNumber(text) : std::nullopt;
    return value && value->isZero();
  }
  bool written(qsizetype key) const {
    const QString text = texts_[key].trimmed();
    switch (origins_[key].source) {
      case Source::Shown: return false;
      case Source::Typed: return origins_[key].typed.trimmed() != shown_[key].trimmed();
      case Source::Loaded: return !blank(key, text) && text != shown_[key].trimmed();
      case Source::Cleared: return true;
    }
    return false;
  }

  QList<Key> keys_;
  QStringList file_;
  QStringList texts_;
  QStringList shown_;
  QList<Origin> origins_;
  bool unread_ = false;
  Undo undo_;  // the last typing
};
