#include "reports/iv/TfrmAllegatoIV.h"

#include "plants/PlantSearch.h"

TfrmAllegatoIV* frmAllegatoIV = nullptr;

namespace {
using K = PlaceholderKind;
// Section E: the unit the report is about.
const PlaceholderControl kSectionE[] = {
    {K::Edit, "txtScambiatore", "SCAMBIATORE SC:"},
    {K::Edit, "txtFabbricante", "Fabbricante:"},
    {K::Edit, "txtModello", "Modello:"},
    {K::Edit, "txtMatricola", "Matricola:"},
    {K::Check, "chkClimatizzazione", "Climatizzazione invernale"},
    {K::Check, "chkAcs", "Produzione ACS"},
    {K::Edit, "txtPotTermicaNom", "Potenza termica nominale (kW):"},
    {K::Check, "chkCaldaAli", "Acqua calda"},
    {K::Check, "chkSurriscaldaAli", "Acqua surriscaldata"},
    {K::Check, "chkVaporeAli", "Vapore"},
    {K::Check, "chkAltroAli", "Altro:"},
    {K::Edit, "txtAltroAlimentazione", "Altra alimentazione:"},
    {K::Check, "chkCaldaFlu", "Acqua calda"},
    {K::Check, "chkVaporeFlu", "Vapore"},
    {K::Check, "chkAltroFlu", "Altro:"},
    {K::Edit, "txtAltroFluido", "Altro fluido vettore:"},
};
}  // namespace

TfrmAllegatoIV::TfrmAllegatoIV()
    : ReportEditorPlaceholder(
          QStringLiteral("frmAllegatoIV"), QStringLiteral(" Velontra Pro - Allegato IV"),
          QString::fromUtf8("Allegato IV - Rapporto di controllo di efficienza energetica tipo 3 (scambiatori)"),
          kSectionE) {}

void TfrmAllegatoIV::cmdImportaClick() { PlantSearch::open(this, QStringLiteral("AllegatoIV")); }
