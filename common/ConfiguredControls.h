#pragma once
// Controls of a window whose texts are kept between runs in one section of the configuration
// file (the issuing company of the documents, the maintainer firm of the reports): filled when
// the window shows, written back when it closes, every key of the section in one rewrite.
#include <span>

#include <QString>
#include <QStringList>

class QWidget;

struct ConfiguredKey {
  const char* key;      // in the configuration file: "Ragione Sociale"
  const char* control;  // in the window: "txtRagioneMan"
  const char* blank = "";  // what the control stands for when empty: the calculation reads an empty rate as "0"
};

class ConfiguredControls {
 public:
  constexpr ConfiguredControls(const char* section, std::span<const ConfiguredKey> keys)
      : section_(section), keys_(keys) {}

  // Sets each control to its key's value, all read from one reading of the file. When the file
  // cannot be read the controls keep their texts, the user is told, and the window keeps what
  // that show left in them and starts noting which controls the user changes, until a later fill
  // reads the file.
  void fill(QWidget* window) const;
  // Writes the controls' trimmed texts to their keys, in one rewrite of the file that reads it
  // again first; when it cannot be written the file stays as it was and the user is told. After
  // a fill that read the file, every key is written. After a fill that could not, a key is
  // written only when the user changed its control (typed, pasted, chosen) and its text now
  // differs from what that show left there, or when the user gave the block as a whole: the
  // clearing button, a record loaded whose block differs from what the show left. A box typed
  // into and taken back, or a record whose block reads as the show left it, writes nothing; an
  // empty control reads as its key's blank value. Every other key keeps what the file holds, and
  // with none to write nothing is written. A text the program put in a control of its own accord
  // (a calculated "0") is no change.
  void store(QWidget* window) const;
  // A record loaded or copied into the card: its block is the user's, written whole, unless it
  // reads as the show left it.
  void noteChanged(QWidget* window) const;
  // The block's clearing button: empties the first `count` controls, written empty.
  void clear(QWidget* window, std::size_t count = std::size_t(-1)) const;

  std::span<const ConfiguredKey> keys() const { return keys_; }
  // The names of the controls, without their three-letter prefix: the record fields they show.
  QStringList fieldNames() const;

 private:
  const char* section_;
  std::span<const ConfiguredKey> keys_;
};
