#include "common/FieldTable.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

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

// Keeps the mouse's ways of bringing text out of a list-only field: the context menu with its
// paste, a drop, and the middle button's paste of the selection. Keys are the key filter's.
class NoTextByMouse : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::ContextMenu:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton;
      default:
        return false;
    }
  }
};

void makeListOnly(QWidget* control) {
  for (QWidget* w : {control, static_cast<QWidget*>(editorOf(control))}) {
    if (!w) continue;
    w->setAcceptDrops(false);
    w->installEventFilter(new NoTextByMouse(w));
  }
}

// On leaving a list-only field: a text that is not one of the entries empties it.
void keepListEntry(QWidget* control) {
  auto* combo = qobject_cast<QComboBox*>(control);
  const QString text = FieldText(control);
  if (combo && combo->findText(TrimText(text), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) return;
  if (!text.isEmpty()) SetFieldText(control, QString());
}

void applyRule(QWidget* control, TypingRule rule) {
  const QString text = FieldText(control);
  const QString ruled = ApplyTypingRule(rule, text);
  if (ruled != text) SetFieldText(control, ruled);
}

// The reshaping a field owes the user's last edit: the typing rule and the cut, which a key's
// release applies, or a zero timer after a text brought in with no key. A child of the field.
class OwedReshaping : public QObject {
 public:
  OwedReshaping(QWidget* control, std::function<void()> reshape) : QObject(control), reshape_(std::move(reshape)) {}
  void owe() { owed_ = true; }
  void settle() {
    if (!std::exchange(owed_, false)) return;
    reshape_();
  }

 private:
  std::function<void()> reshape_;
  bool owed_ = false;
};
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

void WatchTextChanges(QWidget* control, TextChangeHandler byUser, TextChangeHandler byProgram) {
  struct Seen {
    QString text;
    // A choice from a list changes the text before it is announced as chosen, in the same turn
    // of the event loop: until then, the text before that change.
    std::optional<QString> beforeChoice;
  };
  auto seen = std::make_shared<Seen>(Seen{FieldText(control), std::nullopt});
  auto* combo = qobject_cast<QComboBox*>(control);
  const auto changed = [control, combo, seen, byProgram = std::move(byProgram)](const QString& text) {
    if (text == seen->text) return;
    const QString before = std::exchange(seen->text, text);
    byProgram(before, text);
    if (!combo) return;
    seen->beforeChoice = before;
    QTimer::singleShot(0, control, [seen] { seen->beforeChoice.reset(); });
  };
  // A key, paste, cut, drop or undo is announced as edited before it is announced as changed.
  if (QLineEdit* e = editorOf(control)) {
    QObject::connect(e, &QLineEdit::textEdited, control, [seen, byUser](const QString& text) {
      byUser(std::exchange(seen->text, text), text);
    });
    QObject::connect(e, &QLineEdit::textChanged, control, changed);
  } else if (combo) {
    QObject::connect(combo, &QComboBox::currentTextChanged, control, changed);
  }
  if (combo)
    QObject::connect(combo, &QComboBox::activated, control, [seen, byUser] {
      const QString before = seen->beforeChoice.value_or(seen->text);
      seen->beforeChoice.reset();
      byUser(before, seen->text);
    });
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
  if (filter == KeyFilter::ListOnly || text.size() != 1) return false;
  const QChar c = text[0];
  if (c >= u'0' && c <= u'9') return true;
  return (filter == KeyFilter::DigitsComma || filter == KeyFilter::DigitsOneComma) && c == u',';
}

bool KeyEmptiesField(const QKeyEvent* e, const QString& text, int emptyAbove) {
  if (emptyAbove <= 0 || IsEnterKey(e)) return false;
  switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
      return false;
    default:
      return text.size() > emptyAbove && !TrimText(text).isEmpty();
  }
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
                          TypingRule rule, ExitRule exit, int emptyAbove, bool windowTakesTab) {
  if (qobject_cast<QComboBox*>(control)) MakeTypingCombo(control);
  if (QLineEdit* e = editorOf(control)) e->setMaxLength(32767);
  if (!glowName.isEmpty()) AttachGlow(control, glowName, Colors::gold());
  const bool listOnly = keys == KeyFilter::ListOnly;
  if (listOnly) makeListOnly(control);
  FieldHooks hooks;
  // What a key's release makes of the text: the rule, then the cut. Owed from each edit of the
  // user's until it has run.
  auto* owed = new OwedReshaping(control, [control, capacity, rule, listOnly] {
    applyRule(control, rule);
    if (!listOnly) applyCut(control, capacity);
  });
  // Between a key's press and its release in the field, whose release rules the text.
  auto keyHeld = std::make_shared<bool>(false);
  hooks.keyDown = [control, next, keys, emptyAbove, windowTakesTab, keyHeld](QKeyEvent* e) {
    *keyHeld = true;
    if (IsEnterKey(e)) {
      if (next) next->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (windowTakesTab && IsTabKey(e->key())) return false;
    bool swallowed = !KeyPassesFilter(keys, e->key(), e->text());
    // Also for a swallowed key: a key the field refuses still clears the long text away.
    if (KeyEmptiesField(e, FieldText(control), emptyAbove)) SetFieldText(control, QString());
    if (!swallowed && keys == KeyFilter::DigitsOneComma && e->text() == QLatin1String(",")) {
      QString kept = FieldText(control);
      if (const QLineEdit* edit = editorOf(control); edit && edit->hasSelectedText())
        kept.remove(edit->selectionStart(), edit->selectedText().size());
      swallowed = kept.contains(u',');
    }
    return swallowed;
  };
  hooks.keyUp = [owed, keyHeld](QKeyEvent*) {
    *keyHeld = false;
    owed->owe();
    owed->settle();
  };
  // Leaving the field (Enter or Tab moved the focus, the release goes elsewhere) ends a key held.
  hooks.exit = [control, capacity, rule, exit, listOnly, keyHeld] {
    *keyHeld = false;
    if (rule == TypingRule::TrimUpperAlsoOnExit) applyRule(control, rule);
    if (listOnly) {
      keepListEntry(control);
      return;
    }
    if (exit) {
      const QString text = FieldText(control);
      const QString result = exit(text, capacity);
      if (result != text) SetFieldText(control, result);
      return;
    }
    applyCut(control, capacity);
  };
  AttachHooks(control, std::move(hooks));
  // A text the user brings in with no key held (a paste or a cut from the context menu, a drop,
  // the middle button's paste) is ruled and cut as a key's release would do, once the edit is
  // over: no release follows it, and the window bar's commands leave the focus in the field, so
  // that the close would find the text as brought, small letters and all. Until then the
  // reshaping is owed, and FinishTyping settles it at once.
  if (QLineEdit* e = editorOf(control))
    QObject::connect(e, &QLineEdit::textEdited, control, [control, owed, keyHeld] {
      owed->owe();
      if (!*keyHeld) QTimer::singleShot(0, control, [owed] { owed->settle(); });
    });
  // A box with an exit rule holds a figure: a click into it selects the figure to be replaced.
  if (exit || keys == KeyFilter::FigureDigits) SelectAllOnFirstClick(control);
}

void FinishTyping(QWidget* control) {
  for (QObject* child : control->children())
    if (auto* owed = dynamic_cast<OwedReshaping*>(child)) owed->settle();
}

void ApplyFieldTable(QWidget* window, std::span<const FieldDesign> table, bool windowTakesTab) {
  for (const FieldDesign& f : table) {
    const QString name = QString::fromLatin1(f.control);
    QWidget* control = Control(window, name);
    QWidget* next = f.next ? Control(window, QString::fromLatin1(f.next)) : nullptr;
    const QString glow = name.startsWith(QLatin1String("txt")) ? QStringLiteral("eff") + name.mid(3) : QString();
    AttachFieldBehaviour(control, glow, f.capacity, next, f.keys, f.rule, f.exit, f.emptyAbove, windowTakesTab);
  }
}
