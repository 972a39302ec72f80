#pragma once
// Driving an editor's card as a user does, and building records byte by byte, for the tests of
// every archive editor.
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPair>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWindow>
#include <functional>

#include "common/FieldTable.h"
#include "common/Forms.h"

// A record built byte by byte: each (offset, Windows-1252 text) as a length byte and the text.
inline QByteArray RecordBytes(int size, const QList<QPair<int, QByteArray>>& fields) {
  QByteArray r(size, '\0');
  for (const auto& [offset, text] : fields) {
    r[offset] = char(text.size());
    r.replace(offset + 1, text.size(), text);
  }
  return r;
}

// The text of a field, a drop-down list or a label.
inline QString TextOf(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return FieldText(w);
}
inline void SetTextOf(QWidget* w, const QString& text) {
  if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(text);
  else
    SetFieldText(w, text);
}

inline void ClickCommand(QWidget* window, const QString& name) {
  QTest::mouseClick(Control<QPushButton>(window, name), Qt::LeftButton);
}

// Clicks into an edit box past its text, where a plain click leaves the cursor at the end, and
// types `keys` there.
inline void ClickAndType(QWidget* box, const QString& keys) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
  QTest::keyClicks(box, keys);
}

// Types `keys` into the box as the keyboard does; a letter beyond ASCII ("ì") comes as the text
// of a key of its own, as an Italian keyboard gives it.
inline void TypeKeys(QWidget* box, const QString& keys) {
  for (const QChar c : keys) {
    if (c.unicode() < 128)
      QTest::keyClick(box, char(c.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Runs the command of the box's context menu known by its shortcut in whatever language (Paste,
// Cut, Undo), as the mouse does, and with `settle` lets what follows the edit run; `whileOpen`
// runs once the menu is up (a key let go there, say). False when the menu has no such command,
// or has it disabled.
inline bool ContextMenuCommand(QLineEdit* edit, QKeySequence::StandardKey command, bool settle = true,
                               const std::function<void(QMenu*)>& whileOpen = nullptr) {
  const QPoint at = edit->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
  QApplication::sendEvent(edit, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  const QString shortcut = u'\t' + QKeySequence(command).toString(QKeySequence::NativeText);
  QAction* action = nullptr;
  for (QAction* a : menu ? menu->actions() : QList<QAction*>())
    if (a->text().endsWith(shortcut) && a->isEnabled()) action = a;
  if (!action) {
    if (menu) menu->close();
    return false;
  }
  if (whileOpen) whileOpen(menu);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  if (settle) QCoreApplication::processEvents();
  return true;
}

// Pastes `text` into the box with the Paste of its context menu, as ContextMenuCommand runs it.
inline bool PasteFromContextMenu(QLineEdit* edit, const QString& text, bool settle = true,
                                 const std::function<void(QMenu*)>& whileOpen = nullptr) {
  QApplication::clipboard()->setText(text);
  return ContextMenuCommand(edit, QKeySequence::Paste, settle, whileOpen);
}

// Pastes `text` with the context menu as on a desktop, where the window stays active as the menu
// closes: only the paste's own turn is settled (QCoreApplication::sendPostedEvents), not the
// offscreen platform's deactivation that follows a menu and runs the exit rules. Keys sent
// straight to the box (not through its window, which turns the event loop) then find the box as
// the paste left it.
inline bool PasteAndStay(QLineEdit* edit, const QString& text) {
  if (!PasteFromContextMenu(edit, text, false)) return false;
  QCoreApplication::sendPostedEvents();
  return true;
}

// Drops `text` at the end of the box's text, as the mouse drops a text dragged from elsewhere,
// and with `settle` lets what follows the edit run.
inline void DropText(QLineEdit* edit, const QString& text, bool settle = true) {
  QMimeData mime;
  mime.setText(text);
  const QPoint at(edit->width() - 2, edit->height() / 2);
  // A drop reaches only the box that took the drag as it entered.
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &enter);
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &drop);
  if (settle) QCoreApplication::processEvents();
}

// A typing step of a scripted test, as the user does it at the end of a box's text: "type <box>
// <keys>" types the keys, "paste <box> <text>" pastes the text with Ctrl+V, "mousepaste <box>
// <text>" with the context menu, "drop <box> <text>" drops it; "typeover", "pasteover" and
// "mousepasteover" do the same over the box's whole text, selected; "back <box> <n>" presses
// Backspace n times, "down <box> <n>" presses the down arrow n times (in a drop-down list, the
// next entries). A text brought in with the mouse lets what follows the edit run only with
// `settle`: without it, the next step comes in the same turn of the event loop. False for any
// other step.
inline bool TypingStep(QWidget* window, const QString& step, bool settle = true) {
  // The keys or text are the rest of the step, blanks included.
  QStringList words = step.split(u' ');
  static const QStringList kinds{"type",           "typeover", "paste", "pasteover", "mousepaste",
                                 "mousepasteover", "drop",     "back",  "down"};
  if (words.size() < 3 || !kinds.contains(words[0])) return false;
  words[2] = step.section(u' ', 2);
  QWidget* box = Control(window, words[1]);
  box->setFocus();
  // A figure's key filter lets no End through: the caret is put there as a click would.
  auto* combo = qobject_cast<QComboBox*>(box);
  auto* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(box);
  if (edit) {
    edit->end(false);
    if (words[0].endsWith(QLatin1String("over"))) edit->selectAll();
  }
  if (words[0].startsWith(QLatin1String("mouse"))) {
    if (!edit || !PasteFromContextMenu(edit, words[2], settle)) return false;
  } else if (words[0] == QLatin1String("drop")) {
    if (!edit) return false;
    DropText(edit, words[2], settle);
  } else if (words[0].startsWith(QLatin1String("type"))) {
    TypeKeys(box, words[2]);
  } else if (words[0].startsWith(QLatin1String("paste"))) {
    QApplication::clipboard()->setText(words[2]);
    QTest::keySequence(box, QKeySequence::Paste);
  } else {
    for (int i = words[2].toInt(); i > 0; --i) QTest::keyClick(box, words[0] == "back" ? Qt::Key_Backspace : Qt::Key_Down);
  }
  return true;
}

// A click into a box, into its text where it is a drop-down list.
inline void ClickInto(QWidget* box) {
  auto* combo = qobject_cast<QComboBox*>(box);
  QTest::mouseClick(combo ? combo->lineEdit() : box, Qt::LeftButton);
}

// Presses or lets go a key in the focused box: straight to the box, as most tests send keys, or
// `throughWindow` as the window system delivers a real key, to the box's window, which hands it
// on to its focus.
inline void SendKey(QWidget* box, bool throughWindow, QTest::KeyAction action, char key) {
  if (throughWindow)
    QTest::keyEvent(action, box->window()->windowHandle(), key);
  else
    QTest::keyEvent(action, box, key);
}

// Presses and lets go keys in the focused box, one after the other, as the user types them:
// each character is its own key, "⌫" is Backspace, "⌦" Delete, "←" and "→" the arrows. Straight
// to the box, or `throughWindow` to its window, as SendKey sends them.
inline void PressKeys(QWidget* box, const QString& keys, bool throughWindow = false) {
  for (const QChar c : keys) {
    const Qt::Key named = c == u'⌫'   ? Qt::Key_Backspace
                          : c == u'⌦' ? Qt::Key_Delete
                          : c == u'←' ? Qt::Key_Left
                          : c == u'→' ? Qt::Key_Right
                                      : Qt::Key_unknown;
    if (named == Qt::Key_unknown)
      SendKey(box, throughWindow, QTest::Click, char(c.unicode()));
    else if (throughWindow)
      QTest::keyClick(box->window()->windowHandle(), named);
    else
      QTest::keyClick(box, named);
  }
}

// Where an edit of a figure starts: the caret at the end of the box, the figure selected by a
// click, or (any other value) the caret at that position.
inline constexpr int kCaretAtEnd = -1;
inline constexpr int kFigureClicked = -2;

// Edits a figure as the user does: the box holds `loaded` as the program put it there, the
// caret or selection goes where `caret` says, `pasted` (if any) is pasted with PasteAndStay and
// must be refused, then `keys` are typed with PressKeys. False, with the test failed, when the
// click does not select the figure or the paste is not refused.
[[nodiscard]] inline bool EditFigure(QLineEdit* box, const QString& loaded, int caret, const QString& pasted,
                                     const QString& keys, bool throughWindow) {
  box->setText(loaded);
  if (caret == kFigureClicked) {
    QTest::mouseClick(box, Qt::LeftButton);
    if (!QTest::qCompare(box->selectedText(), loaded, "selected", "loaded", __FILE__, __LINE__)) return false;
  } else {
    box->setFocus();
    box->setCursorPosition(caret == kCaretAtEnd ? int(loaded.size()) : caret);
  }
  if (!pasted.isEmpty()) {
    if (!QTest::qVerify(PasteAndStay(box, pasted), "PasteAndStay", "", __FILE__, __LINE__)) return false;
    if (!QTest::qCompare(box->text(), loaded, "after the paste", "loaded", __FILE__, __LINE__)) return false;
  }
  PressKeys(box, keys, throughWindow);
  return true;
}

// How the focus moves on while a key is still down.
enum class MoveOn { Tab, Return, Click };
Q_DECLARE_METATYPE(MoveOn)

// Presses `key` in `box` and lets it go only once Tab, Return or a click into `clicked` has moved
// the focus on, as a fast typist rolls the keys: every release reaches the box the focus went
// to, which is returned.
inline QWidget* ReleaseElsewhere(QWidget* box, char key, MoveOn move, QWidget* clicked = nullptr) {
  QTest::keyPress(box, key);
  const Qt::Key moveKey = move == MoveOn::Tab ? Qt::Key_Tab : Qt::Key_Return;
  if (move == MoveOn::Click)
    ClickInto(clicked);
  else
    QTest::keyPress(box, moveKey);
  QWidget* focus = QApplication::focusWidget();
  QWidget* at = focus ? focus : box->window();
  QTest::keyRelease(at, key);
  if (move != MoveOn::Click) QTest::keyRelease(at, moveKey);
  return focus;
}

// The steps that bring a box from `from` to `to` at the end of its text: Backspace back to what
// the two share, then the rest of `to` typed.
inline QStringList RetypingSteps(const QString& box, const QString& from, const QString& to) {
  qsizetype shared = 0;
  while (shared < from.size() && shared < to.size() && from[shared] == to[shared]) ++shared;
  QStringList steps;
  if (from.size() > shared) steps << QStringLiteral("back %1 %2").arg(box).arg(from.size() - shared);
  if (to.size() > shared) steps << QStringLiteral("type %1 %2").arg(box, to.mid(shared));
  return steps;
}

// Moves the mouse over a point of `target` that no child covers; false when there is none.
inline bool MoveOverUncoveredPoint(QWidget* target) {
  QPoint at(1, 1);
  for (int y = 1; y < target->height() && target->childAt(at); y += 2)
    for (int x = 1; x < target->width() && target->childAt(at); x += 7) at = QPoint(x, y);
  if (target->childAt(at)) return false;
  QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  return true;
}

// The messages every archive editor shows, as the user reads them.
inline const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.");
inline const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString kInserted = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
inline const QString kChanged =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kNoSurname = QString::fromUtf8(
    "Attenzione: per salvare la scheda è necessario indicare il cognome del responsabile dell'impianto.");
