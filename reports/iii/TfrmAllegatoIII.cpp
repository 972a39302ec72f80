/*
 * Describes the type-2 chiller card as constant tables and hands them to ReportEditor through one
 * ReportTypeDesign. The item arrays build sections A to F, and kFields gives each text field its
 * width and the field Enter moves to. kAllegatoIIIRecord ties every control to a record field by
 * name, so the card's order and the record's order can differ. AllegatoIIIType exposes the same
 * design the constructor passes on, and the design's three open functions are what the editor
 * calls to print, search and export.
 */
#include "reports/iii/TfrmAllegatoIII.h"

#include "reports/ReportCard.h"
#include "reports/iii/AllegatoIIIRecord.h"
#include "reports/iii/TfrmExpAllegatiIII.h"
#include "reports/iii/TfrmStampaAllegatoIII.h"
#include "reports/iii/TfrmTrovaAllegatoIII.h"

// Stays null here; nothing in this file creates the editor or assigns it.
TfrmAllegatoIII* frmAllegatoIII = nullptr;

namespace {
using K = CardItemKind;
using namespace ReportCard;

// Section C gets its treatment boxes from this one block. Its first box, chkTrattamentoNR, is
// where Enter from txtDurezza lands, and the record holds the five flags TrattamentoNR to
// TrattamentoCC.
constexpr CardSection kBlocksC[] = {OneTreatmentBlock("Trattamento")};

// The visual checks in the order the card shows them; the record keeps them in another.
constexpr CardItem kPlantChecks[] = {
    {K::Answers, "chkLocale", "Locale di installazione idoneo:", 0, 0, 3},
    {K::Answers, "chkDimensioni", "Dimensioni aperture di ventilazione adeguate:", 1, 0, 3},
    {K::Answers, "chkOstruzioni", "Aperture di ventilazione libere da ostruzioni:", 2, 0, 3},
    {K::Answers, "chkLinee", "Linee elettriche idonee:", 3, 0, 3},
    {K::Answers, "chkCoibentazioni", "Coibentazioni idonee:", 4, 0, 3},
};

// The fuel of a direct flame stands after the caption of its box, on the same line.
constexpr CardItem kChiller[] = {
    {K::Edit, "txtGruppo", "GRUPPO FRIGO GF:", 0, 0, 2},
    {K::Edit, "txtCircuiti", "N\u00b0 circuiti:", 0, 1, 1},
    {K::EditUnderCaption, "txtFabbricante", "Fabbricante:", 1, 0, 1},
    {K::EditUnderCaption, "txtModello", "Modello:", 1, 1, 1},
    {K::EditUnderCaption, "txtMatricola", "Matricola:", 1, 2, 1},
    {K::Check, "chkRecupero", "Ad assorbimento per recupero del calore", 2, 0},
    {K::Check, "chkFiamma", "Ad assorbimento a fiamma diretta con combustibile:", 3, 0},
    {K::Edit, "txtFiammaComb", "", 3, 1, 1},
    {K::Check, "chkCompressione", "A ciclo di compressione con motore elettrico o endotermico", 4, 0},
    {K::Edit, "txtPotFrigorifera", "Potenza frigorifera nominale in raffrescamento (kW):", 5, 0, 0},
    {K::Edit, "txtPotTermica", "Potenza termica nominale in riscaldamento (kW):", 6, 0, 0},
    {K::Label, "lblModalita", "Prova eseguita in modalit\u00e0:", 7, 0},
    {K::Check, "chkRaffrescamento", "Raffrescamento", 7, 1},
    {K::Check, "chkRiscaldamento", "Riscaldamento", 7, 2},
};
// Each Answers item with the count 3 lines up with three record flags of the same stem, so
// chkGasRef pairs with GasRefSi, GasRefNo and GasRefNc. The stem must stay the same here and in
// the record.
constexpr CardItem kChillerChecks[] = {
    {K::Answers, "chkGasRef", "Assenza perdite di gas refrigerante:", 0, 0, 3},
    {K::Answers, "chkLeak",
     "Presenza apparecchiatura automatica rilevazione diretta\nfughe refrigerante (leak detector):", 1, 0, 3},
    {K::Answers, "chkParametri",
     "Presenza apparecchiatura automatica rilevazione indiretta\nfughe refrigerante (parametri termodinamici):", 2,
     0, 3},
    {K::Answers, "chkIncrostazioni", "Scambiatori di calore puliti e liberi da incrostazioni:", 3, 0, 3},
};
// Three rows of three measures, each a caption over its field and the unit after it; the circuit
// measured has no unit.
constexpr CardItem kMeasures[] = {
    {K::EditUnderCaption, "txtSurriscalda", "Surriscaldamento:", 0, 0},
    {K::Label, "lblSurriscalda", "\u00b0C", 1, 1},
    {K::EditUnderCaption, "txtRaffredda", "Sottoraffreddamento:", 0, 2},
    {K::Label, "lblRaffredda", "\u00b0C", 1, 3},
    {K::EditUnderCaption, "txtCondens", "T condens.", 0, 4},
    {K::Label, "lblCondens", "\u00b0C", 1, 5},
    {K::EditUnderCaption, "txtEvapor", "T evaporazione:", 2, 0},
    {K::Label, "lblEvapor", "\u00b0C", 3, 1},
    {K::EditUnderCaption, "txtIngEst", "T ing. lato est.", 2, 2},
    {K::Label, "lblIngEst", "\u00b0C", 3, 3},
    {K::EditUnderCaption, "txtUscEst", "T usc. lato est.", 2, 4},
    {K::Label, "lblUscEst", "\u00b0C", 3, 5},
    {K::EditUnderCaption, "txtIngUte", "T ing. lato utenze:", 4, 0},
    {K::Label, "lblIngUte", "\u00b0C", 5, 1},
    {K::EditUnderCaption, "txtUscUte", "T usc. lato utenze:", 4, 2},
    {K::Label, "lblUscUte", "\u00b0C", 5, 3},
    {K::EditUnderCaption, "txtCircuito", "N\u00b0 circuito:", 4, 4},
};
// Both blocks hang under section E's panel with empty titles, the checks block listed before the
// measures block. The units are separate labels, so the record keeps only the values, as texts of
// width 10.
constexpr CardSection kBlocksE[] = {
    {"shpVerifiche", "", kChillerChecks, 0, 0, 1, 1, ""},
    {"shpMisure", "", kMeasures, 1, 0, 1, 1, ""},
};

// These four boxes pair with the flags Gradini, Temperature, Rete and Canali, which the type-2
// record lists as flags of its own.
constexpr CardItem kImprovements[] = {
    {K::Check, "chkGradini",
     "Sostituzione generatori on/off con altri di pari potenza a pi\u00f9 gradini o a regolaz. continua", 0, 0},
    {K::Check, "chkTemperature",
     "Sostituzione di sistemi regolazione on/off con sistemi programmabili su pi\u00f9 temperature", 1, 0},
    {K::Check, "chkRete",
     "Isolamento della rete di distribuzione acqua refrigerata/calda nei locali non climatizzati", 2, 0},
    {K::Check, "chkCanali",
     "Isolamento dei canali di distribuzione aria fredda/calda nei locali non climatizzati", 3, 0},
};
// Section F's focus field, txtOsservazioni, is one of the record's four 250-character texts.
constexpr CardSection kBlocksF[] = {ImprovementsBlock(kImprovements), kNotesBlock};

// One entry per button, A to F: caption, tooltip, the field that takes the focus, then the panel.
// D names no focus field. A and B reuse shared panels, C is built from kBlocksC, and E's panel
// carries kBlocksE after the flag true.
constexpr ReportSection kSections[] = {
    {"A. DATI IDENTIFICATIVI", "Visualizza la sezione dell'Allegato III relativa ai dati identificativi.",
     "txtNumRapporto", kSectionA},
    {"B. DOCUMENTAZIONE TECNICA", "Visualizza la sezione dell'Allegato III relativa alla documentazione tecnica.",
     "txtRaccomanda", kSectionB},
    {"C. TRATTAMENTO DELL'ACQUA", "Visualizza la sezione dell'Allegato III relativa al trattamento dell'acqua.",
     "txtDurezza", SectionC(kBlocksC)},
    {"D. CONTROLLO DELL'IMPIANTO", "Visualizza la sezione dell'Allegato III relativa al controllo dell'impianto.",
     nullptr,
     {"", "D. CONTROLLO DELL'IMPIANTO (esami visivi)", kPlantChecks, 0, 0, 1, 1, "titSezioneD"}},
    {"E. CONTROLLO GRUPPO FRIGO",
     "Visualizza la sezione dell'Allegato III relativa al controllo e alla verifica energetica del Gruppo Frigo GF.",
     "txtGruppo",
     {"", "E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO FRIGO GF", kChiller, 0, 0, 1, 1, "titSezioneE", true,
      kBlocksE}},
    {"F. CHECK-LIST", "Visualizza la sezione dell'Allegato III relativa alla check-list.", "txtOsservazioni",
     CheckListPanel(kBlocksF)},
};

// Every chiller width matches its record TextField, for example txtFiammaComb 30 and txtPotTermica
// 10. From txtGruppo, Enter walks the chiller data, the powers and the nine measures in card
// order, and txtCircuito leads back to txtGruppo, so these seventeen fields form one loop.
constexpr FieldDesign kFields[] = {
    // Enter leaves the one field of the water treatment for its first box.
    {"txtDurezza", 10, "chkTrattamentoNR"},
    {"txtGruppo", 30, "txtCircuiti"},
    {"txtCircuiti", 30, "txtFabbricante"},
    {"txtFabbricante", 30, "txtModello"},
    {"txtModello", 30, "txtMatricola"},
    {"txtMatricola", 30, "txtFiammaComb"},
    {"txtFiammaComb", 30, "txtPotFrigorifera"},
    {"txtPotFrigorifera", 10, "txtPotTermica"},
    {"txtPotTermica", 10, "txtSurriscalda"},
    {"txtSurriscalda", 10, "txtRaffredda"},
    {"txtRaffredda", 10, "txtCondens"},
    {"txtCondens", 10, "txtEvapor"},
    {"txtEvapor", 10, "txtIngEst"},
    {"txtIngEst", 10, "txtUscEst"},
    {"txtUscEst", 10, "txtIngUte"},
    {"txtIngUte", 10, "txtUscUte"},
    {"txtUscUte", 10, "txtCircuito"},
    {"txtCircuito", 10, "txtGruppo"},
};

// The fourth string is the tag the print design also uses, and the fifth is also passed to the
// search design. The three open functions are the editor's print, search and export, in that
// order.
const ReportTypeDesign kType{
    "frmAllegatoIII",
    " Velontra Pro - Allegato III",
    "TIPO 2 (gruppi frigo)",
    "tipo2",
    "AllegatoIII",
    "Compila il Rapporto di Controllo importando i dati dall'archivio Gruppi Frigo.",
    kAllegatoIIIRecord,
    kSections,
    kFields,
    {},  // every group is a question's answers or the title of responsibility
    TfrmStampaAllegatoIII::open,
    TfrmTrovaAllegatoIII::open,
    TfrmExpAllegatiIII::open,
};
}  // namespace

// Returns the same static object the constructor passes to ReportEditor.
const ReportTypeDesign& AllegatoIIIType() { return kType; }

// Everything on the card comes from kType; the class adds nothing of its own.
TfrmAllegatoIII::TfrmAllegatoIII() : ReportEditor(kType) {}
