/*
 * Warns, through ShowWarning, how many records a total left out; a count of zero or less shows
 * nothing.
 */
#include "common/LeftOutRecords.h"

#include "common/UiServices.h"

void WarnLeftOutRecords(QWidget* owner, int count) {
  if (count <= 0) return;
  ShowWarning(owner, QStringLiteral("Attenzione: %1 schede non sono state considerate perché contengono valori non "
                                    "numerici.")
                         .arg(count));
}
