#include "reports/iii/AllegatoIIIPage.h"

#include "reports/ReportPage.h"

namespace {
using namespace ReportPage;

// The squares of the plant checks, the chiller and the check-list. Every square is found by its
// box's name: the page keeps its own order of the checks, which is neither the card's nor the
// record's.
constexpr FormElement kSquares[] = {
    // D, the left questions under their heads at x 70, 76, 82 and the right ones at 170, 176, 182
    FormCheck("chkLocaleSi", 70, 89), FormCheck("chkLocaleNo", 76, 89), FormCheck("chkLocaleNc", 82, 89),
    FormCheck("chkLineeSi", 170, 89), FormCheck("chkLineeNo", 176, 89), FormCheck("chkLineeNc", 182, 89),
    FormCheck("chkDimensioniSi", 70, 93), FormCheck("chkDimensioniNo", 76, 93), FormCheck("chkDimensioniNc", 82, 93),
    FormCheck("chkCoibentazioniSi", 170, 93), FormCheck("chkCoibentazioniNo", 176, 93),
    FormCheck("chkCoibentazioniNc", 182, 93),
    FormCheck("chkOstruzioniSi", 70, 97), FormCheck("chkOstruzioniNo", 76, 97), FormCheck("chkOstruzioniNc", 82, 97),
    // E, the kind of chiller, the test modes and the checks, each level with its question's second line
    FormCheck("chkRecupero", 82, 110), FormCheck("chkFiamma", 82, 114), FormCheck("chkCompressione", 82, 118),
    FormCheck("chkGasRefSi", 170, 125), FormCheck("chkGasRefNo", 176, 125), FormCheck("chkGasRefNc", 182, 125),
    FormCheck("chkLeakSi", 170, 133), FormCheck("chkLeakNo", 176, 133), FormCheck("chkLeakNc", 182, 133),
    FormCheck("chkRaffrescamento", 46, 134), FormCheck("chkRiscaldamento", 70, 134),
    FormCheck("chkParametriSi", 170, 141), FormCheck("chkParametriNo", 176, 141),
    FormCheck("chkParametriNc", 182, 141),
    FormCheck("chkIncrostazioniSi", 170, 145), FormCheck("chkIncrostazioniNo", 176, 145),
    FormCheck("chkIncrostazioniNc", 182, 145),
    // F, the check-list
    FormCheck("chkGradini", 47, 174), FormCheck("chkTemperature", 47, 178), FormCheck("chkRete", 47, 182),
    FormCheck("chkCanali", 47, 186),
};
// The measurement cells of E.
constexpr FormElement kCells[] = {
    FormOutline(12, 149, 30, 161), FormOutline(30, 149, 48, 161), FormOutline(48, 149, 64, 161),
    FormOutline(64, 149, 80, 161), FormOutline(80, 149, 104, 161), FormOutline(104, 149, 123, 161),
    FormOutline(123, 149, 144, 161), FormOutline(144, 149, 165, 161), FormOutline(165, 149, 187, 161),
};

constexpr FormElement kHeadings[] = {
    FormText(142, 12, "ALLEGATO III (Art. 2)", kHeading),
    FormText(12, 16, "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 2 (gruppi frigo)", kHeading),
};
constexpr FormElement kTitleD[] = {FormText(12, 84, "D. CONTROLLO DELL'IMPIANTO (esami visivi)", kBold)};
// The plant checks and the chiller, down to the heads of its checks. The fuel of a direct flame
// prints whether or not its box is ticked.
constexpr FormElement kPlantAndChiller[] = {
    FormText(12, 89, "Locale di installazione idoneo:"),
    FormText(113, 89, "Linee elettriche idonee:"),
    FormText(12, 93, "Dimensioni aperture di ventilazione adeguate:"),
    FormText(113, 93, "Coibentazioni idonee:"),
    FormText(12, 97, "Aperture di ventilazione libere da ostruzioni:"),

    FormWords(FormText(12, 105, "E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO FRIGO GF {txtGruppo}", kBold), 12,
              kRight),
    // The chiller's data up to the squares of its kind at x 82.
    FormWords(FormText(12, 110, "Fabbricante:  {txtFabbricante}"), 12, 82),
    FormText(86, 110, "Ad assorbimento per recupero del calore"),
    FormWords(FormText(12, 114, "Modello:  {txtModello}"), 12, 82),
    FormWords(FormText(86, 114, "Ad assorbimento a fiamma diretta con combustibile {txtFiammaComb}"), 86, kRight),
    FormWords(FormText(12, 118, "Matricola:  {txtMatricola}"), 12, 82),
    FormText(86, 118, "A ciclo di compressione con motore elettrico o endotermico"),
};
// The chiller's circuits, powers and test modes, its checks, and the measures; the circuit
// measured has no unit, and its value is centred between bounds past the frame's right side, kept
// to its cell.
constexpr FormElement kChillerChecks[] = {
    // The left column up to the checks at x 98.
    FormFigures(FormText(12, 122, "N\u00b0 circuiti:  {txtCircuiti}"), 12, 98),
    FormText(98, 125, "Assenza perdite di gas refrigerante:"),
    FormFigures(FormText(12, 126, "Potenza frigorifera nominale in raffrescamento:  {txtPotFrigorifera} (kW)"), 12, 98),
    FormText(98, 129, "Presenza apparecchiatura automatica rilevazione diretta"),
    FormFigures(FormText(12, 130, "Potenza termica nominale in riscaldamento:  {txtPotTermica} (kW)"), 12, 98),
    FormText(98, 133, "fughe refrigerante (leak detector):"),
    FormText(12, 134, "Prova eseguita in modalit\u00e0:"),
    FormText(50, 134, "raffrescamento"),
    FormText(74, 134, "riscaldamento"),
    FormText(98, 137, "Presenza apparecchiatura automatica rilevazione indiretta"),
    FormText(98, 141, "fughe refrigerante (parametri termodinamici):"),
    FormText(98, 145, "Scambiatori di calore puliti e liberi da incrostazioni:"),
    FormText(15, 150.5, "Surriscald."),
    FormText(31.6, 150.5, "Sottoraffredd."),
    FormText(49.5, 150.5, "T condens."),
    FormText(66.4, 150.5, "T evapor."),
    FormText(84, 150.5, "T ing. lato est."),
    FormText(105.4, 150.5, "T usc. lato est."),
    FormText(124, 150.5, "T ing. lato utenze"),
    FormText(145, 150.5, "T usc. lato utenze"),
    FormText(170, 150.5, "N\u00b0 circuito"),
    InCell(FormCentred(14, 28, 157, "{txtSurriscalda} \u00b0C"), kCells[0]),
    InCell(FormCentred(28, 48, 157, "{txtRaffredda} \u00b0C"), kCells[1]),
    InCell(FormCentred(48, 64, 157, "{txtCondens} \u00b0C"), kCells[2]),
    InCell(FormCentred(56, 88, 157, "{txtEvapor} \u00b0C"), kCells[3]),
    InCell(FormCentred(84, 100, 157, "{txtIngEst} \u00b0C"), kCells[4]),
    InCell(FormCentred(100, 127, 157, "{txtUscEst} \u00b0C"), kCells[5]),
    InCell(FormCentred(118, 148, 157, "{txtIngUte} \u00b0C"), kCells[6]),
    InCell(FormCentred(131, 178, 157, "{txtUscUte} \u00b0C"), kCells[7]),
    InCell(FormCentred(154, 196, 157, "{txtCircuito}"), kCells[8]),
};
constexpr FormElement kImprovements[] = {
    FormText(51, 174, "La sostituzione di generatori a regolazione on/off, con altri di pari potenza a pi\u00f9 "
        "gradini o a regolazione continua."),
    FormText(51, 178, "La sostituzione dei sistemi di regolazione on/off con sistemi programmabili su pi\u00f9 "
        "livelli di temperatura."),
    FormText(51, 182, "L'isolamento della rete di distribuzione acqua refrigerata/calda nei locali non "
        "climatizzati."),
    FormText(51, 186, "L'isolamento dei canali di distribuzione aria fredda/calda nei locali non climatizzati."),
};

// Outlines first (the frame, the squares with their marks, the measurement cells, the boxes of
// the notes), then the texts from the top down, then the signature lines.
constexpr auto kPage = JoinFormPieces(
    kFrame, kSquaresAB, kSquaresOneTreatment, kSquares, kWorkingSquares, kCells, kNoteBoxes, kHeadings, kPageNumber,
    kTextsAB, kTextsC, kTextsOneTreatment, kTitleD, kAnswerHeadsD, kPlantAndChiller, kAnswerHeadsE, kChillerChecks,
    kCheckListHead, kImprovements, kObservationsTitle, kNotes, kClosing);
}  // namespace

FormPage AllegatoIIIPage() { return kPage; }
