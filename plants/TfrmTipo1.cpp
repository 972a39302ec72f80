/*
 * Describes the heat-generator family for the shared plant editor: the unit's card controls, their
 * tab order, the bold caption and the rows of its card. All of these are bundled in kFamily, which
 * TfrmTipo1 hands to PlantEditor. Tipo1CardRows is both exported and stored in kFamily, so every
 * reader gets the same rows, built once.
 */
#include "plants/TfrmTipo1.h"

#include "plants/PlantRecords.h"

TfrmTipo1* frmTipo1 = nullptr;

namespace {
using K = CardItemKind;

// Each item gives its kind, control name and caption, then a row and a column; this unit's section
// starts at row 3. txtAltroComb has no caption of its own and sits right after chkAltro, whose
// caption "Altro:" stands in front of it.
constexpr CardItem kItems[] = {
    {K::EditUnderCaption, "txtDataInst", "Data installazione:", 3, 3, 1},
    {K::Check, "chkSingolo", "Gruppo termico singolo", 4, 0},
    {K::Check, "chkModulare", "Gruppo termico modulare", 4, 1},
    {K::Check, "chkTubo", "Tubo / nastro radiante", 4, 2},
    {K::Check, "chkCalda", "Generatore d'aria calda", 4, 3},
    {K::Edit, "txtMax", "Pot. term. nominale max al focolare (kW):", 5, 0, 1},
    {K::Edit, "txtUtile", "Pot. term. nominale utile (kW):", 5, 1, 1},
    {K::Check, "chkInvernale", "Climatizzazione invernale", 5, 2},
    {K::Check, "chkAcs", "Produzione ACS", 5, 3},
    {K::Label, "lblCombustibile", "Combustibile:", 6, 0},
    {K::Check, "chkGPL", "GPL", 6, 1},
    {K::Check, "chkGas", "Gas naturale", 6, 2},
    {K::Check, "chkGasolio", "Gasolio", 6, 3},
    {K::Check, "chkAltro", "Altro:", 6, 4},
    {K::Edit, "txtAltroComb", "", 6, 5, 2},
    {K::Edit, "txtCanale", "Depressione nel canale da fumo (Pa):", 6, 6, 1},
    {K::Label, "lblEvacuazione", "Modalità evacuazione fumi:", 7, 0},
    {K::Check, "chkNaturale", "Naturale", 7, 1},
    {K::Check, "chkForzata", "Forzata", 7, 2},
    {K::Edit, "txtDurezza", "Durezza totale dell'acqua (°fr):", 7, 3, 1},
};

// Lists every kItems control except the two labels, in the same order as kItems.
const char* const kTabOrder[] = {
    "txtDataInst", "chkSingolo", "chkModulare", "chkTubo",      "chkCalda",   "txtMax",
    "txtUtile",    "chkInvernale", "chkAcs",    "chkGPL",       "chkGas",     "chkGasolio",
    "chkAltro",    "txtAltroComb", "txtCanale", "chkNaturale",  "chkForzata", "txtDurezza",
};

const char* const kBold[] = {"capDataInst"};

// The unit control txtGruppo matches the Gruppo field that PlantRecord puts into kTipo1Record.
const PlantFamily kFamily{
    "frmTipo1", " Velontra Pro - Archivio Gruppi Termici", "IMPIANTO TIPO 1 (GRUPPI TERMICI)", "tipo1",
    kTipo1Record, kTipo1File, "txtGruppo", "GRUPPO TERMICO GT:", "imgAllegatoII", "tipo1",
    kItems, kTabOrder, kBold, Tipo1CardRows,
};
}  // namespace

const PlantFamily& Tipo1Family() { return kFamily; }

const std::vector<CardRow>& Tipo1CardRows() {
  using namespace PlantCardRows;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid; the language makes this first initialisation thread-safe. The fuel options run GPL,
  // gas, gas oil, other, which is both the card order and the flag order of kTipo1Part.
  static const std::vector<CardRow> rows = Card({
      Catasto(),
      PotenzaMax(),
      Unit("Gruppo termico GT:", "txtGruppo"),
      Comune(),
      Indirizzo(),
      {"Data installazione:", CardValue::Joined, {Ctl("txtDataInst")}},
      Matricola(),
      FabbricanteModello(),
      {"Combustibile:",
       CardValue::LastTicked,
       {{"chkGPL", "GPL"}, {"chkGas", "Gas naturale"}, {"chkGasolio", "Gasolio"}, OtherOption("chkAltro", "txtAltroComb")}},
      {"Modalità evacuazione fumi:", CardValue::LastTicked, {{"chkNaturale", "Naturale"}, {"chkForzata", "Forzata"}}},
      {"Climatizzazione invernale:", CardValue::YesNo, {Ctl("chkInvernale")}},
      {"Produzione ACS:", CardValue::YesNo, {Ctl("chkAcs")}},
      Durezza(),
  });
  return rows;
}

// All of the editor's behaviour comes from PlantEditor; this constructor only hands it kFamily.
TfrmTipo1::TfrmTipo1() : PlantEditor(kFamily) {}
