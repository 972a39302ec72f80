#include "common/FieldTable.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/Controls.h"
#include "common/FieldEvents.h"
#include "common/Forms.h"
#include "common/TextRoutines.h"

namespace {
QLineEdit* editorOf(const QWidget* control) {
  if (auto* e = qobject_cast<QLineEdit*>(const_cast<QWidget*>(control))) return e;
  if (auto* c = qobject_cast<const QComboBox*>(control)) return c->lineEdit();
  return nullptr;
}

void applyCut(QWidget* control, int capacity) {
  const QString text = FieldText(control);
  if (text.size() > capacity) SetFieldText(control, text.left(capacity));
}

void applyRule(QWidget* control, TypingRule rule) {
  const QString text = FieldText(control);
  const QString ruled = ApplyTypingRule(rule, text);
  if (ruled != text) SetFieldText(control, ruled);
}
}  // namespace

QString FieldText(const QWidget* control) {
  if (QLineEdit* e = editorOf(control)) return e->text();
  if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
  return {};
}

void SetFieldText(QWidget* control, const QString& text) {
  if (QLineEdit* e = editorOf(control)) {
    const int caret = e->cursorPosition();
    e->setText(text);
    e->setCursorPosition(qMin(caret, int(text.size())));
  } else if (auto* c = qobject_cast<QComboBox*>(control)) {
    c->setCurrentText(text);
  }
}

void MakeTypingCombo(QWidget* control) {
  auto* combo = qobject_cast<QComboBox*>(control);
  if (!combo) return;
  combo->setEditable(true);
  combo->setCompleter(nullptr);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->lineEdit()->setMaxLength(32767);
}

bool KeyPassesFilter(KeyFilter filter, int key, const QString& text) {
  if (filter == KeyFilter::All) return true;
  if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right) return true;
  if (text.size() != 1) return false;
  const QChar c = text[0];
  if (c >= u'0' && c <= u'9') return true;
  return filter == KeyFilter::DigitsComma && c == u',';
}

QString ApplyTypingRule(TypingRule rule, const QString& text) {
  switch (rule) {
    case TypingRule::None: return text;
    case TypingRule::Trim: return TrimText(text);
    case TypingRule::TrimUpper:
    case TypingRule::TrimUpperAlsoOnExit: return TrimUpper(text);
  }
  return text;
}

bool IsTabKey(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

void AttachFieldBehaviour(QWidget* control, const QString& glowName, int capacity, QWidget* next, KeyFilter keys,
                          TypingRule rule, bool windowTakesTab) {
  if (qobject_cast<QComboBox*>(control)) MakeTypingCombo(control);
  if (QLineEdit* e = editorOf(control)) e->setMaxLength(32767);
  if (!glowName.isEmpty()) AttachGlow(control, glowName, Colors::gold());
  FieldHooks hooks;
  hooks.keyDown = [next, keys, windowTakesTab](QKeyEvent* e) {
    if (IsEnterKey(e)) {
      if (next) next->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (windowTakesTab && IsTabKey(e->key())) return false;
    return !KeyPassesFilter(keys, e->key(), e->text());
  };
  hooks.keyUp = [control, capacity, rule](QKeyEvent*) {
    applyRule(control, rule);
    applyCut(control, capacity);
  };
  hooks.exit = [control, capacity, rule] {
    if (rule == TypingRule::TrimUpperAlsoOnExit) applyRule(control, rule);
    applyCut(control, capacity);
  };
  AttachHooks(control, std::move(hooks));
}

void ApplyFieldTable(QWidget* window, std::span<const FieldDesign> table, bool windowTakesTab) {
  for (const FieldDesign& f : table) {
    const QString name = QString::fromLatin1(f.control);
    QWidget* control = Control(window, name);
    QWidget* next = f.next ? Control(window, QString::fromLatin1(f.next)) : nullptr;
    const QString glow = name.startsWith(QLatin1String("txt")) ? QStringLiteral("eff") + name.mid(3) : QString();
    AttachFieldBehaviour(control, glow, f.capacity, next, f.keys, f.rule, windowTakesTab);
  }
}
