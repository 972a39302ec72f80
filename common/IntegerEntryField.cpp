#include "common/IntegerEntryField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <optional>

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

// The whole part and the decimals of a number the field reads; nothing for a text that is none.
struct EntryNumber {
  QString whole, fraction;
};
std::optional<EntryNumber> readEntry(const QString& trimmed) {
  static const QRegularExpression number(QStringLiteral("^([0-9]*)(?:,([0-9]*))?$"));
  const auto m = number.match(trimmed);
  if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty())) return std::nullopt;
  return EntryNumber{m.captured(1), m.captured(2)};
}
}  // namespace

QString IntegerEntryExitText(const QString& text) {
  const std::optional<EntryNumber> n = readEntry(TrimText(text));
  if (!n) return QStringLiteral("1");
  // Half up on the decimal digits themselves: the first decimal decides, and at most five digits
  // stand before the comma, so the sum never leaves the integer range.
  const qint64 rounded = n->whole.toLongLong() + (!n->fraction.isEmpty() && n->fraction[0] >= u'5' ? 1 : 0);
  return QString::number(rounded);
}

bool IntegerEntryReads(const QString& text) {
  const QString t = TrimText(text);
  return t.isEmpty() || readEntry(t).has_value();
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
  RefuseNoNumber(field, &IntegerEntryReads);
}
