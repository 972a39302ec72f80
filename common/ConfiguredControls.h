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
  // cannot be read the controls keep their texts and the user is told; from then on, until a
  // later fill reads the file, the window notes in each control the text the program last left
  // there and where it came from: that show, a loaded record or the clearing button.
  void fill(QWidget* window) const;
  // Writes the controls' trimmed texts to their keys, in one rewrite of the file that reads it
  // again first; when it cannot be written the file stays as it was and the user is told. After
  // a fill that read the file, every key is written. After a fill that could not, the program
  // cannot tell what the file holds from what the card shows, and a key is written only when its
  // control holds:
  // - the user's change: a text other than the one the program last left there, and other than
  //   what the show left. It is judged, and written, as the program leaves the user's keys once
  //   reshaped (capitals and the cut to the box, finished first when a text brought in with no
  //   key still waits for them), and a figure by the number it reads as once its box has
  //   rounded it, in any notation: typing taken back, or a key that the program takes out
  //   again, leaves no change. The program
  //   leaves a text at the show, at a load, with the clearing button, and of its own accord (a
  //   calculated "0", a figure reformatted) while the control shows what it last left;
  // - otherwise, a record's value loaded, copied or imported into the card, that is no blank and
  //   differs from what the show left (a figure by its value): a record's blank never erases
  //   what the file holds;
  // - the clearing button's empty text, or whatever the user typed into the control after it.
  // Every other key keeps what the file holds; with none to write, nothing is written.
  void store(QWidget* window) const;
  // A record loaded, copied or imported into the card: its texts replace what the program left
  // in every control and where it came from.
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
