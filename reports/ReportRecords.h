#pragma once
// The pieces of the report records that several report types share.
#include <span>

#include "common/ConfiguredControls.h"
#include "common/RecordBlocks.h"

// The maintainer firm that made the check: in every report record, kept between cards by the
// editor and between runs in the configuration file.
inline constexpr RecordField kMaintainerBlock[] = {
    TextField("RagioneMan", 120), TextField("IvaMan", 11), TextField("IndirizzoMan", 50),
    TextField("NumMan", 10),      TextField("ComuneMan", 50), TextField("ProvMan", 2),
};
static_assert(LayoutSize(kMaintainerBlock) == 249);

// Where the maintainer firm is kept in the configuration file, control by control.
inline constexpr ConfiguredKey kMaintainerKeys[] = {
    {"Ragione Sociale", "txtRagioneMan"}, {"Partita Iva", "txtIvaMan"}, {"Indirizzo", "txtIndirizzoMan"},
    {"Numero Civico", "txtNumMan"},       {"Comune", "txtComuneMan"},   {"Provincia", "txtProvMan"},
};
inline constexpr ConfiguredControls kMaintainer{"Impresa Manutentrice", kMaintainerKeys};

// The report and its plant: number, date, pages, cadastre code and maximum power.
inline constexpr RecordField kReportIdentification[] = {
    TextField("NumRapporto", 30), TextField("Data", 20),    TextField("Pagina", 20),
    TextField("PagTot", 20),      TextField("Catasto", 50), TextField("PotenzaMax", 20),
};

// The technical documentation: five questions, each a Sì and a No box.
inline constexpr RecordField kDocumentationFlags[] = {
    FlagField("ConformeSi"),     FlagField("ConformeNo"),     FlagField("LibImpiantoSi"), FlagField("LibImpiantoNo"),
    FlagField("LibUsoSi"),       FlagField("LibUsoNo"),       FlagField("LibCompilatoSi"),
    FlagField("LibCompilatoNo"), FlagField("FunzionaSi"),     FlagField("FunzionaNo"),
};

// The visit: the next maintenance, arrival and departure, the technician.
inline constexpr RecordField kVisitTexts[] = {
    TextField("Raccomanda", 30), TextField("Arrivo", 5), TextField("Partenza", 5), TextField("Tecnico", 120),
};

// The water treatment of heating and of hot water, five boxes each.
inline constexpr RecordField kWaterTreatmentFlags[] = {
    FlagField("RiscaldaNR"), FlagField("RiscaldaAS"), FlagField("RiscaldaFI"), FlagField("RiscaldaAD"),
    FlagField("RiscaldaCC"), FlagField("AcsNR"),      FlagField("AcsAS"),      FlagField("AcsFI"),
    FlagField("AcsAD"),      FlagField("AcsCC"),
};

// The improvements of the check-list; each type words them its own way.
inline constexpr RecordField kImprovementFlags[] = {
    FlagField("Valvole"), FlagField("Isolamento"), FlagField("Trattamento"), FlagField("Sostituzione"),
};

// The responsible party's texts and its title flags, for the records that keep the flags apart
// from the texts.
inline constexpr std::span<const RecordField> kResponsiblePartyTexts = std::span(kResponsiblePartyBlock).first(9);
inline constexpr std::span<const RecordField> kTitleFlags = std::span(kResponsiblePartyBlock).last(4);
static_assert(LayoutSize(kResponsiblePartyTexts) == 328);

// The head of the records of the heat-generator and chiller reports, alike up to the water
// hardness: identification, the plant's address, its responsible party with the title flags,
// the maintainer firm (at 655), the technical documentation and the visit.
inline constexpr RecordField kReportHead[] = {
    BlockField("Identification", kReportIdentification),
    BlockField("PlantAddressBlock", kPlantAddressBlock),
    BlockField("ResponsiblePartyBlock", kResponsiblePartyBlock),
    BlockField("MaintainerBlock", kMaintainerBlock),
    BlockField("Documentation", kDocumentationFlags),
    BlockField("Visit", kVisitTexts),
    TextField("Durezza", 10),
};
static_assert(LayoutSize(kReportHead) == 1109);
static_assert(OffsetOf(kReportHead, "MaintainerBlock") == 655);

// The head of the records of the heat-exchanger and cogeneration reports, texts only, alike up
// to the unit's serial number: identification, the plant's address, its responsible party
// without the title flags, the maintainer firm (at 643), the visit, the water hardness and the
// unit's maker, model and serial number. Their flags follow their own texts.
inline constexpr RecordField kUnitReportHead[] = {
    BlockField("Identification", kReportIdentification),
    BlockField("PlantAddressBlock", kPlantAddressBlock),
    BlockField("ResponsiblePartyBlock", kResponsiblePartyTexts),
    BlockField("MaintainerBlock", kMaintainerBlock),
    BlockField("Visit", kVisitTexts),
    TextField("Durezza", 10),
    TextField("Fabbricante", 30),
    TextField("Modello", 30),
    TextField("Matricola", 30),
};
static_assert(LayoutSize(kUnitReportHead) == 1160);
static_assert(OffsetOf(kUnitReportHead, "MaintainerBlock") == 643);
