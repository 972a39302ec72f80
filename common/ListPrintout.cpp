#include "common/ListPrintout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "common/Fonts.h"
#include "common/Formats.h"
#include "common/Printing.h"
#include "common/UiServices.h"

const char* const kPrintListQuestion = "Si vuole stampare il presente elenco?";

void ListPrintout(QWidget* owner, const QString& title, const QStringList& lines, bool landscape) {
  ListPrintoutOptions options;
  options.landscape = landscape;
  ListPrintout(owner, title, lines, options);
}

void ListPrintout(QWidget* owner, const QString& title, const QStringList& lines, const ListPrintoutOptions& options) {
  if (lines.isEmpty()) {
    const QString notice = QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
    if (options.informationNotice)
      ShowInformation(owner, notice);
    else
      ShowPlain(owner, notice);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  const int copies = AskPrintCopies(owner, options.question, printer);
  if (copies < 0) return;
  printer.setResolution(1200);
  if (options.landscape) printer.setPageOrientation(QPageLayout::Landscape);

  PrintJobs(owner, printer, copies, [&](QPainter& p) {
    const int dpi = printer.resolution();
    const int pageWidth = printer.width();
    const int pageHeight = printer.height();
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    QFont titleFont = Fonts::forPaper(Fonts::courierNew(14, true), 14, dpi);
    titleFont.setUnderline(true);
    p.setFont(titleFont);
    // Every step of the page is the line height of the title font, the list's lines included.
    const int h = QFontMetrics(titleFont, &printer).height();
    // Lines too long for the page are cut at its right margin; near the bottom margin the box
    // keeps one line's height, so the footer is never cut away.
    auto draw = [&](int x, int y, const QString& text) {
      p.drawText(QRect(x, y, pageWidth - 200 - x, qMax(pageHeight - 200 - y, h)),
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    };
    draw(200, h, title);
    p.setFont(Fonts::forPaper(Fonts::courierNew(10), 10, dpi));
    int y = 3 * h;
    for (const QString& line : lines) {
      if (y >= pageHeight - 3 * h) {
        printer.newPage();
        y = 2 * h;
      }
      draw(200, y, line);
      y += h;
    }
    QFont footer = Fonts::forPaper(Fonts::courierNew(12, true), 12, dpi);
    QStringList closing = options.closingLines;
    if (!options.closingLine.isEmpty()) closing << options.closingLine;
    if (!closing.isEmpty()) {
      // The closing lines where the footer would stand, two steps apart, the footer two steps
      // below the last: all on this page, or all on the next.
      const int block = 2 * h * int(closing.size()) + 2 * h;
      if (y + block > pageHeight - 200) {
        printer.newPage();
        y = h;  // the first closing line at 2h, where the lines of a new page start
      }
      p.setFont(footer);
      for (const QString& line : closing) {
        draw(200, y + h, line);
        y += 2 * h;
      }
    }
    footer.setUnderline(true);
    p.setFont(footer);
    const QDateTime now = Ui().now();
    draw(200, y + h,
         QStringLiteral("Stampa eseguita in data ") + Formats::dateText(now.date()) + QStringLiteral(" alle ore ") +
             Formats::timeText(now.time()));
  });
}
