/*
 * Describes the cogeneration plant family: the card's extra grid of edits, captions and ticked
 * boxes, their Tab order, and the rows of its summary card, which `TfrmTipo4` hands to
 * `PlantEditor` as one `PlantFamily`. `kFamily` holds `Tipo4CardRows` by function, so the rows are
 * built only when first asked for.
 */
#include "plants/TfrmTipo4.h"

#include "plants/PlantRecords.h"

// Starts null; nothing in this file sets it.
TfrmTipo4* frmTipo4 = nullptr;

namespace {
using K = CardItemKind;

// The supply group on the left, the output fluid on the right, each under its caption.
constexpr CardItem kItems[] = {
    {K::Edit, "txtTipologia", "Tipologia:", 4, 0, 2},
    {K::Edit, "txtDurezza", "Durezza totale dell'acqua (°fr):", 4, 1, 1},
    {K::Label, "lblAlimentazione", "Alimentazione:", 5, 0},
    {K::Pane, "", "", 5, 1},
    {K::Label, "lblFluido", "Fluido vettore termico in uscita:", 5, 2},
    {K::Check, "chkGas", "Gas naturale", 6, 0},
    {K::Check, "chkGasolio", "Gasolio", 6, 1},
    {K::Pane, "", "", 6, 2},
    {K::Check, "chkAcquaFlu", "Acqua", 6, 3},
    {K::Check, "chkVaporeFlu", "Vapore", 6, 4},
    {K::Check, "chkGPL", "GPL", 7, 0},
    {K::Check, "chkAltroAli", "Altro:", 7, 1},
    {K::Edit, "txtAltroAlimentazione", "", 7, 2, 1},
    {K::Pane, "", "", 7, 3},
    {K::Check, "chkAltroFlu", "Altro", 7, 4},
    {K::Edit, "txtAltroFluido", "", 7, 5, 1},
};

// Goes by group rather than by grid: both edits, the four supply boxes with the supply's free
// text, then the three fluid boxes with the fluid's free text.
const char* const kTabOrder[] = {
    "txtTipologia", "txtDurezza",  "chkGas",      "chkGasolio",   "chkGPL",         "chkAltroAli",
    "txtAltroAlimentazione",       "chkAcquaFlu", "chkVaporeFlu", "chkAltroFlu",    "txtAltroFluido",
};

const PlantFamily kFamily{
    "frmTipo4", " Velontra Pro - Archivio Cogeneratori", "IMPIANTO TIPO 4 (COGENERATORI)", "tipo4",
    kTipo4Record, kTipo4File, "txtCogeneratore", "COGENERATORE CG:", "imgAllegatoV", "tipo4",
    kItems, kTabOrder, {}, Tipo4CardRows,
};
}  // namespace

const PlantFamily& Tipo4Family() { return kFamily; }

const std::vector<CardRow>& Tipo4CardRows() {
  using namespace PlantCardRows;
  // A function-local static, built once on the first call; later calls return the same vector.
  static const std::vector<CardRow> rows = Card({
      Catasto(),
      PotenzaMax(),
      Unit("Cogeneratore CG:", "txtCogeneratore"),
      Comune(),
      Indirizzo(),
      Matricola(),
      FabbricanteModello(),
      {"Tipologia:", CardValue::Joined, {Ctl("txtTipologia")}},
      Durezza(),
      {"Alimentazione:",
       CardValue::LastTicked,
       {{"chkGas", "Gas naturale"},
        {"chkGasolio", "Gasolio"},
        {"chkGPL", "GPL"},
        OtherOption("chkAltroAli", "txtAltroAlimentazione")}},
      {"Fluido vettore term. in usc.",
       CardValue::LastTicked,
       {{"chkAcquaFlu", "Acqua"}, {"chkVaporeFlu", "Vapore"}, OtherOption("chkAltroFlu", "txtAltroFluido")}},
  });
  return rows;
}

// Everything the editor needs comes from `kFamily`; the class adds no behaviour of its own.
TfrmTipo4::TfrmTipo4() : PlantEditor(kFamily) {}
