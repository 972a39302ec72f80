#include "common/IntegerEntryField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include "common/Controls.h"
#include "common/FieldEvents.h"
#include "common/FieldTable.h"
#include "common/TextRoutines.h"

namespace {
const int kDigits = 5;
// A pasted text longer than this is thrown away at the next key.
const int kPasteLimit = 15;

bool isEditingKey(int key) {
  return key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right;
}

void cut(QLineEdit* field) {
  if (field->text().size() > kDigits) field->setText(LeftChars(field->text(), kDigits));
}
}  // namespace

QString IntegerEntryExitText(const QString& text) {
  const QString t = TrimText(text);
  if (t.isEmpty()) return QStringLiteral("1");
  static const QRegularExpression number(QStringLiteral("^([0-9]*)(?:,([0-9]*))?$"));
  const auto m = number.match(t);
  const QString whole = m.captured(1), fraction = m.captured(2);
  if (!m.hasMatch() || (whole.isEmpty() && fraction.isEmpty())) return QStringLiteral("1");
  // Half up on the decimal digits themselves: the first decimal decides, and at most five digits
  // stand before the comma, so the sum never leaves the integer range.
  const qint64 rounded = whole.toLongLong() + (!fraction.isEmpty() && fraction[0] >= u'5' ? 1 : 0);
  return QString::number(rounded);
}

void AttachIntegerEntry(QLineEdit* field, const QString& glowName, QWidget* action) {
  field->setMaxLength(32767);
  AttachGlow(field, glowName, Colors::gold());
  FieldHooks hooks;
  hooks.keyDown = [field, action](QKeyEvent* e) {
    if (IsEnterKey(e)) {
      action->setFocus(Qt::TabFocusReason);
      return true;
    }
    // The window's own keys reach it: Tab moves the focus, Escape closes a dialog.
    if (isEditingKey(e->key()) || IsTabKey(e->key()) || e->key() == Qt::Key_Escape) return false;
    const bool swallowed = !KeyPassesFilter(KeyFilter::Digits, e->key(), e->text());
    if (!TrimText(field->text()).isEmpty() && field->text().size() > kPasteLimit) field->clear();
    return swallowed;
  };
  hooks.keyUp = [field](QKeyEvent*) { cut(field); };
  hooks.exit = [field] {
    cut(field);
    const QString text = IntegerEntryExitText(field->text());
    if (text != field->text()) field->setText(text);
  };
  AttachHooks(field, std::move(hooks));
  SelectAllOnFirstClick(field);
}
