#pragma once
// How the article picker fills a row of a document: the opener's marker names the window and
// the row ("pre_art_07": row 7 of the quote editor), and the row's code, description and price
// cells take the article's code, description and price without VAT.
#include <QString>
#include <optional>

class QWidget;
class Record;

// The window (its single instance's name) and the row (1 to 30) of a marker.
struct ArticleRowTarget {
  QString window;
  int row;
  bool operator==(const ArticleRowTarget&) const = default;
};

// The target of a marker, trimmed and compared exactly, case included: one of the kinds' stems
// and the row's two digits, 01 to 30. Nothing for any other marker.
std::optional<ArticleRowTarget> ArticleRowOf(const QString& marker);

// The cells a fill writes.
struct ArticleRowCells {
  QWidget* code;
  QWidget* description;
  QWidget* price;
};

// The cells of the row a marker names; nothing when it names none, or when its window does not
// have that row (an editor that is not built yet).
std::optional<ArticleRowCells> ArticleRowCellsOf(const QString& marker);

// Writes the article's Codice, Descrizione and Prezzo, trimmed and whole, into the cells. The
// cells only take the texts: nothing is cut, recalculated or emptied.
void ArticleRowFill(const ArticleRowCells& cells, const Record& article);
