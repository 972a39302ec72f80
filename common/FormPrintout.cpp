#include "common/FormPrintout.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "common/FieldTable.h"
#include "common/Fonts.h"
#include "common/Forms.h"
#include "common/Printing.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

namespace {
// The family a form names, as the program has it.
QString familyOf(const char* family) {
  const QString name = QString::fromLatin1(family);
  if (name == QLatin1String("Tahoma")) return Fonts::tahoma(9).family();
  if (name == QLatin1String("Verdana")) return Fonts::verdana(9).family();
  if (name == QLatin1String("Arial")) return Fonts::arial(9).family();
  if (name == QLatin1String("Courier New")) return Fonts::courierNew(9).family();
  throw std::logic_error("no font " + name.toStdString());
}

// A pattern's pieces: fixed texts at even places, control names at odd ones.
QStringList patternPieces(const char* pattern) {
  QStringList pieces{QString()};
  const QString p = QString::fromUtf8(pattern);
  for (QChar c : p) {
    if (c == u'{' || c == u'}') {
      if ((c == u'{') != (pieces.size() % 2 == 1)) throw std::logic_error("unbalanced braces in " + p.toStdString());
      pieces.append(QString());
    } else {
      pieces.last() += c;
    }
  }
  if (pieces.size() % 2 == 0) throw std::logic_error("unclosed brace in " + p.toStdString());
  return pieces;
}

// What a control shows as a value: the trimmed text of an edit box, a drop-down list or a label.
QString controlText(const QWidget* source, const QString& name) {
  const QWidget* c = Control(source, name);
  if (auto* label = qobject_cast<const QLabel*>(c)) return TrimText(label->text());
  return TrimText(FieldText(c));
}

QString patternText(const FormSource& source, const char* pattern) {
  const QStringList pieces = patternPieces(pattern);
  QString out;
  for (qsizetype i = 0; i < pieces.size(); ++i) out += i % 2 ? source.text(pieces[i]) : pieces[i];
  return out;
}

// The largest rectangle of the picture's proportions inside `box`, centred in it.
QRectF fittedRect(const QRectF& box, const QSize& picture) {
  if (picture.isEmpty()) return box;
  const QSizeF size = QSizeF(picture).scaled(box.size(), Qt::KeepAspectRatio);
  QRectF r(QPointF(), size);
  r.moveCenter(box.center());
  return r;
}

QColor fillOf(const FormElement& e) { return e.fill ? QColor::fromRgba(e.fill) : QColor(Qt::black); }

// A check square is 3 × 3; its mark stands 0.5 to the right of the square's left edge.
constexpr double kSquare = 3;
constexpr double kMarkOffset = 0.5;
constexpr FormFont kMarkFont{"Tahoma", 9, false};

// A word text too long for its room is drawn down to this fraction of its size, no smaller; a
// figure goes on shrinking until it fits.
constexpr double kSmallestScale = 0.6;
// Each step of the shrinking, as a fraction of the size.
constexpr double kScaleStep = 0.005;
// How far, in u, the ink keeps from the edges of its room, which are often outlines whose 0.2 mm
// stroke reaches into it, or the next text.
constexpr double kClearance = 0.3;

// A device of `dpi` dots per inch, to measure texts as the printer draws them.
QImage measuringDevice(int dpi) {
  QImage device(1, 1, QImage::Format_Mono);
  device.setDotsPerMeterX(qRound(dpi / 0.0254));
  device.setDotsPerMeterY(qRound(dpi / 0.0254));
  return device;
}

// The width a text may take in its room, from its anchor: to the right of a left-anchored text,
// to the left of a right-aligned one, and alike on both sides of a centred one; `clear` short of
// the room's edges.
double roomWidth(const FormDrawItem& item, double clear) {
  const double left = item.roomLeft + clear, right = item.roomRight - clear;
  if (item.centred) {
    const double centre = item.rect.center().x();
    return 2 * std::min(centre - left, right - centre);
  }
  if (item.right) return item.rect.right() - left;
  return right - item.rect.left();
}

void fitToRoom(FormDrawItem& item, const QPaintDevice& device, double u) {
  const auto metrics = [&] { return QFontMetricsF(FormItemFont(item), &device); };
  const auto advance = [&] { return metrics().horizontalAdvance(item.text); };
  const double room = roomWidth(item, kClearance * u), whole = advance();
  if (whole <= room) return;
  const double ascent = metrics().ascent();
  // Widths follow the size closely, not exactly: from the proportional size a step smaller at a
  // time until it fits. Words stop at the smallest size and are cut; a figure, which a cut would
  // make another number, shrinks on as far as its room needs.
  const double least = item.fit == FormFit::Words ? kSmallestScale : kScaleStep;
  item.scale = std::max(least, room / whole);
  while (item.scale > least && advance() > room) item.scale = std::max(least, item.scale - kScaleStep);
  if (item.fit == FormFit::Words && advance() > room)
    item.text = metrics().elidedText(item.text, Qt::ElideRight, room);
  // The text hangs from its rectangle's top: lowered by what its ascent lost, it stands on the
  // line its neighbours at their own size stand on.
  item.rect.setTop(item.rect.top() + ascent - metrics().ascent());
}
}  // namespace

FormSource ControlSource(const QWidget* window) {
  return {[window](const QString& name) { return controlText(window, name); },
          [window](const QString& name) { return Control<QCheckBox>(window, name)->isChecked(); }};
}

std::vector<FormDrawItem> FormDisplayList(const QWidget* source, FormPage page, const QSizeF& pageSize, int dpi) {
  return FormDisplayList(ControlSource(source), page, pageSize, dpi);
}

std::vector<FormDrawItem> FormDisplayList(const FormSource& source, FormPage page, const QSizeF& pageSize, int dpi) {
  const double u = FormUnit(pageSize.width());
  const QImage device = measuringDevice(dpi > 0 ? dpi : qRound(pageSize.width() * 25.4 / 210));
  auto rect = [u](double l, double t, double r, double b) {
    return QRectF(QPointF(l * u, t * u), QPointF(r * u, b * u));
  };
  // A text's rectangle runs from its anchor to the printable area's right and bottom edges.
  auto text = [&](double x, double y, const QString& s, const FormFont& f, QColor fill) {
    const QRectF toEdges(QPointF(x * u, y * u), QPointF(pageSize.width(), pageSize.height()));
    FormDrawItem item{FormDrawItem::Text, toEdges, s, familyOf(f.family), f.size, f.bold, false, fill};
    item.italic = f.italic;
    return item;
  };
  std::vector<FormDrawItem> items;
  // A text element's item, its text made to keep to its room.
  auto fitted = [&](const FormElement& e, FormDrawItem item) {
    if (e.fit != FormFit::Whole) {
      item.fit = e.fit;
      item.roomLeft = e.roomLeft * u;
      item.roomRight = e.roomRight * u;
      fitToRoom(item, device, u);
    }
    items.push_back(item);
  };
  for (const FormElement& e : page) {
    if (e.onlyWith && source.text(QString::fromLatin1(e.onlyWith)).isEmpty()) continue;
    switch (e.kind) {
      case FormKind::Outline:
        items.push_back({FormDrawItem::Outline, rect(e.x, e.y, e.x2, e.y2)});
        break;
      case FormKind::Filled:
        items.push_back({FormDrawItem::Filled, rect(e.x, e.y, e.x2, e.y2), {}, {}, 0, false, false, fillOf(e)});
        break;
      case FormKind::Check:
        items.push_back({FormDrawItem::Outline, rect(e.x, e.y, e.x + kSquare, e.y + kSquare)});
        if (source.ticked(QString::fromLatin1(e.source)))
          items.push_back(text(e.x + kMarkOffset, e.y, QStringLiteral("X"), kMarkFont, Qt::black));
        break;
      case FormKind::Picture:
        items.push_back({FormDrawItem::Picture, rect(e.x, e.y, e.x2, e.y2), QString::fromUtf8(e.source)});
        break;
      case FormKind::Text:
        fitted(e, text(e.x, e.y, patternText(source, e.source), e.font, fillOf(e)));
        break;
      case FormKind::Centred:
      case FormKind::Right: {
        FormDrawItem item = text(e.x, e.y, patternText(source, e.source), e.font, fillOf(e));
        item.rect.setRight(e.x2 * u);
        item.centred = e.kind == FormKind::Centred;
        item.right = e.kind == FormKind::Right;
        fitted(e, item);
        break;
      }
      case FormKind::Fitted: {
        const QImage picture = source.picture(QString::fromLatin1(e.source));
        FormDrawItem item{FormDrawItem::Picture, fittedRect(rect(e.x, e.y, e.x2, e.y2), picture.size())};
        item.image = picture;
        items.push_back(item);
        break;
      }
    }
  }
  return items;
}

QFont FormItemFont(const FormDrawItem& item) {
  QFont font(item.family);
  // In points, so that the fraction of size × dpi / 96 device pixels is kept (9 gives 112.5 at
  // 1200 dpi); a pixel size would be whole.
  font.setPointSizeF(item.size * item.scale * 72.0 / 96.0);
  font.setBold(item.bold);
  font.setItalic(item.italic);
  return font;
}

void PaintFormItems(QPainter& painter, const std::vector<FormDrawItem>& items, int dpi) {
  // A one-dot pen would vanish at 1200 dpi: 0.2 mm, solid black.
  const QPen stroke(Qt::black, 0.2 / 25.4 * dpi, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  for (const FormDrawItem& item : items) {
    switch (item.kind) {
      case FormDrawItem::Outline:
        painter.setPen(stroke);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.rect);
        break;
      case FormDrawItem::Filled:
        painter.fillRect(item.rect, item.fill);
        break;
      case FormDrawItem::Picture:
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(item.rect, item.image.isNull() ? QImage(item.text) : item.image);
        break;
      case FormDrawItem::Text:
        painter.setPen(item.fill);
        painter.setFont(FormItemFont(item));
        // Never wrapped: a left-anchored text is clipped only at the printable area's edges, a
        // centred or right-aligned one prints whole, past its bounds if it must.
        painter.drawText(item.rect,
                         Qt::AlignTop | Qt::TextSingleLine |
                             (item.centred ? Qt::AlignHCenter | Qt::TextDontClip
                              : item.right ? Qt::AlignRight | Qt::TextDontClip
                                           : Qt::AlignLeft),
                         item.text);
        break;
    }
  }
}

QStringList FormTextSources(FormPage page) {
  QStringList names;
  for (const FormElement& e : page)
    if (e.kind == FormKind::Text || e.kind == FormKind::Centred || e.kind == FormKind::Right) {
      const QStringList pieces = patternPieces(e.source);
      for (qsizetype i = 1; i < pieces.size(); i += 2) names << pieces[i];
    }
  return names;
}

QStringList FormCheckBoxes(FormPage page) {
  QStringList names;
  for (const FormElement& e : page)
    if (e.kind == FormKind::Check) names << QString::fromLatin1(e.source);
  return names;
}

bool PrintForm(QWidget* window, const QWidget* source, FormPage page, const QString& copiesText) {
  return PrintForm(window, ControlSource(source), page, copiesText);
}

bool PrintForm(QWidget* window, const FormSource& source, FormPage page, const QString& copiesText,
               const QString& jobName) {
  QString copies = TrimText(copiesText);
  if (copies.isEmpty() || !IsAllDigits(copies)) copies = QStringLiteral("1");
  const std::optional<int> count = DecimalNumber(copies);
  if (!count) {
    ShowError(window, QString::fromUtf8(kInvalidCopiesText));
    return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(jobName);
  if (!Ui().choosePrinter(window, printer)) return false;
  try {
    printer.setResolution(1200);
    printer.setPageOrientation(QPageLayout::Portrait);
    // The copies field decides, whatever count the dialog holds; each job is one copy.
    PrintJobs(window, printer, *count, [&](QPainter& painter) {
      const int dpi = printer.resolution();
      PaintFormItems(painter, FormDisplayList(source, page, QSizeF(printer.width(), printer.height()), dpi), dpi);
    });
  } catch (...) {
    window->close();
    throw;
  }
  window->close();
  return true;
}
