#pragma once
// The year panel of a window on a yearly archive (the document editors, the income charts): its
// heading between two pictures, the year field, Apri, the help and exit images and the hidden
// lblFile. The year is exactly four digits as typed, since a pasted text could bring anything and
// the year makes a path.
#include <QString>
#include <optional>

class ClickLabel;
class CommandButton;
class QLabel;
class QLineEdit;
class QPoint;
class QPixmap;
class QWidget;

struct YearPanel {
  QWidget* panel;       // panAvvio
  QLineEdit* year;      // txtAnno: digits, four at most, Enter moves to Apri without pressing it
  CommandButton* open;  // btnApri
  ClickLabel* help;     // imgGuida
  ClickLabel* exit;     // imgEsci
  QLabel* file;         // lblFile
};
// The year entry of a page that opens a yearly archive, its prompt's top-left at `at`: the
// prompt, the year field and Apri.
struct YearEntry {
  QLineEdit* year;
  CommandButton* open;
};
YearEntry MakeYearEntry(QWidget* page, QPoint at);

// Builds the panel in `window`; the caller wires the commands.
YearPanel BuildYearPanel(QWidget* window, const QString& heading, const QPixmap& logo);

// The year in `field`, or the four-digit warning, the focus back in the field and nothing.
std::optional<QString> TypedYear(QWidget* owner, QLineEdit* field);
