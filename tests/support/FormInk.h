#pragma once
// Where the texts of a form's display list put their ink, measured apart from the interpreter:
// a text's advance in its own font at the print resolution, from its anchor (its left edge, its
// right edge or its centre), over the height of its glyphs; and which ink crosses what; and the
// list painted, to find where its ink stands.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "common/FormPrintout.h"

// A device of `dpi` dots per inch to measure texts on.
inline QImage InkDevice(int dpi) {
  QImage device(1, 1, QImage::Format_Mono);
  device.setDotsPerMeterX(qRound(dpi / 0.0254));
  device.setDotsPerMeterY(qRound(dpi / 0.0254));
  return device;
}

// The printable area of an A4 sheet in portrait at `dpi`, in device pixels, as the print has it.
inline QSizeF PrintableA4(int dpi) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setResolution(dpi);
  return QSizeF(printer.width(), printer.height());
}

// The ink of a text item, in device pixels.
inline QRectF TextInk(const FormDrawItem& item, const QPaintDevice& device) {
  const QFontMetricsF metrics(FormItemFont(item), &device);
  const double advance = metrics.horizontalAdvance(item.text);
  const double left = item.centred ? item.rect.center().x() - advance / 2
                      : item.right ? item.rect.right() - advance
                                   : item.rect.left();
  // The text hangs from its rectangle's top: its baseline lies one ascent below.
  const QRectF glyphs = metrics.tightBoundingRect(item.text);
  return {left, item.rect.top() + metrics.ascent() + glyphs.top(), advance, glyphs.height()};
}

// What is wrong with the texts of a page of `pageWidth` device pixels at `dpi`, one line each, in
// u: a text whose ink leaves its room, crosses another text's ink, or crosses a fill, a picture or
// the 0.2 mm stroke of an outline that it does not lie inside.
inline QStringList InkCrossings(const std::vector<FormDrawItem>& items, double pageWidth, int dpi) {
  const QImage device = InkDevice(dpi);
  const double u = FormUnit(pageWidth), slack = 0.02 * u, halfStroke = 0.1 / 25.4 * dpi;
  const auto inU = [u](const QRectF& r) {
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(r.left() / u, 0, 'f', 2)
        .arg(r.top() / u, 0, 'f', 2)
        .arg(r.right() / u, 0, 'f', 2)
        .arg(r.bottom() / u, 0, 'f', 2);
  };
  struct Ink {
    const FormDrawItem* item;
    QRectF rect;  // drawn in by the slack, so that touching is not crossing
  };
  std::vector<Ink> inks;
  for (const FormDrawItem& item : items)
    if (item.kind == FormDrawItem::Text && !item.text.isEmpty())
      inks.push_back({&item, TextInk(item, device).adjusted(slack, slack, -slack, -slack)});
  QStringList wrong;
  for (std::size_t i = 0; i < inks.size(); ++i) {
    const Ink& a = inks[i];
    const QString what = QStringLiteral("\"%1\" %2").arg(a.item->text, inU(a.rect));
    if (a.item->roomRight > a.item->roomLeft &&
        (a.rect.left() < a.item->roomLeft || a.rect.right() > a.item->roomRight))
      wrong << what + QStringLiteral(" leaves its room %1 to %2").arg(a.item->roomLeft / u).arg(a.item->roomRight / u);
    for (std::size_t k = i + 1; k < inks.size(); ++k)
      if (a.rect.intersects(inks[k].rect)) wrong << what + QStringLiteral(" crosses \"%1\"").arg(inks[k].item->text);
    for (const FormDrawItem& box : items) {
      if (box.kind == FormDrawItem::Text) continue;
      // An outline's stroke lies across its edges.
      const double stroke = box.kind == FormDrawItem::Outline ? halfStroke : 0;
      const QRectF inside = box.rect.adjusted(stroke, stroke, -stroke, -stroke);
      const QRectF outside = box.rect.adjusted(-stroke, -stroke, stroke, stroke);
      if (!inside.contains(a.rect) && outside.intersects(a.rect))
        wrong << what + QStringLiteral(" crosses the box %1").arg(inU(box.rect));
    }
  }
  return wrong;
}

// The digit that prints widest in any of `fonts`, so that a field of digits at its capacity
// takes the most room a figure of its length can.
inline QChar WidestDigit(std::initializer_list<QFont> fonts, int dpi = 1200) {
  const QImage device = InkDevice(dpi);
  // Digits are often all as wide: "8" then.
  QChar widest = u'8';
  double most = 0;
  for (QFont font : fonts) {
    font.setPointSizeF(72);
    const QFontMetricsF metrics(font, &device);
    for (const QChar d : QStringLiteral("8012345679"))
      if (metrics.horizontalAdvance(d) > most) {
        most = metrics.horizontalAdvance(d);
        widest = d;
      }
  }
  return widest;
}

// What is wrong with the texts of a card filled to capacity, words in "W" and digits in `digit`,
// one line each: a value with no room of its own, a size larger than the table's, a word text
// below 60 % of it, a cut figure.
inline QStringList CapacityFaults(const std::vector<FormDrawItem>& items, QChar digit = u'8') {
  QStringList wrong;
  for (const FormDrawItem& item : items) {
    if (item.kind != FormDrawItem::Text) continue;
    const bool value = item.text.contains(QLatin1String("WW")) || item.text.contains(QString(2, digit));
    if (value && item.roomRight <= item.roomLeft) wrong << QStringLiteral("\"%1\" has no room").arg(item.text);
    const double least = item.fit == FormFit::Figures ? 0 : 0.6;
    if (item.scale < least || item.scale <= 0 || item.scale > 1)
      wrong << QStringLiteral("\"%1\" at %2").arg(item.text).arg(item.scale);
    if (item.fit == FormFit::Figures && item.text.endsWith(u'\u2026'))
      wrong << QStringLiteral("\"%1\" is a cut figure").arg(item.text);
  }
  return wrong;
}

// The display list painted at `dpi`, black on white: the part `part` of the page (device pixels).
inline QImage PaintedPart(const std::vector<FormDrawItem>& items, const QRect& part, int dpi) {
  QImage picture(part.size(), QImage::Format_Grayscale8);
  picture.setDotsPerMeterX(qRound(dpi / 0.0254));
  picture.setDotsPerMeterY(qRound(dpi / 0.0254));
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.translate(-part.topLeft());
  PaintFormItems(painter, items, dpi);
  painter.end();
  return picture;
}

// The lowest row of dark ink between x `left` and `right` of a picture; -1 when there is none.
inline int LowestInk(const QImage& picture, int left, int right) {
  for (int y = picture.height() - 1; y >= 0; --y)
    for (int x = std::max(0, left); x <= std::min(right, picture.width() - 1); ++x)
      if (qGray(picture.pixel(x, y)) < 128) return y;
  return -1;
}
