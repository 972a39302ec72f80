#pragma once
// The behaviour of an editor's input fields, given as a table: capacity, next field of the Enter
// chain, key filter and typing rule. One mechanism hangs the glow, the chain, the filter, the
// rule and the cut on every field of the table.
#include <QString>
#include <functional>
#include <span>

class QKeyEvent;
class QLineEdit;
class QWidget;

enum class KeyFilter {
  All,
  // 0-9 plus Backspace, Delete, Left and Right, and nothing else: no selection of the text by
  // the first click. For an identifier (a VAT or card number), whose digits are corrected in
  // place, and for a box whose figure has a rule of its own (the article's quantities, the
  // copies fields, the stock dialog). A new box that holds a figure takes FigureDigits.
  Digits,
  // The same keys in a box that holds a figure (a number of days, a year): the first click into
  // it selects the figure, so that the first key replaces it, as in a box with an exit rule.
  FigureDigits,
  // The same plus the decimal comma, only where the text holds none yet (outside the selection
  // it replaces): a second comma would leave a text that is no number. Every box whose text is
  // read as a number with decimals takes it.
  DigitsOneComma,
  // A drop-down list whose value comes from its entries: no typed character (Backspace, Delete,
  // Left and Right only), no pasted or dropped text, no cut; on leaving, a text that is not one
  // of the entries empties the field.
  ListOnly,
};

enum class TypingRule {
  None,
  Trim,                // trimmed on every key release
  TrimUpper,           // trimmed and upper-cased on every key release
  TrimUpperAlsoOnExit  // the same, and again when the field is left
};

// What leaving a field makes of its text, given its capacity (an amount completed, a quantity
// rounded), in place of the plain cut.
using ExitRule = QString (*)(const QString& text, int capacity);

// Whether a text reads as the figure a box holds; a blank text always does. A box that holds a
// figure (one with an exit rule, or of one comma) refuses an edit that brings characters in (a
// key, a paste, a drop, the middle button's paste) and leaves a text its check does not read,
// as it stands or once a key's release has reshaped and cut it: the box is left exactly as it
// was before the edit, its text, caret and selection, so that the next key lands where the user
// left it. An edit that only takes characters away (Backspace, Delete, a cut) always stands,
// whatever it leaves, and so do undo, redo, an edit over a text that was no figure already and
// the program's own writes: leaving the box judges what they leave.
using FigureCheck = bool (*)(const QString& text);
// A number with the decimal comma, or a blank text.
bool ReadsAsNumber(const QString& text);
// Digits only, or a blank text: a whole number typed with the Digits keys.
bool ReadsAsDigits(const QString& text);

struct FieldDesign {
  const char* control;  // txtCognome; its glow is effCognome
  int capacity;         // the width of the record field: the text is cut to it
  const char* next;     // the field Enter moves to
  KeyFilter keys = KeyFilter::All;
  TypingRule rule = TypingRule::None;
  // A field with an exit rule is a number box: a click that enters it selects its whole text.
  ExitRule exit = nullptr;
  // A key other than Enter, the erasers and the arrows first empties the field when its text is
  // longer than this and not blank, so that a long result left in it gives way to new typing
  // (0: never).
  int emptyAbove = 0;
  // For a box whose text is read as a figure of its own kind with no exit rule (the notice days,
  // whole): what reads as one; an edit that brings in a text that does not is refused. A box
  // with an exit rule or of one comma is judged by ReadsAsNumber without it.
  FigureCheck readsAsFigure = nullptr;
};

// Edit boxes and editable drop-down lists alike.
QString FieldText(const QWidget* control);
// Replaces the text, keeping the caret where it was as far as the new text allows.
void SetFieldText(QWidget* control, const QString& text);
// Tells the user's changes of an edit box's or a drop-down list's text from the program's, each
// with the text before and after it: `byUser` gets each key, paste, cut, drop, undo or entry
// chosen from the list; `byProgram` every other change (a text set, a rule applied as a key is
// released). A choice of an entry that changes the text is announced twice, as the program's
// and then, with the same texts, as the user's: the list changes its text before it tells that
// the user chose.
using TextChangeHandler = std::function<void(const QString& before, const QString& after)>;
void WatchTextChanges(QWidget* control, TextChangeHandler byUser, TextChangeHandler byProgram);

// Prepares a drop-down list for typing: no completer, and what is typed never becomes an item.
void MakeTypingCombo(QWidget* combo);

// Hangs the table's behaviour on the named controls of the window. With `windowTakesTab` the Tab
// key moves the focus from every field, a filtered one included: the window takes it before the
// field sees it. Otherwise a filter that lets no Tab in keeps the focus in its field.
void ApplyFieldTable(QWidget* window, std::span<const FieldDesign> table, bool windowTakesTab = false);

// The pieces of that behaviour, for windows whose fields are not in a table.
bool KeyPassesFilter(KeyFilter filter, int key, const QString& text);
// Whether the key empties a field of `text` under the emptyAbove rule (modifier keys alone never do).
bool KeyEmptiesField(const QKeyEvent* event, const QString& text, int emptyAbove);
QString ApplyTypingRule(TypingRule rule, const QString& text);
void AttachFieldBehaviour(QWidget* control, const QString& glowName, int capacity, QWidget* next, KeyFilter keys,
                          TypingRule rule, ExitRule exit = nullptr, int emptyAbove = 0, bool windowTakesTab = false,
                          FigureCheck readsAsFigure = nullptr);
// The same refusal for a box whose keys and exit are its own (the stock dialog's quantities, the
// copies and start numbers), judged by `readsAsFigure` on the whole text: such a box has no cut
// while typing.
void RefuseNoNumber(QLineEdit* box, FigureCheck readsAsFigure = ReadsAsNumber);
// Applies at once what a key's release would still make of the field's text after the user's
// last edit (the typing rule and the cut), which after a text brought in with no key waits for
// the event loop's next turn; nothing when no edit of the user's is owed that: a text the program
// put in since is never reshaped. For work that reads the field in the same turn, such as a
// window's close.
void FinishTyping(QWidget* control);
// The same for every field of every window but `typingIn`, the field a key other than Enter goes
// on typing into, whether it reaches that field or first its window, as a real key does: its own
// release reshapes it (a key rolled over another, a digit held down, go on until then). The
// application runs it before each key, click and close reaches a window or a widget, so that
// every command reads each box as the program leaves it.
void FinishAllTyping(const QWidget* typingIn = nullptr);
// What leaving the field would make of `text`: its typing rule where it runs on leaving, then its
// exit rule (a figure rounded) or the cut; a control with no field behaviour, or whose exit is its
// own, keeps the text.
QString TextAsLeft(const QWidget* control, const QString& text);
// Tab and Shift+Tab.
bool IsTabKey(int key);
