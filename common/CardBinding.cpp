/*
 * Moves values between a Record and the named controls of an editor window. Each of the three
 * public functions walks the record layout's fields in order, finds each field's control through
 * controlFor and skips fields that have none. Check boxes carry flags; every other control carries
 * text through textOf and setTextOf. A rename function that returns a non-empty name overrides the
 * naming rules for that field.
 */
#include "common/CardBinding.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "common/FieldTable.h"
#include "common/Forms.h"
#include "common/RecordLayout.h"

namespace {
// A non-empty renamed control is returned as FindControl gives it, so a rename to a missing
// control yields null rather than falling back to the usual names. A flag looks only for a
// QCheckBox named chk plus the field. A text field tries txt plus the field as any widget, then
// lbl plus the field as a QLabel.
QWidget* controlFor(const QWidget* window, const PlacedField& f, const ControlNameFor& rename) {
  if (rename) {
    const QString name = rename(f.name);
    if (!name.isEmpty()) return FindControl(window, name);
  }
  if (f.kind == FieldKind::Flag) return FindControl<QCheckBox>(window, QStringLiteral("chk") + f.name);
  if (QWidget* w = FindControl(window, QStringLiteral("txt") + f.name)) return w;
  return FindControl<QLabel>(window, QStringLiteral("lbl") + f.name);
}

// Labels and plain-text edits are read directly; edit boxes and lists go through FieldText.
QString textOf(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
  return FieldText(w);
}

void setTextOf(QWidget* w, const QString& text) {
  if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(text);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
    p->setPlainText(text);
  else
    SetFieldText(w, text);
}
}  // namespace

void LoadRecordIntoCard(QWidget* window, const Record& record, const ControlNameFor& rename, const CardLoadKeeps& keep) {
  for (const PlacedField& f : record.layout().fields()) {
    if (keep.fields.contains(f.name)) continue;
    QWidget* w = controlFor(window, f, rename);
    if (!w) continue;
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
      // Set from code: no click rule runs. A flag that reads neither Sì nor No loads unticked,
      // so no tick passes from the card shown before into this record.
      const std::optional<bool> flag = record.flag(f.name);
      // With undecidedFlags set, a flag reading neither Sì nor No leaves the box as it was; a
      // decided flag always sets it.
      if (flag || !keep.undecidedFlags) box->setChecked(flag.value_or(false));
    } else {
      setTextOf(w, record.text(f.name));
    }
  }
}

// Only fields with a control are overwritten; the others keep whatever the record already held.
void StoreCardIntoRecord(const QWidget* window, Record& record, const ControlNameFor& rename) {
  for (const PlacedField& f : record.layout().fields()) {
    const QWidget* w = controlFor(window, f, rename);
    if (!w) continue;
    if (auto* box = qobject_cast<const QCheckBox*>(w))
      record.setFlag(f.name, box->isChecked());
    else
      record.setText(f.name, textOf(w));
  }
}

// layoutOf supplies only the list of fields; none of its values are read.
void ClearCard(QWidget* window, const Record& layoutOf, const ControlNameFor& rename, const QStringList& keep) {
  for (const PlacedField& f : layoutOf.layout().fields()) {
    if (keep.contains(f.name)) continue;
    QWidget* w = controlFor(window, f, rename);
    if (!w) continue;
    if (auto* box = qobject_cast<QCheckBox*>(w))
      box->setChecked(false);
    else
      setTextOf(w, QString());
  }
}
