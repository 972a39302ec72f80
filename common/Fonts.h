#pragma once
// The fonts of the windows and printouts. Sizes are in 1/96 inch: pixels on screen, and
// size × resolution / 96 device pixels on paper. Courier New and Arial are Liberation Mono and
// Liberation Sans, Verdana is DejaVu Sans and Tahoma is the Tahoma of the Wine fonts, which the
// program loads itself because fontconfig does not look in that folder.
#include <QFont>

namespace Fonts {
void loadApplicationFonts();
QFont verdana(int size, bool bold = false);
QFont tahoma(int size, bool bold = false);
QFont arial(int size, bool bold = false);
QFont courierNew(int size, bool bold = false);
// The same font sized for a paint device of the given resolution in dots per inch.
QFont forPaper(QFont font, int size, int dpi);
}  // namespace Fonts
