/*
 * Keeps a process-wide list of pending faults and, while counting is on, a log of every operation
 * asked. shouldFail both logs the request and consumes a matching fault, and clear() resets both
 * lists.
 */
#include "common/FileFaults.h"

#include <QList>
#include <QPair>

namespace {
struct Fault {
  QString fileName;
  FileOp op;
  int count;
};
QList<Fault>& faults() {
  static QList<Fault> list;
  return list;
}
bool counting = false;
QList<QPair<QString, FileOp>>& asked() {
  static QList<QPair<QString, FileOp>> list;
  return list;
}
}  // namespace

namespace FileFaults {
void fail(const QString& fileName, FileOp op, int count) { faults().append({fileName, op, count}); }
void clear() {
  faults().clear();
  asked().clear();
  counting = false;
}

bool shouldFail(const QString& path, FileOp op) {
  if (counting) asked().append({path, op});
  auto& list = faults();
  for (qsizetype i = 0; i < list.size(); ++i) {
    Fault& f = list[i];
    // A fault matches by operation and path suffix; the first matching fault in the order fail()
    // added them wins.
    if (f.op != op || !path.endsWith(f.fileName)) continue;
    // With count 3 the first three matches fail and the third removes the fault. A negative count,
    // or a count of 0, never reaches zero here, so that fault fails every time.
    if (f.count > 0 && --f.count == 0) list.removeAt(i);
    return true;
  }
  return false;
}

void startCounting() {
  asked().clear();
  counting = true;
}

int counted(const QString& fileName, FileOp op) {
  int n = 0;
  for (const auto& [path, o] : asked())
    if (o == op && path.endsWith(fileName)) ++n;
  return n;
}
}  // namespace FileFaults
