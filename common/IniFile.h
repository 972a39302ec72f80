#pragma once
// INI files as the Windows profile functions treat them: section and key names match without
// regard to the case of A to Z, values are trimmed on read, a missing file, section or key reads
// as the empty text, and a write keeps every other line (unknown sections, comments, order) as
// it was. The file is Windows-1252 with CR LF line ends; no section, key or value ever brings a
// line break of its own into it (CR and LF are written as blanks). Failures throw AccessError; a
// write that fails leaves the file as it was.
//
// An IniFile reads its file once, at the first key asked, and answers every later key from that
// copy; the copy lives as long as the object. Every write reads the file again just before it
// rewrites it, so nothing another writer put there in between is lost.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class IniFile {
 public:
  explicit IniFile(QString path) : path_(std::move(path)) {}

  QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
  void writeString(const QString& section, const QString& key, const QString& value);
  // Several keys of one section, in this order, in one rewrite of the file: either every key
  // is written or, on a failure, none.
  void writeStrings(const QString& section, const QList<QPair<QString, QString>>& values);
  const QString& path() const { return path_; }

 private:
  // The values of the file by section and key, both folded; the first section and the first key
  // of a name are the ones that count.
  using Values = QHash<QString, QHash<QString, QString>>;
  QStringList loadLines() const;
  static Values parse(const QStringList& lines);
  const Values& values() const;
  QString path_;
  mutable std::optional<Values> values_;
};

// The program's configuration file, Velontra.ini in the data folder.
IniFile ConfigurationFile();
