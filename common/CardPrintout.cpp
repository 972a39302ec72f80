/*
 * Turns an editor card into label and value rows described by CardRow tables, and prints them on a
 * sheet. CardRowTexts reads the named controls of the card. CardPrintout asks whether to print and
 * how many copies, then draws the title, each row and a footer with the current date and time for
 * every copy.
 */
#include "common/CardPrintout.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPrinter>

#include "common/FieldTable.h"
#include "common/Fonts.h"
#include "common/Formats.h"
#include "common/Forms.h"
#include "common/Printing.h"
#include "common/RecordLayout.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

namespace {
bool ticked(const QWidget* card, const CardPart& p) {
  return Control<QCheckBox>(card, QString::fromLatin1(p.control))->isChecked();
}

// An edit box, a drop-down list or a label that shows a value (the year of a yearly card).
QString controlText(const QWidget* card, const char* control) {
  const QWidget* c = Control(card, QString::fromLatin1(control));
  if (auto* label = qobject_cast<const QLabel*>(c)) return TrimText(label->text());
  return TrimText(FieldText(c));
}

// A part without a control is a fixed literal. With whenClear, its check box picks the literal
// when ticked and whenClear otherwise; any other part gives its control's trimmed text.
QString partText(const QWidget* card, const CardPart& p) {
  if (!p.control) return QString::fromUtf8(p.literal);
  if (p.whenClear) return QString::fromUtf8(ticked(card, p) ? p.literal : p.whenClear);
  return controlText(card, p.control);
}
}  // namespace

QList<QPair<QString, QString>> CardRowTexts(const QWidget* card, const std::vector<CardRow>& rows) {
  QList<QPair<QString, QString>> out;
  for (const CardRow& row : rows) {
    QString value;
    switch (row.kind) {
      case CardValue::Joined:
        // The parts' texts are joined in order with no separator.
        for (const CardPart& p : row.parts) value += partText(card, p);
        break;
      case CardValue::LastTicked:
        // Each ticked part overwrites the value, so the last ticked one wins. Its text comes from
        // the textOf control or from the literal; nothing ticked leaves the value empty.
        for (const CardPart& p : row.parts)
          if (ticked(card, p)) value = p.textOf ? controlText(card, p.textOf) : QString::fromUtf8(p.literal);
        break;
      case CardValue::YesNo:
        // Only the first part's box is read.
        value = ticked(card, row.parts.front()) ? SiText() : NoText();
        break;
    }
    out.append({QString::fromUtf8(row.label), value});
  }
  return out;
}

void CardPrintout(QWidget* card, const QString& title, const std::vector<CardRow>& rows) {
  QPrinter printer(QPrinter::HighResolution);
  const int copies = AskPrintCopies(card, QStringLiteral("Si vuole stampare la presente scheda?"), printer);
  // A negative count means the user declined to print.
  if (copies < 0) return;
  // The resolution is fixed after the dialog; every font is then scaled to the printer's dpi
  // through Fonts::forPaper.
  printer.setResolution(1200);

  PrintJobs(card, printer, copies, [&](QPainter& p) {
    const int dpi = printer.resolution();
    const QRect page(0, 0, printer.width(), printer.height());
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    QFont titleFont = Fonts::forPaper(Fonts::courierNew(14, true), 14, dpi);
    titleFont.setUnderline(true);
    p.setFont(titleFont);
    // Line heights of the title font, the unit of the whole layout.
    const int hX = QFontMetrics(titleFont, &printer).height();
    const int hY = hX;
    auto draw = [&](int x, int y, const QString& text, bool wrap) {
      // Text is clipped to a box reaching hX short of the right edge and 200 units short of the
      // bottom; rows and the footer stay on one line.
      const QRect box(x, y, page.width() - hX - x, page.height() - 200 - y);
      p.drawText(box, Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine), text);
    };
    int y = hY;
    draw(hX, y, title, true);
    y += 2 * hY;
    const QFont label = Fonts::forPaper(Fonts::courierNew(12), 12, dpi);
    QFont value = label;
    value.setBold(true);
    for (const auto& [l, v] : CardRowTexts(card, rows)) {
      p.setFont(label);
      draw(hX, y, l, false);
      p.setFont(value);
      draw(15 * hX, y, v, false);
      // Each row advances two title-font line heights, with its label at hX and its value at 15 ×
      // hX.
      y += 2 * hY;
    }
    QFont footer = value;
    footer.setUnderline(true);
    p.setFont(footer);
    const QDateTime now = Ui().now();
    draw(hX, y,
         QStringLiteral("Stampa eseguita in data ") + Formats::dateText(now.date()) + QStringLiteral(" alle ore ") +
             Formats::timeText(now.time()),
         false);
  });
}
