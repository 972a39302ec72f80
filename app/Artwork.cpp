#include "app/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "app/Maker.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"

namespace {
const QColor kTitleBlue(0x1F, 0x3A, 0x7A);
const QColor kFlame(0xD2, 0x4A, 0x12);

// The fill is needed because a QPixmap made from a size has undefined contents; the corners
// outside the rounded shapes stay see-through.
QPixmap blank(const QSize& size) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  return picture;
}

// Called once per painter, right after it opens on the pixmap; the hints hold for everything that
// painter draws afterwards.
void begin(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont wordMarkFont(int pixelSize) { return Fonts::arial(pixelSize, true); }

// Measures the whole mark, blank included, as drawWordMark lays it out: the second word starts at
// the advance of the first, in the same font.
int wordMarkWidth(int pixelSize) {
  const QFontMetrics m(wordMarkFont(pixelSize));
  return m.horizontalAdvance(QStringLiteral("Velontra Pro"));
}

// The word mark: "Velontra" in blue, "Pro" in flame red, from x, centred on the rect's height.
void drawWordMark(QPainter& p, int x, const QRect& rect, int pixelSize) {
  const QFont font = wordMarkFont(pixelSize);
  p.setFont(font);
  const QString first = QStringLiteral("Velontra ");
  const QFontMetrics m(font);
  // The baseline that centres ascent and descent in the rect. For a rect with top 0 and height 60,
  // and a font with ascent 40 and descent 10, y = (60 + 40 - 10) / 2 = 45, leaving 5 pixels above
  // and 5 below.
  const int y = rect.top() + (rect.height() + m.ascent() - m.descent()) / 2;
  p.setPen(kTitleBlue);
  p.drawText(x, y, first);
  p.setPen(kFlame);
  // The second word starts where the first one, trailing blank included, ends; that blank is the
  // only gap between the two colours.
  p.drawText(x + m.horizontalAdvance(first), y, QStringLiteral("Pro"));
}

void drawWordMarkCentred(QPainter& p, const QRect& rect, int pixelSize) {
  // Left edge that centres the mark. When the rect is narrower than the mark, this lands left of
  // rect.left() and the pixmap's edge cuts it.
  drawWordMark(p, rect.left() + (rect.width() - wordMarkWidth(pixelSize)) / 2, rect, pixelSize);
}
}  // namespace

namespace Artwork {
QPixmap SectionCaption(const QString& text) {
  const QSize size(180, 36);
  QPixmap picture = blank(size);
  QPainter p(&picture);
  begin(p);
  QLinearGradient fill(0, 0, 0, size.height());
  fill.setColorAt(0, QColor(0x4A, 0x6F, 0xC4));
  fill.setColorAt(1, QColor(0x1F, 0x3A, 0x7A));
  QPainterPath shape;
  // Inset by half a pixel and one pixel smaller, so the antialiased rounded edge falls inside the
  // 180 × 36 pixmap rather than being cut at its border.
  shape.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 8, 8);
  p.fillPath(shape, fill);
  p.setFont(Fonts::verdana(15, true));
  p.setPen(Qt::white);
  p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
  return picture;
}

QPixmap ProductLogo(const QSize& size) {
  QPixmap picture = blank(size);
  QPainter p(&picture);
  begin(p);
  // The sun beside the word mark, the two centred together.
  const int side = size.height();
  // The sun is a square as tall as the picture, the text three fifths of that height and the gap
  // one eighth. For 300 × 80 that gives a side of 80, a text size of 48 and a gap of 10.
  const int pixelSize = size.height() * 3 / 5;
  const int gap = side / 8;
  // Centres sun, gap and mark as one block. qMax pins the block to the left edge when it is wider
  // than the picture, so only its right end is cut.
  const int left = qMax(0, (size.width() - side - gap - wordMarkWidth(pixelSize)) / 2);
  p.drawPixmap(QRect(left, 0, side, side), Picture(QStringLiteral("tipo1")));
  // Passing the whole picture's rect centres the mark on the full height, the same height the sun
  // fills.
  drawWordMark(p, left + side + gap, picture.rect(), pixelSize);
  return picture;
}

QPixmap Subtitle(const QSize& size) {
  return TextPicture(size, QStringLiteral("Efficienza energetica, manutenzioni, magazzino e fatturazione"),
                     Fonts::verdana(15, true), QColor(0x4B, 0x3F, 0x8C));
}

QPixmap SiteBanner(const QSize& size) {
  QPixmap picture = blank(size);
  QPainter p(&picture);
  begin(p);
  QLinearGradient fill(0, 0, size.width(), 0);
  fill.setColorAt(0, QColor(0xE8, 0xE4, 0xFE));
  fill.setColorAt(0.5, QColor(0xCF, 0xC6, 0xFB));
  fill.setColorAt(1, QColor(0xE8, 0xE4, 0xFE));
  p.fillRect(picture.rect(), fill);
  p.setFont(Fonts::verdana(12, true));
  p.setPen(QColor(0x00, 0x00, 0x8B));
  p.drawText(picture.rect(), Qt::AlignCenter,
             QStringLiteral("Aggiornamenti, novità e assistenza su ") + Maker::webSite());
  return picture;
}

QPixmap CopyrightMark(const QSize& size) {
  // The font's pixel size is the picture's height less 2, so the sign scales with the control it
  // is drawn for.
  return TextPicture(size, QStringLiteral("\u00A9"), Fonts::arial(size.height() - 2, true), kTitleBlue);
}

QPixmap SplashPicture(const QSize& size) {
  QPixmap picture = blank(size);
  QPainter p(&picture);
  begin(p);
  QPainterPath frame;
  // Inset by one pixel on each side, so the 2-pixel pen, centred on the path, stays inside the
  // pixmap.
  frame.addRoundedRect(QRectF(picture.rect()).adjusted(1, 1, -1, -1), 14, 14);
  QLinearGradient fill(0, 0, 0, size.height());
  fill.setColorAt(0, Qt::white);
  fill.setColorAt(1, QColor(0xE6, 0xE0, 0xF2));
  p.fillPath(frame, fill);
  p.setPen(QPen(QColor(0x9A, 0x90, 0xC8), 2));
  p.drawPath(frame);

  // Laid out on the picture's height, so the smaller copy in the about window stays readable:
  // the texts keep a size of their own below which they are never drawn.
  const int h = size.height();
  const int icon = h / 4;
  const QStringList icons{QStringLiteral("tipo1"), QStringLiteral("tipo2"), QStringLiteral("tipo3"),
                          QStringLiteral("tipo4")};
  // Four icons and five equal gaps share the width. For 600 × 400: the icon is 100, the gap (600 -
  // 400) / 5 = 40, and the icons sit at x 40, 180, 320 and 460.
  const int gap = (size.width() - 4 * icon) / 5;
  for (int i = 0; i < 4; ++i) p.drawPixmap(QRect(gap + i * (icon + gap), h * 8 / 100, icon, icon), Picture(icons[i]));

  // The mark's band runs from 39% to 60% of the height. For h = 400 the band has top 156 and
  // height 84, and the text size is 68.
  drawWordMarkCentred(p, QRect(0, h * 39 / 100, size.width(), h * 21 / 100), h * 17 / 100);
  p.setPen(QColor(0x4B, 0x3F, 0x8C));
  // For h = 400 the size is 400 * 42 / 1000 = 16. For h = 250 the computed 10 gives way to the
  // floor of 13.
  p.setFont(Fonts::verdana(qMax(13, h * 42 / 1000), true));
  p.drawText(QRect(20, h * 62 / 100, size.width() - 40, h * 18 / 100), Qt::AlignCenter | Qt::TextWordWrap,
             QStringLiteral("Il software per installatori e manutentori di impianti termici e frigoriferi"));
  p.setPen(QColor(0x33, 0x33, 0x33));
  p.setFont(Fonts::verdana(qMax(12, h * 34 / 1000)));
  p.drawText(QRect(20, h * 81 / 100, size.width() - 40, h * 14 / 100), Qt::AlignCenter,
             QStringLiteral("Versione ") + Maker::version() + QStringLiteral("  \u00B7  \u00A9 ") + Maker::name());
  return picture;
}

QPixmap AboutNotice(const QSize& size) {
  QPixmap picture = blank(size);
  QPainter p(&picture);
  begin(p);
  // The 40 × 40 icon sits at the left, 4 pixels down. The text starts at x 52, 12 pixels past the
  // icon, and wraps within the remaining width.
  p.drawPixmap(QRect(0, 4, 40, 40), Picture(QStringLiteral("warning")));
  p.setPen(QColor(0x33, 0x33, 0x33));
  p.setFont(Fonts::verdana(12));
  p.drawText(QRect(52, 0, size.width() - 52, size.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             QStringLiteral("Attenzione: questo programma è protetto dalle norme sul diritto d'autore. "
                            "La riproduzione o la distribuzione non autorizzata del programma, o di una "
                            "sua parte, è vietata.\n\nGli archivi si trovano nella cartella del "
                            "programma: copiarla regolarmente è il modo più semplice per conservarne "
                            "una copia di sicurezza."));
  return picture;
}
}  // namespace Artwork
