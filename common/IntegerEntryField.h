#pragma once
// A field that takes a small whole number (at most five digits): the copies of a print window,
// the start number of a numbering dialog. Digits only are typed (Tab and Escape still reach the
// window); a click that enters the field selects its number, so the first digit replaces it; Enter
// moves the focus to the window's action button without pressing it; a text pasted or dropped
// that holds no number is refused, the field left as it was, caret and selection included, while
// erasing always stands; leaving the field turns what it holds into a plain whole number, or "1"
// when it holds none.
#include <QString>

class QLineEdit;
class QWidget;

// Hangs the rules on `field`, with its glow named `glowName` and `action` as the button that
// Enter moves to.
void AttachIntegerEntry(QLineEdit* field, const QString& glowName, QWidget* action);

// What leaving the field makes of its text: empty (after trimming) gives "1"; digits with at
// most one decimal comma give the number rounded half up, without leading zeros (",4" gives "0",
// "1,5" gives "2"); anything else, a sign included, gives "1".
QString IntegerEntryExitText(const QString& text);
// Whether the field reads a number in the text: digits with at most one decimal comma, at least
// one digit, or a blank text.
bool IntegerEntryReads(const QString& text);
