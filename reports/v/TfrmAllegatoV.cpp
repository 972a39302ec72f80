/*
 * Declares the type-4 (cogeneration) report editor entirely as constant data handed to
 * ReportEditor: card items grouped into sections A to F, the Enter order of the text fields, and
 * kType. kType ties the record layout, the section list and the field list to the open functions
 * of the print, search and export windows. Sections A and B, and parts of C and F, come from
 * shared ReportCard pieces; D and E are laid out here. The control names match the record and the
 * printed page: chkLuogoInst, for example, lines up with the record flags LuogoInstSi, LuogoInstNo
 * and LuogoInstNc and with the page squares of the same names.
 */
#include "reports/v/TfrmAllegatoV.h"

#include "reports/ReportCard.h"
#include "reports/v/AllegatoVRecord.h"
#include "reports/v/TfrmExpAllegatiV.h"
#include "reports/v/TfrmStampaAllegatoV.h"
#include "reports/v/TfrmTrovaAllegatoV.h"

// Starts out null; nothing in this file assigns it.
TfrmAllegatoV* frmAllegatoV = nullptr;

namespace {
using K = CardItemKind;
using namespace ReportCard;

// Section C reuses the shared water-treatment block under the caption "Trattamento:". Its flags
// are TrattamentoNR to TrattamentoCC in the record, and Enter in txtDurezza jumps to
// chkTrattamentoNR.
constexpr CardSection kBlocksC[] = {OneTreatmentBlock("Trattamento:")};

// The ten questions of section D, in rows 0 to 9 of a single column. The final 3 matches the three
// Si/No/Nc flags that each question has in the record and on the page. The order follows the
// record's order, while the printed page moves the last four questions into a right-hand column.
constexpr CardItem kPlantChecks[] = {
    {K::Answers, "chkLuogoInst", "Luogo di installazione idoneo (esame visivo):", 0, 0, 3},
    {K::Answers, "chkDimensioniVent", "Adeguate dimensioni aperture di ventilazione (esame visivo):", 1, 0, 3},
    {K::Answers, "chkOstruzVent", "Aperture di ventilazione libere da ostruzioni (esame visivo):", 2, 0, 3},
    {K::Answers, "chkLineeElet", "Linee elettriche e cablaggi idonei (esame visivo):", 3, 0, 3},
    {K::Answers, "chkCamino", "Camino e canali da fumo idonei (esame visivo):", 4, 0, 3},
    {K::Answers, "chkCapsula", "Capsula insonorizzante idonea (esame visivo):", 5, 0, 3},
    {K::Answers, "chkCircuitoIdra", "Tenuta circuito idraulico idonea:", 6, 0, 3},
    {K::Answers, "chkCircuitoOlio", "Tenuta circuito olio idonea:", 7, 0, 3},
    {K::Answers, "chkAlimentaComb", "Tenuta circuito alimentazione combustibile idonea:", 8, 0, 3},
    {K::Answers, "chkScambioCal",
     "Funzionalit\u00e0 dello scambiatore di calore di separazione tra unit\u00e0\n"
     "cogenerativa e impianto edificio (se presente) idonea:",
     9, 0, 3},
};

// Row 0 holds the unit's name and type side by side. Row 1 holds the maker, model and serial
// number, each with its caption above the box. Together these five start the Enter chain that
// begins after txtDurezza.
constexpr CardItem kUnit[] = {
    {K::Edit, "txtCogeneratore", "COGENERATORE CG:", 0, 0, 1},
    {K::Edit, "txtTipologia", "Tipologia:", 0, 1, 1},
    {K::EditUnderCaption, "txtFabbricante", "Fabbricante:", 1, 0, 1},
    {K::EditUnderCaption, "txtModello", "Modello:", 1, 1, 1},
    {K::EditUnderCaption, "txtMatricola", "Matricola:", 1, 2, 1},
};
// The "Altro:" boxes and the texts beside them are free of each other.
// Two boxes a row, as on the printed form, to leave the measures room.
constexpr CardItem kSupply[] = {
    {K::Check, "chkGas", "Gas naturale", 0, 0},
    {K::Check, "chkGasolio", "Gasolio", 0, 1},
    {K::Check, "chkGPL", "GPL", 1, 0},
    {K::Check, "chkAltroAli", "Altro:", 1, 1},
    {K::Edit, "txtAltroAlimentazione", "", 1, 2, 1},
};
// The same shape as kSupply with one column fewer: Acqua and Vapore on row 0, and Altro with its
// free text on row 1.
constexpr CardItem kFluid[] = {
    {K::Check, "chkAcquaFlu", "Acqua", 0, 0},
    {K::Check, "chkVaporeFlu", "Vapore", 0, 1},
    {K::Check, "chkAltroFlu", "Altro:", 1, 0},
    {K::Edit, "txtAltroFluido", "", 1, 1, 1},
};
// The powers, the emission and the temperatures, each with its unit after it.
constexpr CardItem kMeasures[] = {
    {K::Edit, "txtMorsElet", "Potenza elettrica nominale ai morsetti:", 0, 0},
    {K::Label, "lblMorsElet", "(kW)", 0, 2},
    {K::Edit, "txtAssorbita", "Potenza assorbita con il combustibile:", 1, 0},
    {K::Label, "lblAssorbita", "(kW)", 1, 2},
    {K::Edit, "txtMaxRecupero", "Potenza termica nominale (massimo recupero):", 2, 0},
    {K::Label, "lblMaxRecupero", "(kW)", 2, 2},
    {K::Edit, "txtBypass", "Potenza termica a piena potenza con by-pass fumi aperto (se presente):", 3, 0},
    {K::Label, "lblBypass", "(kW)", 3, 2},
    {K::Edit, "txtMonossido", "Emissioni di monossido di carbonio CO riportati al 5% di O:", 4, 0},
    {K::Edit, "txtTempComb", "Temperatura aria comburente:", 5, 0},
    {K::Label, "lblTempComb", "\u00b0C", 5, 2},
    {K::Edit, "txtAcquaUsc", "Temperatura acqua in uscita:", 6, 0},
    {K::Label, "lblAcquaUsc", "\u00b0C", 6, 2},
    {K::Edit, "txtAcquaIng", "Temperatura acqua in ingresso (\u00b0C):", 7, 0},
    {K::Label, "lblAcquaIng", "\u00b0C", 7, 2},
    {K::Edit, "txtMorsGene", "Potenza ai morsetti del generatore:", 8, 0},
    {K::Label, "lblMorsGene", "(kW)", 8, 2},
    {K::Edit, "txtAcquaMotore", "Temperatura acqua motore (solo m.c.i.):", 9, 0},
    {K::Label, "lblAcquaMotore", "\u00b0C", 9, 2},
    {K::Edit, "txtFumiValle", "Temperatura fumi a valle dello scambiatore fumi (\u00b0C):", 10, 0},
    {K::Label, "lblFumiValle", "\u00b0C", 10, 2},
    {K::Edit, "txtFumiMonte", "Temperatura fumi a monte dello scambiatore fumi (\u00b0C):", 11, 0},
    {K::Label, "lblFumiMonte", "\u00b0C", 11, 2},
};
// The supply and fluid groups share row 0 in columns 0 and 1, each with its own title control. The
// measures take row 1 with no caption.
constexpr CardSection kBlocksE[] = {
    {"shpAlimentazione", "Alimentazione:", kSupply, 0, 0, 1, 1, "titAlimentazione", true},
    {"shpFluido", "Fluido vettore termico in uscita:", kFluid, 0, 1, 1, 1, "titFluido", true},
    {"shpMisure", "", kMeasures, 1, 0, 1, 2},
};

// The four improvements in the order the page prints them. The card's wording is shorter than the
// printed lines.
constexpr CardItem kImprovements[] = {
    {K::Check, "chkValvole", "Adozione di valvole termostatiche sui corpi scaldanti", 0, 0},
    {K::Check, "chkIsolamento", "Isolamento della rete di distribuzione nei locali non riscaldati", 1, 0},
    {K::Check, "chkTrattamento",
     "Introduzione sistema di trattamento acqua sanitaria e per riscaldamento, ove assente", 2, 0},
    {K::Check, "chkSostituzione",
     "Sostituz. di sistema di regolaz. on/off con sistema programmabile su pi\u00f9 temperature", 3, 0},
};
// Section F joins the shared improvements block, built from the list above, with the shared notes
// block.
constexpr CardSection kBlocksF[] = {ImprovementsBlock(kImprovements), kNotesBlock};

// One entry per section, A to F: a title, a help text, a control of the section, and the section's
// contents. D alone names no control there, since it is made only of answer checks.
constexpr ReportSection kSections[] = {
    {"A. DATI IDENTIFICATIVI", "Visualizza la sezione dell'Allegato V relativa ai dati identificativi.",
     "txtNumRapporto", kSectionA},
    {"B. DOCUMENTAZIONE TECNICA", "Visualizza la sezione dell'Allegato V relativa alla documentazione tecnica.",
     "txtRaccomanda", kSectionB},
    {"C. TRATTAMENTO DELL'ACQUA", "Visualizza la sezione dell'Allegato V relativa al trattamento dell'acqua.",
     "txtDurezza", SectionC(kBlocksC)},
    {"D. CONTROLLO DELL'IMPIANTO", "Visualizza la sezione dell'Allegato V relativa al controllo dell'impianto.",
     nullptr, {"", "D. CONTROLLO DELL'IMPIANTO", kPlantChecks, 0, 0, 1, 1, "titSezioneD"}},
    {"E. CONTROLLO COGENERATORE CG",
     "Visualizza la sezione dell'Allegato V relativa al controllo e alla verifica energetica del Cogeneratore CG.",
     "txtCogeneratore",
     {"", "E. CONTROLLO E VERIFICA ENERGETICA DEL COGENERATORE CG", kUnit, 0, 0, 1, 1, "titSezioneE", true,
      kBlocksE}},
    {"F. CHECK-LIST", "Visualizza la sezione dell'Allegato V relativa alla check-list.", "txtOsservazioni",
     CheckListPanel(kBlocksF)},
};

// Enter moves from each field to the one named last. Through section E the chain follows the
// card's order and wraps from txtFumiMonte back to txtCogeneratore, so Enter never leaves E. The
// middle number equals the field's width in kAllegatoVRecord where the record declares it: 30 for
// the unit and Altro texts and for txtMonossido, 10 for powers and temperatures. Change both
// together.
constexpr FieldDesign kFields[] = {
    // Enter leaves the one field of the water treatment for its first box.
    {"txtDurezza", 10, "chkTrattamentoNR"},
    {"txtCogeneratore", 30, "txtTipologia"},
    {"txtTipologia", 30, "txtFabbricante"},
    {"txtFabbricante", 30, "txtModello"},
    {"txtModello", 30, "txtMatricola"},
    {"txtMatricola", 30, "txtAltroAlimentazione"},
    {"txtAltroAlimentazione", 30, "txtAltroFluido"},
    {"txtAltroFluido", 30, "txtMorsElet"},
    {"txtMorsElet", 10, "txtAssorbita"},
    {"txtAssorbita", 10, "txtMaxRecupero"},
    {"txtMaxRecupero", 10, "txtBypass"},
    {"txtBypass", 10, "txtMonossido"},
    {"txtMonossido", 30, "txtTempComb"},
    {"txtTempComb", 10, "txtAcquaUsc"},
    {"txtAcquaUsc", 10, "txtAcquaIng"},
    {"txtAcquaIng", 10, "txtMorsGene"},
    {"txtMorsGene", 10, "txtAcquaMotore"},
    {"txtAcquaMotore", 10, "txtFumiValle"},
    {"txtFumiValle", 10, "txtFumiMonte"},
    {"txtFumiMonte", 10, "txtCogeneratore"},
};

// The print key "tipo4" is the same one the type-4 print design uses, and the archive name
// "AllegatoV" is the same one its search design uses. The last three entries are the functions the
// editor calls for Stampa, Trova and Esporta.
const ReportTypeDesign kType{
    "frmAllegatoV",
    " Velontra Pro - Allegato V",
    "TIPO 4 (cogeneratori)",
    "tipo4",
    "AllegatoV",
    "Compila il Rapporto di Controllo importando i dati dall'archivio Cogeneratori.",
    kAllegatoVRecord,
    kSections,
    kFields,
    {},
    TfrmStampaAllegatoV::open,
    TfrmTrovaAllegatoV::open,
    TfrmExpAllegatiV::open,
};
}  // namespace

// Returns the single namespace-level design, so every caller gets the same object, which lives as
// long as the program.
const ReportTypeDesign& AllegatoVType() { return kType; }

// The editor takes all of its type-specific setup from kType.
TfrmAllegatoV::TfrmAllegatoV() : ReportEditor(kType) {}
