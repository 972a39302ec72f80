#pragma once
// The record of the yearly archives of heat-exchanger reports (year + ".al4"): the texts first
// (the head shared with the cogeneration reports, the exchanger, then the seven measures that
// the card shows in section D), then every flag (documentation, titles, water treatment, the
// services, the improvements, supply and fluid, the checks of the exchanger and of the plant),
// then the four long texts. Every box of the card is a flag of its own.
#include "reports/ReportRecords.h"

inline constexpr RecordField kAllegatoIVRecord[] = {
    BlockField("ReportHead", kUnitReportHead),
    TextField("Scambiatore", 30), TextField("PotTermicaNom", 20), TextField("AltroAlimentazione", 30),
    TextField("AltroFluido", 30),
    TextField("Esterna", 10), TextField("MandataPri", 10), TextField("RitornoPri", 10), TextField("PotTermica", 10),
    TextField("FluidoPri", 10), TextField("MandataSec", 10), TextField("RitornoSec", 10),
    BlockField("Documentation", kDocumentationFlags),
    BlockField("TitleFlags", kTitleFlags),
    BlockField("WaterTreatment", kWaterTreatmentFlags),
    FlagField("Acs"),
    BlockField("Improvements", kImprovementFlags),
    FlagField("Climatizzazione"),
    FlagField("CaldaAli"), FlagField("SurriscaldaAli"), FlagField("VaporeAli"), FlagField("AltroAli"),
    FlagField("CaldaFlu"), FlagField("VaporeFlu"), FlagField("AltroFlu"),
    FlagField("PotenzaSi"), FlagField("PotenzaNo"), FlagField("PotenzaNc"),
    FlagField("StatoSi"), FlagField("StatoNo"), FlagField("StatoNc"),
    FlagField("DispositiviSi"), FlagField("DispositiviNo"), FlagField("DispositiviNc"),
    FlagField("AssenzaSi"), FlagField("AssenzaNo"), FlagField("AssenzaNc"),
    FlagField("LuogoInstSi"), FlagField("LuogoInstNo"), FlagField("LuogoInstNc"),
    FlagField("LineeEletSi"), FlagField("LineeEletNo"), FlagField("LineeEletNc"),
    FlagField("StatoCoibSi"), FlagField("StatoCoibNo"), FlagField("StatoCoibNc"),
    FlagField("AssenzePerdSi"), FlagField("AssenzePerdNo"), FlagField("AssenzePerdNc"),
    TextField("Osservazioni", 250), TextField("Raccomandazioni", 250), TextField("Prescrizioni", 250),
    TextField("Annotazioni", 250),
};
static_assert(LayoutSize(kAllegatoIVRecord) == 2538);
static_assert(OffsetOf(kAllegatoIVRecord, "Scambiatore") == 1160);
static_assert(OffsetOf(kAllegatoIVRecord, "ConformeSi") == 1351);
static_assert(OffsetOf(kAllegatoIVRecord, "Proprietario") == 1381);
static_assert(OffsetOf(kAllegatoIVRecord, "LuogoInstSi") == 1498);
static_assert(OffsetOf(kAllegatoIVRecord, "Osservazioni") == 1534);
