/*
 * Treats a QFile as an array of fixed-size records. The constructor opens it, seek places a
 * 0-based cursor, read and write each move that cursor on by one record, and close flushes and
 * checks. position_ mirrors the file's own cursor so write can refuse to start past the last whole
 * record. Each operation first asks FileFaults::shouldFail for its path and operation and then
 * fails as a real error would. Every failure goes through fail, which throws AccessError naming
 * the operation and the file.
 */
#include "common/RecordFile.h"

#include "common/DataFolder.h"
#include "common/Errors.h"
#include "common/FileFaults.h"

RecordFile::RecordFile(const QString& path, int recordSize) : file_(path), recordSize_(recordSize) {
  // ReadWrite without Truncate creates a missing file and leaves an existing one as it is.
  if (FileFaults::shouldFail(path, FileOp::Open) || !file_.open(QIODevice::ReadWrite)) fail("open");
}

RecordFile::~RecordFile() {
  if (file_.isOpen()) file_.close();
}

void RecordFile::fail(const char* what) const {
  throw AccessError(std::string(what) + " " + file_.fileName().toStdString());
}

int RecordFile::count() const { return int(file_.size() / recordSize_); }

void RecordFile::seek(int index) {
  if (FileFaults::shouldFail(file_.fileName(), FileOp::Seek) || index < 0 || index > count() ||
      !file_.seek(qint64(index) * recordSize_))
    fail("seek");
  position_ = index;
}

QByteArray RecordFile::read() {
  if (FileFaults::shouldFail(file_.fileName(), FileOp::Read)) fail("read");
  const QByteArray bytes = file_.read(recordSize_);
  if (bytes.size() != recordSize_) fail("read");
  ++position_;
  return bytes;
}

void RecordFile::write(const QByteArray& record) {
  if (record.size() != recordSize_ || position_ > count() || FileFaults::shouldFail(file_.fileName(), FileOp::Write) ||
      file_.write(record) != recordSize_)
    fail("write");
  ++position_;
}

void RecordFile::close() {
  // The file is closed whatever the flush gave, so a failing close still releases it before the
  // throw.
  const bool flushed = !FileFaults::shouldFail(file_.fileName(), FileOp::Close) && file_.flush();
  file_.close();
  if (!flushed || file_.error() != QFileDevice::NoError) fail("close");
}

QString RecordFile::archivePath(const QString& fileName) { return DataFolder::file(fileName); }
