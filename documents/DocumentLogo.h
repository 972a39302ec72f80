#pragma once
// The issuing company's logo that the documents print: the picture file Logo.bmp beside the
// executable, written by the logo dialog and read by it and by the print windows. A missing,
// unreadable or oversized file counts as no logo: the default picture, a large blue euro sign
// on white, drawn here, stands in for it.
#include <QImage>
#include <QString>

// The largest side of a picture taken as a logo, in pixels.
inline constexpr int kLogoMaxSide = 4096;

// The path of Logo.bmp in the data folder.
QString LogoPath();
// 297 x 184 white pixels with a large blue euro sign.
QImage DefaultLogo();
// 2 x 2 white pixels: no logo on paper.
QImage BlankLogo();

enum class PictureFailure { Unreadable, TooLarge };

struct PictureRead {
  QImage image;  // null on a failure
  PictureFailure failure = PictureFailure::Unreadable;
};
// Reads a picture file by its content, whatever its name says (JPEG, BMP, PNG...). A side over
// kLogoMaxSide is refused from the header, before the picture is decoded.
PictureRead ReadPicture(const QString& path);

// The logo to print and to show: Logo.bmp, or the default picture when it cannot be used.
QImage CurrentLogo();

// Writes the picture as Logo.bmp, 24 bits a pixel without compression, transparent parts on
// white; the old file is replaced whole or stays. Throws AccessError.
void SaveLogo(const QImage& picture);
