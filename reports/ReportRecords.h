#pragma once
// The pieces of the report records that several report types share.
#include "common/RecordBlocks.h"

// The maintainer firm that made the check: in every report record, kept between cards by the
// editor and between runs in the configuration file.
inline constexpr RecordField kMaintainerBlock[] = {
    TextField("RagioneMan", 120), TextField("IvaMan", 11), TextField("IndirizzoMan", 50),
    TextField("NumMan", 10),      TextField("ComuneMan", 50), TextField("ProvMan", 2),
};
static_assert(LayoutSize(kMaintainerBlock) == 249);

// Where each field of the maintainer firm is kept in the configuration file.
struct MaintainerKey {
  const char* field;
  const char* key;
};
inline constexpr const char* kMaintainerSection = "Impresa Manutentrice";
inline constexpr MaintainerKey kMaintainerKeys[] = {
    {"RagioneMan", "Ragione Sociale"}, {"IvaMan", "Partita Iva"}, {"IndirizzoMan", "Indirizzo"},
    {"NumMan", "Numero Civico"},       {"ComuneMan", "Comune"},   {"ProvMan", "Provincia"},
};

// The head of the records of the heat-generator and chiller reports, alike up to the water
// hardness: identification, the plant's address, its responsible party with the title flags,
// the maintainer firm (at 655), the technical documentation and the visit.
inline constexpr RecordField kReportHead[] = {
    TextField("NumRapporto", 30),
    TextField("Data", 20),
    TextField("Pagina", 20),
    TextField("PagTot", 20),
    TextField("Catasto", 50),
    TextField("PotenzaMax", 20),
    BlockField("PlantAddressBlock", kPlantAddressBlock),
    BlockField("ResponsiblePartyBlock", kResponsiblePartyBlock),
    BlockField("MaintainerBlock", kMaintainerBlock),
    FlagField("ConformeSi"),
    FlagField("ConformeNo"),
    FlagField("LibImpiantoSi"),
    FlagField("LibImpiantoNo"),
    FlagField("LibUsoSi"),
    FlagField("LibUsoNo"),
    FlagField("LibCompilatoSi"),
    FlagField("LibCompilatoNo"),
    FlagField("FunzionaSi"),
    FlagField("FunzionaNo"),
    TextField("Raccomanda", 30),
    TextField("Arrivo", 5),
    TextField("Partenza", 5),
    TextField("Tecnico", 120),
    TextField("Durezza", 10),
};
static_assert(LayoutSize(kReportHead) == 1109);
static_assert(OffsetOf(kReportHead, "MaintainerBlock") == 655);
