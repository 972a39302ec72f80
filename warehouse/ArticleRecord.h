/*
 * The fixed layout of one article record in the article file: twenty-two text fields and one
 * attachment block, in stored order, and the file's name. The export window, the picker and the
 * editor all read and write records through this one table, so a field's name and capacity here
 * bind all of them.
 */
#pragma once
// The record of Magazzino.pro: one article or service.
#include "common/RecordBlocks.h"

inline constexpr RecordField kArticleRecord[] = {
    TextField("Codice", 30),
    TextField("Tipologia", 250),
    TextField("Marca", 250),
    TextField("Modello", 250),
    TextField("Accessori", 250),
    TextField("Descrizione", 250),
    TextField("Fornitore", 250),
    TextField("Recapiti", 250),
    TextField("Data", 50),
    TextField("Costo", 15),
    TextField("Valore", 15),
    TextField("Documento", 250),
    TextField("Ordine", 250),
    TextField("Prezzo", 15),
    TextField("PercIva", 2),
    TextField("Prezzo_con_Iva", 15),
    TextField("Collocazione", 250),
    TextField("Giacenza", 15),
    TextField("Sottoscorta", 15),
    TextField("Note", 250),
    BlockField("AttachmentBlock", kAttachmentBlock),
    TextField("Cartella", 250),
    TextField("CartellaDesc", 250),
};
// A change to any capacity that alters the record's total size stops the build here rather than
// silently changing every record's byte length.
static_assert(LayoutSize(kArticleRecord) == 4950);

inline const char* const kArticleFile = "Magazzino.pro";
