#include "reports/iii/TfrmAllegatoIII.h"

#include "plants/PlantSearch.h"

TfrmAllegatoIII* frmAllegatoIII = nullptr;

namespace {
using K = PlaceholderKind;
// Section E: the unit the report is about.
const PlaceholderControl kSectionE[] = {
    {K::Edit, "txtGruppo", "GRUPPO FRIGO GF:"},
    {K::Edit, "txtCircuiti", "N° circuiti:"},
    {K::Edit, "txtFabbricante", "Fabbricante:"},
    {K::Edit, "txtModello", "Modello:"},
    {K::Edit, "txtMatricola", "Matricola:"},
    {K::Check, "chkRecupero", "Ad assorbimento per recupero del calore"},
    {K::Check, "chkFiamma", "Ad assorbimento a fiamma diretta con combustibile:"},
    {K::Edit, "txtFiammaComb", "Combustibile:"},
    {K::Check, "chkCompressione", "A ciclo di compressione con motore elettrico o endotermico"},
    {K::Edit, "txtPotFrigorifera", "Potenza frigorifera nominale in raffrescamento (kW):"},
    {K::Edit, "txtPotTermica", "Potenza termica nominale in riscaldamento (kW):"},
    {K::Check, "chkRaffrescamento", "Raffrescamento"},
    {K::Check, "chkRiscaldamento", "Riscaldamento"},
};
}  // namespace

TfrmAllegatoIII::TfrmAllegatoIII()
    : ReportEditorPlaceholder(
          QStringLiteral("frmAllegatoIII"), QStringLiteral(" Velontra Pro - Allegato III"),
          QString::fromUtf8("Allegato III - Rapporto di controllo di efficienza energetica tipo 2 (gruppi frigo)"),
          kSectionE) {}

void TfrmAllegatoIII::cmdImportaClick() { PlantSearch::open(this, QStringLiteral("AllegatoIII")); }
