/*
 * Sets up the article search window from three parts: its result line, its ten criteria and a
 * single pick target. open builds a search that carries the opener's marker and shows it modally.
 * The unique_ptr frees it when showModal returns. pick sends the chosen record, its position and
 * that marker to PickFill.
 */
#include "warehouse/TfrmTrovaMagazzino.h"

#include <memory>

#include "common/PickFill.h"
#include "warehouse/ArticleRecord.h"

// The line and the criteria sit outside the anonymous namespace so they keep external linkage for
// the header's extern declarations.
const LinePiece kArticleSearchLine[7] = {
    {"{Codice}", 30}, {"  "}, {"{Marca} {Modello}", 40}, {"  Prezzo: "}, {"{Prezzo_con_Iva}", 15},
    {"  Giacenza: "}, {"{Giacenza}"},
};

// Location and notes run across the full width below the pairs.
const SearchCriterion kArticleSearchCriteria[10] = {
    {"txtCodice", "Codice articolo:", "{Codice}", "effCampo01", 0, 0},
    {"txtTipologia", "Tipologia:", "{Tipologia}", "effCampo02", 0, 1},
    {"txtMarca", "Marca:", "{Marca}", "effCampo03", 1, 0},
    {"txtModello", "Modello:", "{Modello}", "effCampo04", 1, 1},
    {"txtDescrizione", "Descrizione:", "{Descrizione}", "effCampo05", 2, 0},
    {"txtAccessori", "Accessori:", "{Accessori}", "effCampo06", 2, 1},
    {"txtFornitore", "Fornitore:", "{Fornitore}", "effCampo07", 3, 0},
    {"txtDocumento", "Estremi documento di acquisto:", "{Documento}", "effCampo08", 3, 1},
    {"txtCollocazione", "Collocazione in magazzino:", "{Collocazione}", "effCampo09", 4, 0, 2},
    {"txtNote", "Note:", "{Note}", "effCampo10", 5, 0, 2},
};

namespace {

const SearchWindowDesign kDesign{
    {"frmTrovaMagazzino", " Trova articoli in magazzino", "Articoli in magazzino", kArticleRecord, kArticleFile,
     kArticleSearchLine},
    StandardSearchInstructions(),
    kArticleSearchCriteria,
};

// The only target, so only the marker "magazzino" matches an entry here.
constexpr PickTarget kTargets[] = {
    {"magazzino", "frmMagazzino", {}, true},
};
}  // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* owner) : SearchWindow(kDesign, owner) {}

void TfrmTrovaMagazzino::open(QWidget* owner, const QString& marker) {
  auto search = std::make_unique<TfrmTrovaMagazzino>(owner);
  // The marker is set before showModal, since pick reads it back while the modal window is open.
  search->setCallerMarker(marker);
  search->showModal();
}

void TfrmTrovaMagazzino::pick(const Record& record, int position) {
  PickFill(kTargets, callerMarker(), record, position);
}
