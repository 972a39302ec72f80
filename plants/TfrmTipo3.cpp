/*
 * Describes the heat-exchanger family for the shared plant editor: its card controls, tab order
 * and card rows, bundled in kFamily, which TfrmTipo3 passes to PlantEditor. The supply and output
 * choices are arranged by where they sit on the card, and that order differs from the order of
 * their flags in kTipo3Record. It has no bold captions.
 */
#include "plants/TfrmTipo3.h"

#include "plants/PlantRecords.h"

TfrmTipo3* frmTipo3 = nullptr;

namespace {
using K = CardItemKind;

// The supply group on the left, the output fluid on the right, each under its caption.
constexpr CardItem kItems[] = {
    {K::Edit, "txtPotTermicaNom", "Potenza termica nominale (kW):", 4, 0, 1},
    {K::Edit, "txtDurezza", "Durezza totale dell'acqua (°fr):", 4, 1, 1},
    {K::Check, "chkInvernale", "Climatizzazione invernale", 4, 2},
    {K::Check, "chkAcs", "Produzione ACS", 4, 3},
    {K::Label, "lblAlimentazione", "Alimentazione:", 5, 0},
    {K::Pane, "", "", 5, 1},
    {K::Label, "lblFluido", "Fluido vettore termico in uscita:", 5, 2},
    {K::Check, "chkCaldaAli", "Acqua calda", 6, 0},
    {K::Check, "chkSurriscaldaAli", "Acqua surriscaldata", 6, 1},
    {K::Pane, "", "", 6, 2},
    {K::Check, "chkCaldaFlu", "Acqua calda", 6, 3},
    {K::Check, "chkVaporeFlu", "Vapore", 6, 4},
    {K::Check, "chkVaporeAli", "Vapore", 7, 0},
    {K::Check, "chkAltroAli", "Altro:", 7, 1},
    {K::Edit, "txtAltroAlimentazione", "", 7, 2, 1},
    {K::Pane, "", "", 7, 3},
    {K::Check, "chkAltroFlu", "Altro", 7, 4},
    {K::Edit, "txtAltroFluido", "", 7, 5, 1},
};

// Follows the card, not the record: supply runs hot water, superheated water, steam, other, as on
// rows 6 and 7, while kTipo3Record stores hot water, steam, superheated water, other. txtDurezza
// comes second because it sits at row 4, column 1.
const char* const kTabOrder[] = {
    "txtPotTermicaNom", "txtDurezza",  "chkInvernale", "chkAcs",      "chkCaldaAli",    "chkSurriscaldaAli",
    "chkVaporeAli",     "chkAltroAli", "txtAltroAlimentazione",        "chkCaldaFlu",    "chkVaporeFlu",
    "chkAltroFlu",      "txtAltroFluido",
};

// The unit control txtScambiatore matches both the Scambiatore field of kTipo3Record and the
// txtScambiatore write in the exchanger report's pick list.
const PlantFamily kFamily{
    "frmTipo3", " Velontra Pro - Archivio Scambiatori", "IMPIANTO TIPO 3 (SCAMBIATORI)", "tipo3",
    kTipo3Record, kTipo3File, "txtScambiatore", "SCAMBIATORE SC:", "imgAllegatoIV", "tipo3",
    kItems, kTabOrder, {}, Tipo3CardRows,
};
}  // namespace

// Returns the single static family, so every editor of this type shares one description.
const PlantFamily& Tipo3Family() { return kFamily; }

const std::vector<CardRow>& Tipo3CardRows() {
  using namespace PlantCardRows;
  // Supply options follow the card order, not the record order. Durezza comes before the two
  // yes/no rows here, while the heat-generator card puts it last, and there is no date or circuit
  // row because the exchanger record has no such field.
  static const std::vector<CardRow> rows = Card({
      Catasto(),
      PotenzaMax(),
      Unit("Scambiatore SC:", "txtScambiatore"),
      Comune(),
      Indirizzo(),
      Matricola(),
      FabbricanteModello(),
      {"Potenza termica nominale:", CardValue::Joined, {Ctl("txtPotTermicaNom"), Lit(" (kW)")}},
      Durezza(),
      {"Climatizzazione invernale:", CardValue::YesNo, {Ctl("chkInvernale")}},
      {"Produzione ACS:", CardValue::YesNo, {Ctl("chkAcs")}},
      {"Alimentazione:",
       CardValue::LastTicked,
       {{"chkCaldaAli", "Acqua calda"},
        {"chkSurriscaldaAli", "Acqua surriscaldata"},
        {"chkVaporeAli", "Vapore"},
        OtherOption("chkAltroAli", "txtAltroAlimentazione")}},
      {"Fluido vettore term. in usc.",
       CardValue::LastTicked,
       {{"chkCaldaFlu", "Acqua calda"}, {"chkVaporeFlu", "Vapore"}, OtherOption("chkAltroFlu", "txtAltroFluido")}},
  });
  return rows;
}

// Behaviour comes from PlantEditor; this only passes kFamily.
TfrmTipo3::TfrmTipo3() : PlantEditor(kFamily) {}
