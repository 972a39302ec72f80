/*
 * Each time the window is shown, it lists the articles whose stock is at or below their threshold.
 * Records with unreadable numbers are counted and the count goes to WarnLeftOutRecords. A
 * double-click hands the chosen article to the article editor.
 */
#include "warehouse/TfrmSottoscorta.h"

#include <QLineEdit>

#include "common/ArchiveEditor.h"
#include "common/NumberText.h"
#include "warehouse/ArticleRecord.h"
#include "warehouse/TfrmMagazzino.h"

namespace {
constexpr LinePiece kLine[] = {
    {"{Codice}", 30}, {"  "}, {"{Marca} {Modello}", 40}, {"  Costo: "}, {"{Costo}", 15},
    {"  Giacenza: "}, {"{Giacenza}"},
};

const ListWindowDesign kDesign{
    "frmSottoscorta", " Materiali in Esaurimento", "Materiali in esaurimento", kArticleRecord, kArticleFile, kLine,
};
}  // namespace

TfrmSottoscorta::TfrmSottoscorta(QWidget* owner) : ListWindow(kDesign, owner) {}

void TfrmSottoscorta::FormShow() {
  ListWindow::FormShow();
  const PlacedField& stockField = layout_.field(QStringLiteral("Giacenza"));
  const PlacedField& thresholdField = layout_.field(QStringLiteral("Sottoscorta"));
  int leftOut = 0;
  // Stock and threshold compared as numbers; a record where either is no number is left out
  // and the scan goes on.
  const bool filled = fill([&](const Record& r) {
    const std::optional<Decimal> stock = TextToNumber(r.text(stockField));
    const std::optional<Decimal> threshold = TextToNumber(r.text(thresholdField));
    if (!stock || !threshold) {
      ++leftOut;
      return false;
    }
    // Equal counts as low: stock 5 with threshold 5 is listed, stock 6 is not.
    return *stock <= *threshold;
  });
  // The warning is given only when the list could be filled, but the focus moves to the find box
  // either way.
  if (filled) WarnLeftOutRecords(this, leftOut);
  txtTrova->setFocus();
}

// Dereferences the global editor, so frmMagazzino must exist whenever an article is picked here.
void TfrmSottoscorta::pick(const Record& record, int position) { frmMagazzino->loadRecord(record, position); }
