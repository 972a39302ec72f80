#pragma once
// A real file system with no room left: a small tmpfs mounted for one test and filled to the last
// byte. Mounting needs root; where it cannot be done, available() is false and why() says why, so
// the test can skip with that reason.
#include <QString>
#include <QTemporaryDir>

class FullDisk {
 public:
  // Mounts an empty tmpfs of `bytes` bytes.
  explicit FullDisk(qint64 bytes = 256 * 1024);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool available() const { return mounted_; }
  QString why() const { return why_; }
  QString path() const { return dir_.path(); }
  // Takes every free byte with a filler file, so the next write fails with "no space".
  void fill();

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
  QString why_;
};
