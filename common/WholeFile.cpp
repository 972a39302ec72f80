/*
 * Wraps QSaveFile so that opening, each write, the flush and the rename are all checked. Any
 * failure goes through fail(), which discards the temporary file before throwing AccessError.
 * FileFaults can make any step fail for a given path.
 */
#include "common/WholeFile.h"

#include "common/Errors.h"
#include "common/FileFaults.h"

WholeFile::WholeFile(const QString& path) : path_(path), file_(path) {
  if (FileFaults::shouldFail(path_, FileOp::Open) || !file_.open(QIODevice::WriteOnly)) fail("open");
}

WholeFile::~WholeFile() {
  if (file_.isOpen()) file_.cancelWriting();  // removes the file beside the old one
}

void WholeFile::write(const char* data, qsizetype size) {
  if (FileFaults::shouldFail(path_, FileOp::Write) || file_.write(data, size) != size) fail("write");
}

void WholeFile::commit() {
  // Flush and Close faults are both checked here, before the real flush runs.
  if (FileFaults::shouldFail(path_, FileOp::Flush) || FileFaults::shouldFail(path_, FileOp::Close) || !file_.flush() ||
      file_.error() != QFileDevice::NoError)
    fail("flush");
  if (FileFaults::shouldFail(path_, FileOp::Rename)) fail("rename");
  if (!file_.commit()) fail("rename");  // a failed rename removes the new file itself
}

void WholeFile::replace(const QString& path, const QByteArray& data) {
  WholeFile f(path);
  f.write(data);
  f.commit();
}

void WholeFile::fail(const char* what) {
  if (file_.isOpen()) file_.cancelWriting();
  throw AccessError(std::string("cannot ") + what + " " + path_.toStdString());
}
