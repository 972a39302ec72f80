#pragma once
// The printout of a list window: the title on the first page, the lines in a fixed-pitch font
// with page breaks, and a footer with the date and time of printing. Asks first, takes the
// copies from a prompt and the print dialog, and sends one job per copy.
#include <QStringList>

class QWidget;

// The question asked before printing a list, unless the list gives its own.
extern const char* const kPrintListQuestion;

void ListPrintout(QWidget* owner, const QString& title, const QStringList& lines, bool landscape = false);

// What a list's printout may do otherwise: its own question, the empty-list notice as an
// information notice, and a closing line (a total) in 12-point bold where the footer would stand,
// the footer two line steps below it; the two go to a new page together when the page has no
// room for both. A block of closing lines (several totals) stands the same way, two line steps
// apart, and moves to a new page whole with the footer.
struct ListPrintoutOptions {
  QString question = QString::fromUtf8(kPrintListQuestion);
  bool informationNotice = false;
  bool landscape = false;
  QString closingLine;
  QStringList closingLines;  // before closingLine, when both are given
};
void ListPrintout(QWidget* owner, const QString& title, const QStringList& lines, const ListPrintoutOptions& options);
