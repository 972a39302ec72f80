#pragma once
// A file of fixed-size records with no header, opened for one command and closed after it.
// Positions count from 1 for the user; the file itself seeks from 0. The file is created empty
// only when it does not exist: an existing file that cannot be opened is an access failure and
// is never replaced. Every failure throws AccessError.
#include <QByteArray>
#include <QFile>
#include <QString>

class RecordFile {
 public:
  // Opens the file for reading and writing, creating it when missing.
  RecordFile(const QString& path, int recordSize);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Whole records only: a partial tail is ignored, and the next append overwrites it.
  int count() const;
  // Moves to the record with that 0-based index; count() is the end, where a write appends.
  // Beyond the end is a failure: a file never gets gaps.
  void seek(int index);
  // The 0-based index of the current record: after reading or writing record n (from 1) it is n.
  int position() const { return position_; }
  // Reads the current record and moves on by one.
  QByteArray read();
  // Writes a whole record at the current position and moves on by one.
  void write(const QByteArray& record);
  // Closes the file, checking that everything reached it.
  void close();

  // The path of an archive in the data folder.
  static QString archivePath(const QString& fileName);

 private:
  [[noreturn]] void fail(const char* what) const;
  QFile file_;
  int recordSize_;
  int position_ = 0;
};
