/*
 * Describes the chiller and heat-pump family for the shared plant editor: its card controls, their
 * tab order and its card rows, bundled in kFamily, which TfrmTipo2 passes to PlantEditor. Unlike
 * the heat-generator family, it gives an empty list of bold captions.
 */
#include "plants/TfrmTipo2.h"

#include "plants/PlantRecords.h"

TfrmTipo2* frmTipo2 = nullptr;

namespace {
using K = CardItemKind;

// Covers rows 3 to 8 of the unit section. txtFiammaComb has no caption and sits right after
// chkFiamma, whose caption ends in "con combustibile :".
constexpr CardItem kItems[] = {
    {K::EditUnderCaption, "txtCircuiti", "N° circuiti:", 3, 3, 1},
    {K::Check, "chkRecupero", "Ad assorbimento per recupero del calore", 4, 0},
    {K::Check, "chkFiamma", "Ad assorbimento a fiamma diretta con combustibile :", 5, 0},
    {K::Edit, "txtFiammaComb", "", 5, 1, 1},
    {K::Check, "chkCompressione", "A ciclo di compressione con motore elettrico o endotermico", 6, 0},
    {K::Edit, "txtPotFrigorifera", "Potenza frigorifera nominale in raffrescamento (kW):", 7, 0, 1},
    {K::Edit, "txtPotTermica", "Potenza termica nominale in riscaldamento (kW):", 7, 1, 1},
    {K::Label, "lblProva", "Prova eseguita in modalità:", 8, 0},
    {K::Check, "chkRaffrescamento", "Raffrescamento", 8, 1},
    {K::Check, "chkRiscaldamento", "Riscaldamento", 8, 2},
    {K::Edit, "txtDurezza", "Durezza totale dell'acqua (°fr):", 8, 3, 1},
};

// Ten entries: every kItems control except the label lblProva.
const char* const kTabOrder[] = {
    "txtCircuiti",   "chkRecupero",       "chkFiamma",        "chkCompressione", "txtFiammaComb",
    "txtPotFrigorifera", "txtPotTermica", "chkRaffrescamento", "chkRiscaldamento", "txtDurezza",
};

// The {} in the bold-caption slot means no caption here is bold, and the unit control txtGruppo
// matches the Gruppo field of kTipo2Record.
const PlantFamily kFamily{
    "frmTipo2", " Velontra Pro - Archivio Gruppi Frigo", "IMPIANTO TIPO 2 (GRUPPI FRIGO)", "tipo2",
    kTipo2Record, kTipo2File, "txtGruppo", "GRUPPO FRIGO GF:", "imgAllegatoIII", "tipo2",
    kItems, kTabOrder, {}, Tipo2CardRows,
};
}  // namespace

const PlantFamily& Tipo2Family() { return kFamily; }

const std::vector<CardRow>& Tipo2CardRows() {
  using namespace PlantCardRows;
  // Joined rows put their pieces together in order. The direct-fire row gives the chkFiamma tick's
  // "Sì." or "No.", a space, then the fuel box, and each power row adds " (kW)" after the typed
  // value, so 12 becomes "12 (kW)". A static keeps the rows built once for the whole run.
  static const std::vector<CardRow> rows = Card({
      Catasto(),
      PotenzaMax(),
      Unit("Gruppo frigo GF:", "txtGruppo"),
      Comune(),
      Indirizzo(),
      {"N° circuiti:", CardValue::Joined, {Ctl("txtCircuiti")}},
      Matricola(),
      FabbricanteModello(),
      {"Assorb. recupero calore:", CardValue::YesNo, {Ctl("chkRecupero")}},
      {"Assorb. fiamma dir. comb.", CardValue::Joined, {Tick("chkFiamma", "Sì.", "No."), Lit(" "), Ctl("txtFiammaComb")}},
      {"A ciclo di compressione:", CardValue::YesNo, {Ctl("chkCompressione")}},
      {"Pot. frig. nom. raffresc.", CardValue::Joined, {Ctl("txtPotFrigorifera"), Lit(" (kW)")}},
      {"Pot. termica nom. riscald.", CardValue::Joined, {Ctl("txtPotTermica"), Lit(" (kW)")}},
      {"Prova eseguita in modalità:",
       CardValue::LastTicked,
       {{"chkRaffrescamento", "Raffrescamento"}, {"chkRiscaldamento", "Riscaldamento"}}},
      Durezza(),
  });
  return rows;
}

// Behaviour comes from PlantEditor; this only passes kFamily.
TfrmTipo2::TfrmTipo2() : PlantEditor(kFamily) {}
