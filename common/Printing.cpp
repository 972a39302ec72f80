/*
 * Runs the printing dialogue and sends the jobs. AskPrintCopies asks the question, then AskCopies,
 * then shows the print dialog. PrintJobs then opens one painter per copy and has drawPage draw
 * each copy afresh. PaperPixels turns screen-sized lengths into printer pixels.
 */
#include "common/Printing.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

#include "common/TextRoutines.h"
#include "common/UiServices.h"

const char* const kInvalidCopiesText = "Attenzione: il numero di copie indicato non è valido.";
const char* const kPrintFailureText = "Attenzione: non è stato possibile avviare la stampa.";

int AskCopies(QWidget* owner) {
  QString value = QStringLiteral("1");
  if (!Ui().inputText(owner, QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), value)) return -1;
  const QString trimmed = TrimText(value);
  // No error here: a blank answer, or one with a non-digit, quietly prints one copy.
  if (trimmed.isEmpty() || !IsAllDigits(value)) return 1;
  bool ok = false;
  const int n = trimmed.toInt(&ok);
  // Only an all-digit figure too large for an int reaches this point.
  if (!ok) {
    ShowError(owner, QString::fromUtf8(kInvalidCopiesText));
    return -1;
  }
  return n;
}

int AskPrintCopies(QWidget* owner, const QString& question, QPrinter& printer) {
  if (!AskQuestion(owner, question)) return -1;
  const int asked = AskCopies(owner);
  if (asked < 0) return -1;
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setCopyCount(asked);
  if (!Ui().choosePrinter(owner, printer)) return -1;
  // The dialog cannot show nought copies; nought typed still prints none.
  return asked == 0 ? 0 : printer.copyCount();
}

namespace {
QString copyFileName(const QString& base, int k) {
  // Copy 1 keeps the chosen name. With base "out.pdf", copy 3 goes to "out (3).pdf"; "out" gives
  // "out (3)".
  if (k == 1 || base.isEmpty()) return base;
  const QFileInfo info(base);
  const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
  return base.left(base.size() - suffix.size()) + QStringLiteral(" (%1)").arg(k) + suffix;
}
}  // namespace

bool PrintJobs(QWidget* owner, QPrinter& printer, int copies, const std::function<void(QPainter&)>& drawPage) {
  const QString base = printer.outputFileName();
  for (int k = 1; k <= copies; ++k) {
    // Each job carries one copy, and the loop makes up the count, so the printer's own count is
    // set back to 1.
    printer.setCopyCount(1);
    if (!base.isEmpty()) printer.setOutputFileName(copyFileName(base, k));
    QPainter painter;
    if (!painter.begin(&printer)) {
      ShowError(owner, QString::fromUtf8(kPrintFailureText));
      return false;
    }
    drawPage(painter);
    // A job the printer did not take is no copy: no further copy is sent.
    if (!painter.end()) {
      ShowError(owner, QString::fromUtf8(kPrintFailureText));
      return false;
    }
  }
  return true;
}

// For example, 96 units at 600 dpi give 600 pixels.
int PaperPixels(double units, const QPrinter& printer) { return qRound(units * printer.resolution() / 96.0); }
