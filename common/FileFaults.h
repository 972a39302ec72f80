#pragma once
// Failure injection for the file layer: tests make one operation on a file fail, to prove that
// nothing is lost and no failure is reported as success. The program never sets a fault.
#include <QString>

// Flush and Rename are the last two steps of a file replaced whole (WholeFile).
enum class FileOp { Open, Read, Write, Seek, Close, Flush, Rename };

namespace FileFaults {
// The next operations `op` on a file whose path ends with `fileName` fail; count < 0 means always.
void fail(const QString& fileName, FileOp op, int count = -1);
void clear();
// Asked by the file layer before each operation; true when it must fail.
bool shouldFail(const QString& path, FileOp op);
}  // namespace FileFaults
