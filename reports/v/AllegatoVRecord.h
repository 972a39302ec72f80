#pragma once
// The record of the yearly archives of cogeneration reports (year + ".al5"): the texts first (the
// head shared with the heat-exchanger reports, then the unit, its supply and fluid texts and its
// twelve measures), then every flag (documentation, titles, improvements, the plant's checks, the
// supply and the fluid, the water treatment), then the four long texts. Every box of the card is
// a flag of its own.
#include "reports/ReportRecords.h"

inline constexpr RecordField kAllegatoVRecord[] = {
    BlockField("ReportHead", kUnitReportHead),
    TextField("Cogeneratore", 30), TextField("Tipologia", 30), TextField("AltroAlimentazione", 30),
    TextField("AltroFluido", 30),
    TextField("MorsElet", 10), TextField("Assorbita", 10), TextField("MaxRecupero", 10), TextField("Bypass", 10),
    TextField("Monossido", 30), TextField("TempComb", 10), TextField("AcquaUsc", 10), TextField("AcquaIng", 10),
    TextField("MorsGene", 10), TextField("AcquaMotore", 10), TextField("FumiValle", 10), TextField("FumiMonte", 10),
    BlockField("Documentation", kDocumentationFlags),
    BlockField("TitleFlags", kTitleFlags),
    BlockField("Improvements", kImprovementFlags),
    FlagField("LuogoInstSi"), FlagField("LuogoInstNo"), FlagField("LuogoInstNc"),
    FlagField("DimensioniVentSi"), FlagField("DimensioniVentNo"), FlagField("DimensioniVentNc"),
    FlagField("OstruzVentSi"), FlagField("OstruzVentNo"), FlagField("OstruzVentNc"),
    FlagField("LineeEletSi"), FlagField("LineeEletNo"), FlagField("LineeEletNc"),
    FlagField("CaminoSi"), FlagField("CaminoNo"), FlagField("CaminoNc"),
    FlagField("CapsulaSi"), FlagField("CapsulaNo"), FlagField("CapsulaNc"),
    FlagField("CircuitoIdraSi"), FlagField("CircuitoIdraNo"), FlagField("CircuitoIdraNc"),
    FlagField("CircuitoOlioSi"), FlagField("CircuitoOlioNo"), FlagField("CircuitoOlioNc"),
    FlagField("AlimentaCombSi"), FlagField("AlimentaCombNo"), FlagField("AlimentaCombNc"),
    FlagField("ScambioCalSi"), FlagField("ScambioCalNo"), FlagField("ScambioCalNc"),
    FlagField("Gas"), FlagField("Gasolio"), FlagField("GPL"), FlagField("AltroAli"),
    FlagField("AcquaFlu"), FlagField("VaporeFlu"), FlagField("AltroFlu"),
    FlagField("TrattamentoNR"), FlagField("TrattamentoAS"), FlagField("TrattamentoFI"), FlagField("TrattamentoAD"),
    FlagField("TrattamentoCC"),
    TextField("Osservazioni", 250), TextField("Raccomandazioni", 250), TextField("Prescrizioni", 250),
    TextField("Annotazioni", 250),
};
static_assert(LayoutSize(kAllegatoVRecord) == 2620);
static_assert(OffsetOf(kAllegatoVRecord, "Monossido") == 1328);
static_assert(OffsetOf(kAllegatoVRecord, "ConformeSi") == 1436);
static_assert(OffsetOf(kAllegatoVRecord, "Proprietario") == 1466);
static_assert(OffsetOf(kAllegatoVRecord, "TrattamentoNR") == 1601);
static_assert(OffsetOf(kAllegatoVRecord, "Osservazioni") == 1616);
