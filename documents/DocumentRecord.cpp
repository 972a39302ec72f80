#include "documents/DocumentRecord.h"

QString DocumentControlOf(const QString& field) {
  // The plant summary has no field of its own on the card: hidden labels keep it.
  for (const RecordField& f : kPlantSummaryBlock)
    if (field == QLatin1String(f.name)) return QStringLiteral("mem") + field;
  return {};
}

QString RowSuffix(int row) { return QStringLiteral("%1").arg(row, 2, 10, QChar(u'0')); }
