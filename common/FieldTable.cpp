#include "common/FieldTable.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QValidator>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "common/Controls.h"
#include "common/FieldEvents.h"
#include "common/Forms.h"
#include "common/NumberText.h"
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

// What a key's release makes of a field's text (the typing rule, then the cut) and what leaving
// it makes of the text.
struct Reshaping {
  TypingRule rule;
  int capacity;
  bool listOnly;
  ExitRule exit;  // in place of the cut, on leaving

  // The text as the field keeps it once a key's release has reshaped it.
  QString kept(const QString& text) const {
    const QString ruled = ApplyTypingRule(rule, text);
    return listOnly ? ruled : LeftChars(ruled, capacity);
  }
  // The rule where it runs on leaving too, then the exit rule or the cut; a list's entry is
  // checked apart.
  QString leaving(const QString& text) const {
    const QString ruled = rule == TypingRule::TrimUpperAlsoOnExit ? ApplyTypingRule(rule, text) : text;
    if (listOnly) return ruled;
    return exit ? exit(ruled, capacity) : LeftChars(ruled, capacity);
  }
};

// Whether `after` is `before` with one run of characters taken away and nothing brought in, as
// Backspace, Delete, a cut or a selection deleted leave it.
bool onlyTakenAway(const QString& before, const QString& after) {
  if (after.size() >= before.size()) return false;
  qsizetype head = 0;
  while (head < after.size() && after[head] == before[head]) ++head;
  return QStringView(after).mid(head) == QStringView(before).right(after.size() - head);
}

// The refusal of a box that holds a figure. The line edit asks it about each edit of the user's
// as it happens, and takes back one it refuses: the text, the caret and the selection come back
// as they were just before the edit (after a drop, as the drag left them), so that the next key
// lands where the user left it and replaces what was selected. Refused is an edit that brings
// characters in (a key, a paste, a drop, the middle button) and leaves a text that is no figure,
// as it stands or as the box keeps it once a key's release has reshaped and cut it, where the
// box held a figure. An edit that only takes characters away stands, whatever it leaves, and so
// do an edit over a text that held no figure already (a corrupt record), undo and redo (the line
// edit never takes them back: they give back a text the box held) and every text the program
// puts in: leaving the box judges those.
class FigureRefusal : public QValidator {
 public:
  FigureRefusal(QLineEdit* edit, FigureCheck readsAsFigure, Reshaping reshaping)
      : QValidator(edit), readsAsFigure_(readsAsFigure), reshaping_(reshaping), held_(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { held_ = text; });
    edit->setValidator(this);
  }
  State validate(QString& text, int&) const override {
    const bool refused = text != held_ && !onlyTakenAway(held_, text) && !keepsFigure(text) && keepsFigure(held_);
    return refused ? Invalid : Acceptable;
  }

 private:
  bool keepsFigure(const QString& text) const {
    return readsAsFigure_(text) && readsAsFigure_(reshaping_.kept(text));
  }

  FigureCheck readsAsFigure_;
  Reshaping reshaping_;
  QString held_;  // the text the box holds: the one before the edit asked about
};

class OwedReshaping;
// The reshapings owed now, in any window: every command settles them before it runs.
QList<QPointer<OwedReshaping>>& owedNow() {
  static QList<QPointer<OwedReshaping>> owed;
  return owed;
}

// The reshaping a field owes the user's own text: from each edit of the user's (a key, a paste, a
// cut, a drop, an undo) until the key's release in the field, the next turn of the event loop
// after an edit with no key held, leaving the field or any command settles it. A text brought in
// with no key (the context menu, a drop, the middle button) has no release to follow it, and is
// reshaped a turn later since changing it within its own edit would confuse the signals that
// follow; the application settles every owed reshaping before any key, click or close reaches a
// window, so a command in the same turn reads the box reshaped. A text the program puts in (a
// load, the show, the clearing button, a calculation) drops it, so a reshaping never reaches a
// text it was not owed to. A child of the field, and a filter of its focus: a context menu or a
// list that takes the focus takes the key's release with it.
class OwedReshaping : public QObject {
 public:
  OwedReshaping(QWidget* control, QLineEdit* edit, Reshaping reshaping, std::shared_ptr<bool> keyHeld)
      : QObject(control), control_(control), reshaping_(reshaping), keyHeld_(std::move(keyHeld)) {
    control->installEventFilter(this);
    if (!edit) return;
    // An edit of the user's is announced as edited just before it is announced as changed;
    // any other change is the program's.
    connect(edit, &QLineEdit::textEdited, this, [this] {
      userEdit_ = true;
      if (!std::exchange(owed_, true)) owedNow().append(this);
      if (!*keyHeld_) QTimer::singleShot(0, this, [this] { settle(); });
    });
    connect(edit, &QLineEdit::textChanged, this, [this] {
      if (!std::exchange(userEdit_, false)) drop();
    });
  }
  ~OwedReshaping() override { owedNow().removeAll(this); }

  const Reshaping& reshaping() const { return reshaping_; }

  // Whatever takes the focus from the field, a popup included, ends a key held in it: the key's
  // release goes elsewhere, so a text brought in afterwards comes with no key.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) *keyHeld_ = false;
    return false;
  }

  void settle() {
    if (owed_) reshapeNow();
  }
  // The rule and the cut at once, owed or not, as every key's release in the field applies them.
  void reshapeNow() {
    drop();
    applyRule(control_, reshaping_.rule);
    if (!reshaping_.listOnly) applyCut(control_, reshaping_.capacity);
  }

 private:
  void drop() {
    if (std::exchange(owed_, false)) owedNow().removeAll(this);
  }

  QWidget* control_;
  Reshaping reshaping_;
  std::shared_ptr<bool> keyHeld_;
  bool owed_ = false;
  bool userEdit_ = false;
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
    // Only the list's own move to an entry, which has taken that entry as current by now, may be
    // a choice. Leaving the box, the list takes as chosen an entry that the text matches, such
    // as a province the exit put in capitals: that announcement follows a write of the
    // program's, and stays the program's.
    if (!combo || combo->currentIndex() < 0 || combo->itemText(combo->currentIndex()) != text) return;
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
  return filter == KeyFilter::DigitsOneComma && c == u',';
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
                          TypingRule rule, ExitRule exit, int emptyAbove, bool windowTakesTab,
                          FigureCheck readsAsFigure) {
  if (qobject_cast<QComboBox*>(control)) MakeTypingCombo(control);
  if (QLineEdit* e = editorOf(control)) e->setMaxLength(32767);
  if (!glowName.isEmpty()) AttachGlow(control, glowName, Colors::gold());
  const bool listOnly = keys == KeyFilter::ListOnly;
  if (listOnly) makeListOnly(control);
  // Between a key's press and its release in the field, whose release rules the text.
  auto keyHeld = std::make_shared<bool>(false);
  const Reshaping reshaping{rule, capacity, listOnly, exit};
  auto* owed = new OwedReshaping(control, editorOf(control), reshaping, keyHeld);
  // A box with an exit rule or of one comma holds a figure, and refuses a text that is none.
  if (!readsAsFigure && (exit || keys == KeyFilter::DigitsOneComma)) readsAsFigure = &ReadsAsNumber;
  if (QLineEdit* edit = editorOf(control); edit && readsAsFigure) new FigureRefusal(edit, readsAsFigure, reshaping);
  FieldHooks hooks;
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
  // A key's release in the field reshapes its text now, whatever the key.
  hooks.keyUp = [owed, keyHeld](QKeyEvent*) {
    *keyHeld = false;
    owed->reshapeNow();
  };
  // Leaving the field (Enter or Tab moved the focus, the release goes elsewhere) settles what the
  // field still owes the user's text before the exit's own rule runs.
  hooks.exit = [control, owed] {
    owed->settle();
    const Reshaping& r = owed->reshaping();
    if (r.listOnly) {
      if (r.rule == TypingRule::TrimUpperAlsoOnExit) applyRule(control, r.rule);
      keepListEntry(control);
      return;
    }
    const QString text = FieldText(control);
    const QString left = r.leaving(text);
    if (left != text) SetFieldText(control, left);
  };
  AttachHooks(control, std::move(hooks));
  // A box with an exit rule holds a figure: a click into it selects the figure to be replaced.
  if (exit || keys == KeyFilter::FigureDigits) SelectAllOnFirstClick(control);
}

namespace {
OwedReshaping* owedReshapingOf(const QWidget* control) {
  for (QObject* child : control->children())
    if (auto* owed = dynamic_cast<OwedReshaping*>(child)) return owed;
  return nullptr;
}
}  // namespace

bool ReadsAsNumber(const QString& text) {
  const QString trimmed = TrimText(text);
  return trimmed.isEmpty() || ReadNumber(trimmed).status != NumberStatus::NoNumber;
}

bool ReadsAsDigits(const QString& text) {
  const QString trimmed = TrimText(text);
  return trimmed.isEmpty() || IsAllDigits(trimmed);
}

void RefuseNoNumber(QLineEdit* box, FigureCheck readsAsFigure) {
  // No rule and no cut: the box's own keys and exit do the rest.
  new FigureRefusal(box, readsAsFigure, {TypingRule::None, std::numeric_limits<int>::max(), false, nullptr});
}

void FinishTyping(QWidget* control) {
  if (OwedReshaping* owed = owedReshapingOf(control)) owed->settle();
}

void FinishAllTyping(const QWidget* typingIn) {
  // Settling takes each off the list, so the loop runs on a copy; a field freed meanwhile is gone.
  const QList<QPointer<OwedReshaping>> owed = owedNow();
  for (const QPointer<OwedReshaping>& o : owed) {
    if (!o) continue;
    const auto* field = static_cast<const QWidget*>(o->parent());
    if (typingIn && (field == typingIn || field->isAncestorOf(typingIn))) continue;
    o->settle();
  }
}

QString TextAsLeft(const QWidget* control, const QString& text) {
  const OwedReshaping* owed = owedReshapingOf(control);
  return owed ? owed->reshaping().leaving(text) : text;
}

void ApplyFieldTable(QWidget* window, std::span<const FieldDesign> table, bool windowTakesTab) {
  for (const FieldDesign& f : table) {
    const QString name = QString::fromLatin1(f.control);
    QWidget* control = Control(window, name);
    QWidget* next = f.next ? Control(window, QString::fromLatin1(f.next)) : nullptr;
    const QString glow = name.startsWith(QLatin1String("txt")) ? QStringLiteral("eff") + name.mid(3) : QString();
    AttachFieldBehaviour(control, glow, f.capacity, next, f.keys, f.rule, f.exit, f.emptyAbove, windowTakesTab,
                         f.readsAsFigure);
  }
}
