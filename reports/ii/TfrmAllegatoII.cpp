#include "reports/ii/TfrmAllegatoII.h"

#include "plants/PlantSearch.h"

TfrmAllegatoII* frmAllegatoII = nullptr;

namespace {
using K = PlaceholderKind;
// Section E: the unit the report is about.
const PlaceholderControl kSectionE[] = {
    {K::Edit, "txtGruppo", "GRUPPO TERMICO GT:"},
    {K::Edit, "txtDataInst", "Data installazione:"},
    {K::Edit, "txtFabbricante", "Fabbricante:"},
    {K::Edit, "txtModello", "Modello:"},
    {K::Edit, "txtMatricola", "Matricola:"},
    {K::Check, "chkSingolo", "Gruppo termico singolo"},
    {K::Check, "chkModulare", "Gruppo termico modulare"},
    {K::Check, "chkTubo", "Tubo / nastro radiante"},
    {K::Check, "chkCalda", "Generatore d'aria calda"},
    {K::Check, "chkInvernale", "Climatizzazione invernale"},
    {K::Check, "chkAcs", "Produzione ACS"},
    {K::Edit, "txtMax", "Pot. term. nominale max al focolare (kW):"},
    {K::Edit, "txtUtile", "Pot. term. nominale utile (kW):"},
    {K::Check, "chkGPL", "GPL"},
    {K::Check, "chkGas", "Gas naturale"},
    {K::Check, "chkGasolio", "Gasolio"},
    {K::Check, "chkAltro", "Altro:"},
    {K::Edit, "txtAltroComb", "Altro combustibile:"},
    {K::Edit, "txtCanale", "Depress. canale da fumo (Pa):"},
    {K::Check, "chkNaturale", "Naturale"},
    {K::Check, "chkForzata", "Forzata"},
};
}  // namespace

TfrmAllegatoII::TfrmAllegatoII()
    : ReportEditorPlaceholder(
          QStringLiteral("frmAllegatoII"), QStringLiteral(" Velontra Pro - Allegato II"),
          QString::fromUtf8("Allegato II - Rapporto di controllo di efficienza energetica tipo 1 (gruppi termici)"),
          kSectionE) {}

void TfrmAllegatoII::cmdImportaClick() { PlantSearch::open(this, QStringLiteral("AllegatoII")); }
