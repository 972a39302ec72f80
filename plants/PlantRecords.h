#pragma once
// The records of the four plant files. Every plant record is, in this
// order: the common head (cadastre code, power, the unit's identifier, the plant's address, maker,
// model, serial number), the family's first part, the water hardness, the responsible party, the
// family's second part (heat exchangers and cogenerators only) and the attached files.
#include <array>
#include <cstddef>

#include "common/RecordBlocks.h"

template <std::size_t First, std::size_t Second>
using PlantRecordTable = std::array<RecordField, 7 + First + 1 + 1 + Second + 1>;

// A plant record from the name of its unit identifier (Gruppo, Scambiatore, Cogeneratore) and the
// family's two parts.
template <std::size_t First, std::size_t Second = 0>
constexpr PlantRecordTable<First, Second> PlantRecord(const char* unit, const std::array<RecordField, First>& first,
                                                      const std::array<RecordField, Second>& second = {}) {
  PlantRecordTable<First, Second> r{};
  std::size_t i = 0;
  for (const RecordField& f : {TextField("Catasto", 50), TextField("PotenzaMax", 20), TextField(unit, 30),
                               BlockField("PlantAddressBlock", kPlantAddressBlock), TextField("Fabbricante", 30),
                               TextField("Modello", 30), TextField("Matricola", 30)})
    r[i++] = f;
  for (const RecordField& f : first) r[i++] = f;
  r[i++] = TextField("Durezza", 10);
  r[i++] = BlockField("ResponsiblePartyBlock", kResponsiblePartyBlock);
  for (const RecordField& f : second) r[i++] = f;
  r[i++] = BlockField("AttachmentBlock", kAttachmentBlock);
  return r;
}

// Heat generators.
inline constexpr std::array kTipo1Part{
    TextField("DataInst", 20), FlagField("Singolo"),    FlagField("Modulare"), FlagField("Tubo"),
    FlagField("Calda"),        TextField("Max", 10),    TextField("Utile", 10), FlagField("Invernale"),
    FlagField("Acs"),          FlagField("GPL"),        FlagField("Gas"),      FlagField("Gasolio"),
    FlagField("Altro"),        TextField("AltroComb", 30), TextField("Canale", 10), FlagField("Naturale"),
    FlagField("Forzata"),
};
inline constexpr auto kTipo1Record = PlantRecord("Gruppo", kTipo1Part);
static_assert(LayoutSize(kTipo1Record) == 2323);
inline const char* const kTipo1File = "Gruppi_Termici.pro";

// Chillers and heat pumps.
inline constexpr std::array kTipo2Part{
    TextField("Circuiti", 30),       FlagField("Recupero"),       FlagField("Fiamma"),
    FlagField("Compressione"),       TextField("FiammaComb", 30), TextField("PotFrigorifera", 10),
    TextField("PotTermica", 10),     FlagField("Raffrescamento"), FlagField("Riscaldamento"),
};
inline constexpr auto kTipo2Record = PlantRecord("Gruppo", kTipo2Part);
static_assert(LayoutSize(kTipo2Record) == 2301);
inline const char* const kTipo2File = "Gruppi_Frigo.pro";

// Heat exchangers. The supply flags lie in the order hot water, steam, superheated water, other,
// which is not the order of their boxes on the card.
inline constexpr std::array kTipo3FirstPart{
    TextField("PotTermicaNom", 20), FlagField("Invernale"), FlagField("Acs"),
};
inline constexpr std::array kTipo3SecondPart{
    FlagField("CaldaAli"), FlagField("VaporeAli"), FlagField("SurriscaldaAli"), FlagField("AltroAli"),
    TextField("AltroAlimentazione", 30), FlagField("CaldaFlu"), FlagField("VaporeFlu"), FlagField("AltroFlu"),
    TextField("AltroFluido", 30),
};
inline constexpr auto kTipo3Record = PlantRecord("Scambiatore", kTipo3FirstPart, kTipo3SecondPart);
static_assert(LayoutSize(kTipo3Record) == 2312);
inline const char* const kTipo3File = "Scambiatori.pro";

// Cogeneration units. The supply flags lie in the order natural gas, LPG, gas oil, other, which is
// not the order of their boxes on the card.
inline constexpr std::array kTipo4FirstPart{TextField("Tipologia", 30)};
inline constexpr std::array kTipo4SecondPart{
    FlagField("Gas"),      FlagField("GPL"),       FlagField("Gasolio"), FlagField("AltroAli"),
    TextField("AltroAlimentazione", 30), FlagField("AcquaFlu"), FlagField("VaporeFlu"), FlagField("AltroFlu"),
    TextField("AltroFluido", 30),
};
inline constexpr auto kTipo4Record = PlantRecord("Cogeneratore", kTipo4FirstPart, kTipo4SecondPart);
static_assert(LayoutSize(kTipo4Record) == 2316);
inline const char* const kTipo4File = "Cogeneratori.pro";
