#pragma once
// The printout of a list window: the title on the first page, the lines in a fixed-pitch font
// with page breaks, and a footer with the date and time of printing. Asks first, takes the
// copies from a prompt and the print dialog, and sends one job per copy.
#include <QStringList>

class QWidget;

// The question asked before printing; a list asks whether to print "il presente elenco".
extern const char* const kPrintListQuestion;

void ListPrintout(QWidget* owner, const QString& title, const QStringList& lines, bool landscape = false,
                  const QString& question = QString::fromUtf8(kPrintListQuestion));
