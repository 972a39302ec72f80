#pragma once
// INI files as the Windows profile functions treat them: section and key names match without
// regard to the case of A to Z, values are trimmed on read, a missing file, section or key reads
// as the empty text, and a write keeps every other line (unknown sections, comments, order) as
// it was. The file is Windows-1252 with CR LF line ends. Failures throw AccessError; a write that
// fails leaves the file as it was.
#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>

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
  QStringList loadLines(bool& exists) const;
  QString path_;
};

// The program's configuration file, Velontra.ini in the data folder.
IniFile ConfigurationFile();
