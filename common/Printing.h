#pragma once
// Print jobs. Printing n copies sends n separate jobs of one copy each; when the printer writes
// a file, copy k > 1 goes to the same name with " (k)" before the extension.
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

// The copies prompt: "Numero copie da stampare", "Copie:" starting at "1". A value that is empty
// or holds anything but digits counts as 1; one too large for an integer shows an error.
// Returns the copies, or -1 when the user cancelled or the value was refused.
int AskCopies(QWidget* owner);

// What comes before every printout: the question (only Sì goes on), the copies prompt, then the
// print dialog on an A4 printer that starts from the copies typed. Returns the copies the dialog
// was left at (none when none was typed), or -1 when the user stopped.
int AskPrintCopies(QWidget* owner, const QString& question, QPrinter& printer);

extern const char* const kInvalidCopiesText;
// What a job that could not be started or finished shows.
extern const char* const kPrintFailureText;

// Sends `copies` jobs, each drawn afresh by `drawPage` on a painter over the printer. Returns false
// (after telling the user) when a job could not be started or finished; the copies sent before
// it stay, and no further copy is sent.
bool PrintJobs(QWidget* owner, QPrinter& printer, int copies, const std::function<void(QPainter&)>& drawPage);

// The device pixels of a length given in 1/96 inch, at the printer's resolution.
int PaperPixels(double units, const QPrinter& printer);
