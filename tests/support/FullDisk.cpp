/*
 * Mounts a tmpfs of a given size over a temporary folder and fills it to the last byte with a
 * filler file. When not root, or when the mount fails, the constructor stores the reason in why_
 * and leaves mounted_ false. The destructor unmounts only what the constructor mounted.
 */
#include "tests/support/FullDisk.h"

#include <QFile>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

FullDisk::FullDisk(qint64 bytes) {
  if (geteuid() != 0) {
    why_ = QStringLiteral("mounting a small tmpfs needs root");
    return;
  }
  const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
  if (mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
    why_ = QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno));
    return;
  }
  mounted_ = true;
}

FullDisk::~FullDisk() {
  // MNT_DETACH unmounts lazily, so the mount still goes away when a file in the folder is still
  // open.
  if (mounted_) umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

void FullDisk::fill() {
  QFile filler(dir_.path() + QStringLiteral("/.filler"));
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
  const QByteArray block(4096, 'x');
  // Whole 4096-byte blocks go first, then single bytes, so the space left after the last whole
  // block is taken too.
  while (filler.write(block) == block.size()) {
  }
  // The last partial block: byte by byte until nothing more fits.
  while (filler.write("x", 1) == 1) {
  }
}
