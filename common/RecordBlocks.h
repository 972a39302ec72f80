#pragma once
// Blocks of fields that several records share.
#include "common/RecordLayout.h"

// Three attached files and their descriptions, at the end of the client and plant records and
// inside the article record.
inline constexpr RecordField kAttachmentBlock[] = {
    TextField("File01", 250), TextField("File02", 250), TextField("File03", 250),
    TextField("Desc01", 250), TextField("Desc02", 250), TextField("Desc03", 250),
};
static_assert(LayoutSize(kAttachmentBlock) == 1506);

// The client's plant, in the client record and the document record.
inline constexpr RecordField kPlantSummaryBlock[] = {
    TextField("Impianto", 50),    TextField("Catasto", 50), TextField("Matricola", 30),
    TextField("Fabbricante", 30), TextField("Modello", 30), TextField("PotenzaMax", 20),
};
static_assert(LayoutSize(kPlantSummaryBlock) == 216);

// Where a plant stands, in the plant records and the report records.
inline constexpr RecordField kPlantAddressBlock[] = {
    TextField("ComuneImp", 50), TextField("ProvImp", 2), TextField("IndirizzoImp", 50), TextField("NumImp", 10),
    TextField("PalImp", 10),    TextField("ScaImp", 10), TextField("IntImp", 10),
};
static_assert(LayoutSize(kPlantAddressBlock) == 149);

// The person or firm responsible for a plant, with the four independent title flags, in the plant
// records and the report records.
inline constexpr RecordField kResponsiblePartyBlock[] = {
    TextField("CognomeResp", 30),   TextField("NomeResp", 30),  TextField("CodFiscResp", 16),
    TextField("RagioneResp", 120),  TextField("IvaResp", 11),   TextField("IndirizzoResp", 50),
    TextField("NumResp", 10),       TextField("ComuneResp", 50), TextField("ProvResp", 2),
    FlagField("Proprietario"),      FlagField("Occupante"),     FlagField("Amministratore"),
    FlagField("Terzo"),
};
static_assert(LayoutSize(kResponsiblePartyBlock) == 340);
