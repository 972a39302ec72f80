#pragma once
// The record of the yearly archives of chiller reports (year + ".al3"): the head shared with the
// heat-generator reports, then fields in the order the archive has always kept them, not in the
// order of the card's sections. Every field is found by its name, so no reader relies on it.
#include "reports/ReportRecords.h"

inline constexpr RecordField kAllegatoIIIRecord[] = {
    BlockField("ReportHead", kReportHead),
    // The last two visual checks of the plant.
    FlagField("LineeSi"), FlagField("LineeNo"), FlagField("LineeNc"),
    FlagField("CoibentazioniSi"), FlagField("CoibentazioniNo"), FlagField("CoibentazioniNc"),
    // The chiller's kind and test modes, and its four checks.
    FlagField("Recupero"), FlagField("Fiamma"), FlagField("Compressione"), FlagField("Raffrescamento"),
    FlagField("Riscaldamento"),
    FlagField("GasRefSi"), FlagField("GasRefNo"), FlagField("GasRefNc"),
    FlagField("LeakSi"), FlagField("LeakNo"), FlagField("LeakNc"),
    FlagField("ParametriSi"), FlagField("ParametriNo"), FlagField("ParametriNc"),
    FlagField("IncrostazioniSi"), FlagField("IncrostazioniNo"), FlagField("IncrostazioniNc"),
    // The improvements of the check-list.
    FlagField("Gradini"), FlagField("Temperature"), FlagField("Rete"), FlagField("Canali"),
    // The water treatment.
    FlagField("TrattamentoNR"), FlagField("TrattamentoAS"), FlagField("TrattamentoFI"), FlagField("TrattamentoAD"),
    FlagField("TrattamentoCC"),
    // The fuel of a direct flame, the two powers and the measures.
    TextField("FiammaComb", 30), TextField("PotFrigorifera", 10), TextField("PotTermica", 10),
    TextField("Surriscalda", 10), TextField("Raffredda", 10), TextField("Condens", 10), TextField("Evapor", 10),
    TextField("IngEst", 10), TextField("UscEst", 10), TextField("IngUte", 10), TextField("UscUte", 10),
    TextField("Circuito", 10),
    // The first three visual checks of the plant.
    FlagField("LocaleSi"), FlagField("LocaleNo"), FlagField("LocaleNc"),
    FlagField("OstruzioniSi"), FlagField("OstruzioniNo"), FlagField("OstruzioniNc"),
    FlagField("DimensioniSi"), FlagField("DimensioniNo"), FlagField("DimensioniNc"),
    // The chiller group.
    TextField("Gruppo", 30), TextField("Circuiti", 30), TextField("Fabbricante", 30), TextField("Modello", 30),
    TextField("Matricola", 30),
    TextField("Osservazioni", 250), TextField("Raccomandazioni", 250), TextField("Prescrizioni", 250),
    TextField("Annotazioni", 250),
};
static_assert(LayoutSize(kAllegatoIIIRecord) == 2543);
static_assert(OffsetOf(kAllegatoIIIRecord, "MaintainerBlock") == 655);
static_assert(OffsetOf(kAllegatoIIIRecord, "LineeSi") == 1109);
static_assert(OffsetOf(kAllegatoIIIRecord, "TrattamentoNR") == 1190);
static_assert(OffsetOf(kAllegatoIIIRecord, "LocaleSi") == 1357);
static_assert(OffsetOf(kAllegatoIIIRecord, "Matricola") == 1508);
