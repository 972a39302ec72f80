/*
 * Lays out the client record kept in Clienti.pro as an ordered list of text, flag and block
 * fields, and names that file.
 */
#pragma once
// The record of Clienti.pro.
#include "common/RecordBlocks.h"

inline constexpr RecordField kClientRecord[] = {
    TextField("Cognome", 30),
    TextField("Nome", 30),
    TextField("Ragione", 120),
    TextField("Indirizzo", 50),
    TextField("Num", 10),
    TextField("Comune", 50),
    TextField("Prov", 2),
    TextField("Cap", 12),
    FlagField("Proprietario"),
    FlagField("Occupante"),
    FlagField("Amministratore"),
    FlagField("Terzo"),
    TextField("TelCasa", 30),
    TextField("TelUff", 30),
    TextField("TelCel", 30),
    TextField("Fax", 30),
    TextField("Email", 50),
    TextField("Recapito", 50),
    TextField("CodFisc", 16),
    TextField("Carta", 30),
    TextField("ScadeCarta", 30),
    TextField("PartitaIva", 11),
    TextField("Iban", 27),
    BlockField("PlantSummaryBlock", kPlantSummaryBlock),
    TextField("Questioni", 250),
    TextField("Note", 250),
    FlagField("Ricontatta", 20),
    FlagField("Pubblicita", 20),
    BlockField("AttachmentBlock", kAttachmentBlock),
};
// LayoutSize must give 2935 for this list, so a change to any width, or an added or removed field,
// stops the build until this number is changed. The text widths match the maximum lengths the
// client editor gives the same fields, for example Cognome 30, CodFisc 16 and Iban 27.
static_assert(LayoutSize(kClientRecord) == 2935);

inline const char* const kClientFile = "Clienti.pro";
