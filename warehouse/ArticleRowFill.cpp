/*
 * Turns a picker's opener marker into a document window and row, finds that row's three cells and
 * writes an article's code, description and price into them. ArticleRowOf only matches text;
 * ArticleRowCellsOf then looks up the window's single instance and its cells by name, so a fill
 * needs the target window to exist with that row built.
 */
#include "warehouse/ArticleRowFill.h"

#include <QWidget>

#include "common/FieldTable.h"
#include "common/Forms.h"
#include "common/RecordLayout.h"
#include "common/TextRoutines.h"
#include "common/WindowSet.h"

namespace {
// The markers of the three document editors: a stem and the row's two digits.
struct MarkerStem {
  const char* stem;
  const char* window;
};
constexpr MarkerStem kMarkerStems[] = {
    {"pre_art_", "frmPreventivi"},
    {"ric_art_", "frmRicevute"},
    {"fat_art_", "frmFatture"},
};
constexpr int kRows = 30;  // of every document

// Row 7 gives "07": two digits, zero-padded, the form both the markers and the cell names carry.
QString rowDigits(int row) { return QStringLiteral("%1").arg(row, 2, 10, QChar(u'0')); }
}  // namespace

// Tries all 90 stem-and-row texts in turn: "ric_art_12" matches the second stem at row 12, while
// "ric_art_7" or "ric_art_31" matches none.
std::optional<ArticleRowTarget> ArticleRowOf(const QString& marker) {
  const QString trimmed = TrimText(marker);
  for (const MarkerStem& m : kMarkerStems)
    for (int row = 1; row <= kRows; ++row)
      if (trimmed == QLatin1String(m.stem) + rowDigits(row)) return ArticleRowTarget{QString::fromLatin1(m.window), row};
  return std::nullopt;
}

std::optional<ArticleRowCells> ArticleRowCellsOf(const QString& marker) {
  const std::optional<ArticleRowTarget> target = ArticleRowOf(marker);
  if (!target) return std::nullopt;
  QWidget* window = WindowSet::find(target->window);
  if (!window) return std::nullopt;
  const QString nn = rowDigits(target->row);
  ArticleRowCells cells{FindControl(window, QStringLiteral("txtCodice") + nn),
                        FindControl(window, QStringLiteral("txtDesc") + nn),
                        FindControl(window, QStringLiteral("txtPrezzo") + nn)};
  // Any one missing cell gives nothing, so a fill never writes part of a row.
  if (!cells.code || !cells.description || !cells.price) return std::nullopt;
  return cells;
}

void ArticleRowFill(const ArticleRowCells& cells, const Record& article) {
  SetFieldText(cells.code, article.text(QStringLiteral("Codice")));
  SetFieldText(cells.description, article.text(QStringLiteral("Descrizione")));
  SetFieldText(cells.price, article.text(QStringLiteral("Prezzo")));
}
