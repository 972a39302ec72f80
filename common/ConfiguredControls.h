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
};

class ConfiguredControls {
 public:
  constexpr ConfiguredControls(const char* section, std::span<const ConfiguredKey> keys)
      : section_(section), keys_(keys) {}

  // Sets each control to its key's value, all read from one reading of the file. When the file
  // cannot be read the controls keep their texts, the user is told, and the window remembers
  // what they showed, until a later fill reads the file.
  void fill(QWidget* window) const;
  // Writes each control's trimmed text to its key, in one rewrite of the file. When it cannot be
  // written the file stays as it was and the user is told. After a fill that could not read the
  // file, only controls changed since then (typed, pasted, cleared, loaded) make it write the
  // block; otherwise it writes nothing.
  void store(QWidget* window) const;

  std::span<const ConfiguredKey> keys() const { return keys_; }
  // The names of the controls, without their three-letter prefix: the record fields they show.
  QStringList fieldNames() const;

 private:
  const char* section_;
  std::span<const ConfiguredKey> keys_;

  // The controls' texts as they stand.
  QStringList texts(QWidget* window) const;
};
