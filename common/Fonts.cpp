/*
 * Builds the program's fonts by family and pixel size. loadApplicationFonts registers the Wine
 * Tahoma files only once. When one loads, it replaces the family name that tahoma() hands out with
 * the one the font database reports, so it must run before fonts from tahoma() are made.
 */
#include "common/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {
QString& tahomaFamily() {
  static QString family = QStringLiteral("Tahoma");
  return family;
}

QFont make(const QString& family, int size, bool bold) {
  QFont f(family);
  f.setPixelSize(size);
  f.setBold(bold);
  return f;
}
}  // namespace

namespace Fonts {
void loadApplicationFonts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    if (id >= 0) {
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      // Each file that loads sets the family, so the last one loaded decides.
      if (!families.isEmpty()) tahomaFamily() = families.first();
    }
  }
}

QFont verdana(int size, bool bold) { return make(QStringLiteral("DejaVu Sans"), size, bold); }
QFont tahoma(int size, bool bold) { return make(tahomaFamily(), size, bold); }
QFont arial(int size, bool bold) { return make(QStringLiteral("Liberation Sans"), size, bold); }
QFont courierNew(int size, bool bold) { return make(QStringLiteral("Liberation Mono"), size, bold); }

QFont forPaper(QFont font, int size, int dpi) {
  // Size 9 at 1200 dpi gives 9 × 1200 / 96 = 112 pixels, since integer division truncates; qMax
  // keeps at least one pixel.
  font.setPixelSize(qMax(1, size * dpi / 96));
  return font;
}
}  // namespace Fonts
