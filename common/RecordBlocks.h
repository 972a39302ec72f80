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
