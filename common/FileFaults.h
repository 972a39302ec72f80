#pragma once
// Failure injection for the file layer: tests make one operation on a file fail, to prove that
// nothing is lost and no failure is reported as success. Tests may also count the operations the
// file layer performs on a file (how many reads, how many rewrites). The program never sets a
// fault and never counts.
#include <QString>

// Flush and Rename are the last two steps of a file replaced whole (WholeFile).
enum class FileOp { Open, Read, Write, Seek, Close, Flush, Rename };

namespace FileFaults {
// The next operations `op` on a file whose path ends with `fileName` fail; count < 0 means always.
void fail(const QString& fileName, FileOp op, int count = -1);
// Forgets the faults and stops counting.
void clear();
// Asked by the file layer before each operation; true when it must fail.
bool shouldFail(const QString& path, FileOp op);

// From now on every operation asked is counted, until clear().
void startCounting();
// How many operations `op` were asked on files whose path ends with `fileName` since counting
// started.
int counted(const QString& fileName, FileOp op);
}  // namespace FileFaults
