#include "common/FileFaults.h"

#include <QList>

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
}  // namespace

namespace FileFaults {
void fail(const QString& fileName, FileOp op, int count) { faults().append({fileName, op, count}); }
void clear() { faults().clear(); }

bool shouldFail(const QString& path, FileOp op) {
  auto& list = faults();
  for (qsizetype i = 0; i < list.size(); ++i) {
    Fault& f = list[i];
    if (f.op != op || !path.endsWith(f.fileName)) continue;
    if (f.count > 0 && --f.count == 0) list.removeAt(i);
    return true;
  }
  return false;
}
}  // namespace FileFaults
