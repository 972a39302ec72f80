/*
 * Supplies the logo picture. It reads Logo.bmp from the data folder with a cap on each side, falls
 * back to a drawn default, and writes a new logo as a flat BMP. ReadPicture reports why a file was
 * refused, while CurrentLogo drops the reason and uses the default.
 */
#include "documents/DocumentLogo.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include "common/DataFolder.h"
#include "common/Errors.h"
#include "common/Fonts.h"
#include "common/WholeFile.h"

QString LogoPath() { return DataFolder::file(QStringLiteral("Logo.bmp")); }

QImage DefaultLogo() {
  QImage image(297, 184, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font = Fonts::arial(150, true);
  painter.setFont(font);
  painter.setPen(QColor(0x00, 0x33, 0xCC));
  painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("\u20ac"));
  return image;
}

QImage BlankLogo() {
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

PictureRead ReadPicture(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  // For a format without a size in its header, size() is invalid (-1 by -1), so this check lets it
  // through.
  const QSize size = reader.size();
  if (size.width() > kLogoMaxSide || size.height() > kLogoMaxSide) return {QImage(), PictureFailure::TooLarge};
  QImage image;
  if (!reader.read(&image) || image.isNull()) return {QImage(), PictureFailure::Unreadable};
  // A format that gives no size before decoding is checked once decoded.
  if (image.width() > kLogoMaxSide || image.height() > kLogoMaxSide) return {QImage(), PictureFailure::TooLarge};
  return {image};
}

QImage CurrentLogo() {
  const PictureRead read = ReadPicture(LogoPath());
  return read.image.isNull() ? DefaultLogo() : read.image;
}

void SaveLogo(const QImage& picture) {
  // Transparent parts on white, then 24 bits a pixel: what BMP readers everywhere take.
  QImage flat(picture.size(), QImage::Format_RGB32);
  // White first, so that painting the picture over it puts any transparency on white.
  flat.fill(Qt::white);
  {
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Encoding happens wholly in memory before the file is touched, so a failed encode throws and
  // leaves the old file.
  if (!flat.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) throw AccessError("logo encoding");
  WholeFile::replace(LogoPath(), bytes);
}
