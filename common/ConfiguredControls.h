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
  // A number: a record's value that reads as zero ("0", "0,00") stands for nothing, as an empty
  // one does.
  bool figure = false;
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
  // a fill that read the file, every key is written. After a fill that could not, the program
  // cannot tell what the file holds from what the card shows, and a key is written only when:
  // - the user typed, pasted or chose into its control and the text that left differs from what
  //   the show left there (a box taken back writes nothing; a text the program put there of its
  //   own accord after, such as a calculated "0", is no change);
  // - a record loaded, copied or imported into the card filled it with a value that is no blank
  //   and differs from what the show left: a record's blank never erases what the file holds;
  // - the clearing button emptied it.
  // The last of typing and loading decides, but an emptied control stays the user's until a
  // record is loaded. Every other key keeps what the file holds; with none to write, nothing is
  // written.
  void store(QWidget* window) const;
  // A record loaded, copied or imported into the card: it replaces what was typed or cleared.
  void noteLoaded(QWidget* window) const;
  // The block's clearing button: empties the first `count` controls, written empty.
  void clear(QWidget* window, std::size_t count = std::size_t(-1)) const;

  std::span<const ConfiguredKey> keys() const { return keys_; }
  // The names of the controls, without their three-letter prefix: the record fields they show.
  QStringList fieldNames() const;

 private:
  const char* section_;
  std::span<const ConfiguredKey> keys_;
};
