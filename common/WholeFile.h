#pragma once
// A file that is rewritten (a settings file, an export, a picture) is replaced whole or not at
// all: the new content goes to a file beside the old one, is flushed with the flush checked, and
// only then takes the old one's place. Any failure, a full disk included, leaves the old file as
// it was and no partial file behind.
#include <QByteArray>
#include <QSaveFile>
#include <QString>

class WholeFile {
 public:
  // Opens the file beside `path`; throws AccessError when it cannot be made.
  explicit WholeFile(const QString& path);
  // Without commit() the new content is thrown away and the old file stays.
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // Each write is checked; a short or failed write throws AccessError.
  void write(const char* data, qsizetype size);
  void write(const QByteArray& data) { write(data.constData(), data.size()); }
  // Flushes, checks the flush and puts the new file in the old one's place; throws AccessError
  // on any failure, after which the old file is untouched. (QSaveFile::commit() alone renames
  // even when its own final flush failed, which would leave an empty file in place.)
  void commit();

  // Writes `data` as the whole new content of `path`.
  static void replace(const QString& path, const QByteArray& data);

 private:
  [[noreturn]] void fail(const char* what);
  QString path_;
  QSaveFile file_;
};
