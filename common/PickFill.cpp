/*
 * Writes a chosen record into the window its marker names. PickFill takes only the first target
 * whose marker matches and finds its window through WindowSet. An archive editor target loads the
 * whole record with its position. Any other target gets each of its writes in turn through
 * write(), which fills a check box from a flag, a label with text, or any other control through
 * SetFieldText.
 */
#include "common/PickFill.h"

#include <QCheckBox>
#include <QLabel>

#include "common/ArchiveEditor.h"
#include "common/FieldTable.h"
#include "common/Forms.h"
#include "common/RecordLayout.h"
#include "common/RecordTemplate.h"
#include "common/WindowSet.h"

namespace {
void write(QWidget* window, const PickWrite& w, const Record& record) {
  QWidget* control = FindControl(window, QString::fromLatin1(w.control));
  // A control the window lacks is passed over silently, and the other writes still go ahead.
  if (!control) return;
  const RecordLayout& layout = record.layout();
  if (auto* box = qobject_cast<QCheckBox*>(control)) {
    const RecordTemplate pattern(layout, w.value);
    // The box changes only when the pattern holds exactly one field; otherwise it keeps its tick.
    if (const PlacedField* f = pattern.soleField())
      box->setChecked(record.flag(f->name).value_or(false));  // neither Sì nor No: unticked
    return;
  }
  // With no whenFilled every record is filled. A named field that reads empty switches to the
  // `otherwise` pattern.
  const bool filled = !w.whenFilled || !record.text(QString::fromLatin1(w.whenFilled)).isEmpty();
  const QString text = RecordTemplate(layout, filled ? w.value : w.otherwise).build(record);
  if (auto* label = qobject_cast<QLabel*>(control))
    label->setText(text);
  else
    SetFieldText(control, text);
}
}  // namespace

void PickFill(std::span<const PickTarget> targets, const QString& marker, const Record& record, int position) {
  for (const PickTarget& t : targets) {
    if (marker != QLatin1String(t.marker)) continue;
    QWidget* window = WindowSet::find(QString::fromLatin1(t.window));
    // The first matching marker ends the search even when its window is not open: nothing is
    // written.
    if (!window) return;
    if (t.wholeCard) {
      if (auto* editor = qobject_cast<ArchiveEditor*>(window)) editor->loadRecord(record, position);
      return;
    }
    for (const PickWrite& w : t.writes) write(window, w, record);
    return;
  }
}

