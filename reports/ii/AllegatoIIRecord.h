/*
 * Declares the stored layout of one type-1 report as a compile-time table, and pins its size and
 * key offsets with static_asserts. The field order is the stored order. The plant answers run down
 * the card's left column and then its right, Locale to Dimensioni and then Fumo to Tenuta, while
 * the page pairs them row by row. Each text field carries its width in characters, and the
 * editor's kFields gives its boxes these same widths.
 */
#pragma once
// The record of the yearly archives of heat-generator reports (year + ".al2"): the head shared with
// the chiller reports, then water treatment, the checks of the plant, the generator and its
// measures, and the check-list. Every box of the card is a flag of its own.
#include "reports/ReportRecords.h"

// Each question owns three adjacent flags, in the order Si, No, Nc.
inline constexpr RecordField kAllegatoIIRecord[] = {
    BlockField("ReportHead", kReportHead),
    BlockField("WaterTreatment", kWaterTreatmentFlags),
    FlagField("LocaleSi"), FlagField("LocaleNo"), FlagField("LocaleNc"),
    FlagField("GeneratoriSi"), FlagField("GeneratoriNo"), FlagField("GeneratoriNc"),
    FlagField("OstruzioniSi"), FlagField("OstruzioniNo"), FlagField("OstruzioniNc"),
    FlagField("DimensioniSi"), FlagField("DimensioniNo"), FlagField("DimensioniNc"),
    FlagField("FumoSi"), FlagField("FumoNo"), FlagField("FumoNc"),
    FlagField("TemperaturaSi"), FlagField("TemperaturaNo"), FlagField("TemperaturaNc"),
    FlagField("PerditeSi"), FlagField("PerditeNo"), FlagField("PerditeNc"),
    FlagField("TenutaSi"), FlagField("TenutaNo"), FlagField("TenutaNc"),
    TextField("Gruppo", 30), TextField("DataInst", 20), TextField("Fabbricante", 30), TextField("Modello", 30),
    TextField("Matricola", 30),
    FlagField("Singolo"), FlagField("Modulare"), FlagField("Tubo"), FlagField("Calda"), FlagField("Invernale"),
    FlagField("Acs"),
    TextField("Max", 10), TextField("Utile", 10),
    FlagField("GPL"), FlagField("Gas"), FlagField("Gasolio"), FlagField("Altro"),
    TextField("AltroComb", 30), TextField("Canale", 10),
    FlagField("Naturale"), FlagField("Forzata"),
    FlagField("ComandoSi"), FlagField("ComandoNo"), FlagField("ComandoNc"),
    FlagField("SicurezzaSi"), FlagField("SicurezzaNo"), FlagField("SicurezzaNc"),
    FlagField("ScaricoSi"), FlagField("ScaricoNo"), FlagField("ScaricoNc"),
    FlagField("PulitoSi"), FlagField("PulitoNo"), FlagField("PulitoNc"),
    FlagField("RiflussoSi"), FlagField("RiflussoNo"), FlagField("RiflussoNc"),
    FlagField("UniSi"), FlagField("UniNo"), FlagField("UniNc"),
    TextField("Fumi", 10), TextField("O2", 10), TextField("CO2", 10), TextField("Corretto", 10),
    TextField("Comburente", 10), TextField("Bacharach", 12), TextField("Modulo", 10), TextField("RendComb", 10),
    TextField("RendMin", 10),
    TextField("Osservazioni", 250), TextField("Raccomandazioni", 250), TextField("Prescrizioni", 250),
    BlockField("Improvements", kImprovementFlags),
    TextField("Annotazioni", 250),
};
// Reordering, resizing or inserting a field changes these numbers and stops the build. A layout
// change therefore has to come with new asserted values.
static_assert(LayoutSize(kAllegatoIIRecord) == 2627);
static_assert(OffsetOf(kAllegatoIIRecord, "MaintainerBlock") == 655);
static_assert(OffsetOf(kAllegatoIIRecord, "Gruppo") == 1211);
static_assert(OffsetOf(kAllegatoIIRecord, "Annotazioni") == 2376);
