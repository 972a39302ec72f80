/*
 * Lays out the printed page of the type-1 report as one constant list of form elements. The type's
 * own pieces are the squares of D and E, the measurement cells, the heading, the texts of D and E
 * and the improvements of the check-list. They join the pieces shared through ReportPage in the
 * order JoinFormPieces receives them. Placeholders in braces, such as {txtGruppo}, name boxes of
 * the editor, and each square carries the name of one of the editor's check boxes. Each labelled
 * square sits 4 units left of its text: chkSingolo is at x 80 with "Gruppo termico singolo" at 84,
 * and chkNaturale is at 55 with "Naturale" at 59. The three answer squares of a question share the
 * y of its text.
 */
#include "reports/ii/AllegatoIIPage.h"

#include "reports/ReportPage.h"

namespace {
using namespace ReportPage;

// D, the left questions under their heads at x 70, 76, 82 and the right ones at 170, 176, 182;
// E, the generator, the service, the fuel, the smoke exhaust and the checks.
constexpr FormElement kSquaresDE[] = {
    FormCheck("chkLocaleSi", 70, 89), FormCheck("chkLocaleNo", 76, 89), FormCheck("chkLocaleNc", 82, 89),
    FormCheck("chkFumoSi", 170, 89), FormCheck("chkFumoNo", 176, 89), FormCheck("chkFumoNc", 182, 89),
    FormCheck("chkGeneratoriSi", 70, 93), FormCheck("chkGeneratoriNo", 76, 93), FormCheck("chkGeneratoriNc", 82, 93),
    FormCheck("chkTemperaturaSi", 170, 93), FormCheck("chkTemperaturaNo", 176, 93),
    FormCheck("chkTemperaturaNc", 182, 93),
    FormCheck("chkOstruzioniSi", 70, 97), FormCheck("chkOstruzioniNo", 76, 97), FormCheck("chkOstruzioniNc", 82, 97),
    FormCheck("chkPerditeSi", 170, 97), FormCheck("chkPerditeNo", 176, 97), FormCheck("chkPerditeNc", 182, 97),
    FormCheck("chkDimensioniSi", 70, 101), FormCheck("chkDimensioniNo", 76, 101), FormCheck("chkDimensioniNc", 82, 101),
    FormCheck("chkTenutaSi", 170, 101), FormCheck("chkTenutaNo", 176, 101), FormCheck("chkTenutaNc", 182, 101),
    FormCheck("chkSingolo", 80, 110), FormCheck("chkModulare", 122, 110),
    FormCheck("chkTubo", 80, 114), FormCheck("chkCalda", 122, 114),
    FormCheck("chkInvernale", 12, 125), FormCheck("chkAcs", 55, 125),
    FormCheck("chkComandoSi", 170, 125), FormCheck("chkComandoNo", 176, 125), FormCheck("chkComandoNc", 182, 125),
    FormCheck("chkSicurezzaSi", 170, 129), FormCheck("chkSicurezzaNo", 176, 129),
    FormCheck("chkSicurezzaNc", 182, 129),
    FormCheck("chkGPL", 34, 130), FormCheck("chkGas", 55, 130),
    FormCheck("chkScaricoSi", 170, 133), FormCheck("chkScaricoNo", 176, 133), FormCheck("chkScaricoNc", 182, 133),
    FormCheck("chkGasolio", 34, 134), FormCheck("chkAltro", 55, 134),
    FormCheck("chkPulitoSi", 170, 137), FormCheck("chkPulitoNo", 176, 137), FormCheck("chkPulitoNc", 182, 137),
    FormCheck("chkNaturale", 55, 141), FormCheck("chkForzata", 72, 141),
    FormCheck("chkRiflussoSi", 170, 141), FormCheck("chkRiflussoNo", 176, 141), FormCheck("chkRiflussoNc", 182, 141),
    FormCheck("chkUniSi", 170, 145), FormCheck("chkUniNo", 176, 145), FormCheck("chkUniNc", 182, 145),
};

// Nine measurement cells share the band from y 149 to 161 and tile x 12 to 187 with no gaps, each
// right edge being the next cell's left edge; the first cell runs from 12 to 30 and is 18 wide.
// kGeneratorChecks puts the column heads at y 149.5 to 152.8 and the values on y 157. It pairs
// each value with a cell by index through InCell, so moving a cell's edges here moves the box its
// value is tied to.
constexpr FormElement kCells[] = {
    FormOutline(12, 149, 30, 161), FormOutline(30, 149, 48, 161), FormOutline(48, 149, 64, 161),
    FormOutline(64, 149, 80, 161), FormOutline(80, 149, 104, 161), FormOutline(104, 149, 120, 161),
    FormOutline(120, 149, 140, 161), FormOutline(140, 149, 160, 161), FormOutline(160, 149, 187, 161),
};

// The type's heading: the annex title at x 142 and, below it at x 12, the report title, both in
// the heading style.
constexpr FormElement kHead[] = {
    FormText(142, 12, "ALLEGATO II (Art. 2)", kHeading),
    FormText(12, 16, "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 1 (gruppi termici)", kHeading),
};

// The title of D at y 85 sits one row above the first line of questions at y 89. The questions
// then step by 4 down to y 101, the same rows as their squares in kSquaresDE.
constexpr FormElement kTitleD[] = {
    FormText(12, 85, "D. CONTROLLO DELL'IMPIANTO", kBold),
};

// The plant checks and the generator, down to the heads of its checks.
constexpr FormElement kPlantAndGenerator[] = {
    FormText(12, 89, "Per installazione interna - in locale idoneo:"),
    FormText(96, 89, "Canale da fumo o condotti di scarico idonei (esame visivo):"),
    FormText(12, 93, "Per installazione esterna - generatori idonei:"),
    FormText(96, 93, "Sistema di regolazione temperatura ambiente funzionante:"),
    FormText(12, 97, "Aperture ventilaz./aerazione libere da ostruzioni:"),
    FormText(96, 97, "Assenza di perdite di combustibile liquido:"),
    FormText(12, 101, "Adeguate dimensioni aperture ventilaz./aerazione:"),
    FormText(96, 101, "Idonea tenuta dell'impianto interno e raccordi con il generatore:"),

    FormWords(FormText(12, 106, "E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO TERMICO GT {txtGruppo}", kBold), 12,
              122),
    FormFigures(FormText(122, 106, "Data installazione: {txtDataInst}"), 122, kRight),
    // The generator's data up to the squares of its kind at x 80.
    FormWords(FormText(12, 110, "Fabbricante:  {txtFabbricante}"), 12, 80),
    FormText(84, 110, "Gruppo termico singolo"),
    FormText(126, 110, "Gruppo termico modulare"),
    FormWords(FormText(12, 114, "Modello:  {txtModello}"), 12, 80),
    FormText(84, 114, "Tubo / Nastro radiante"),
    FormText(126, 114, "Generatore d'aria calda"),
    FormWords(FormText(12, 118, "Matricola:  {txtMatricola}"), 12, 80),
    FormFigures(FormText(80, 118, "Pot. term. nominale max al focolare {txtMax} (kW)   Pot. term. nominale utile "
        "{txtUtile} (kW)"), 80, kRight),
};

// The generator's checks, service, fuel and smoke exhaust, and the measures.
constexpr FormElement kGeneratorChecks[] = {
    FormText(16, 125, "Climatizzazione invernale"),
    FormText(59, 125, "Produzione ACS"),
    FormText(98, 125, "Dispositivi di comando e regolazione funzionanti correttamente:"),
    FormText(98, 129, "Dispositivi di sicurezza non manomessi e/o cortocircuitati:"),
    FormText(12, 130, "Combustibile:"),
    FormText(38, 130, "GPL"),
    FormText(59, 130, "Gas naturale"),
    FormText(98, 133, "Valvola di sicurezza alla sovrapressione a scarico libero:"),
    FormText(38, 134, "Gasolio"),
    FormWords(FormText(59, 134, "Altro: {txtAltroComb}"), 59, 98),
    FormText(98, 137, "Controllato e pulito lo scambiatore lato fumi:"),
    FormText(12, 141, "Modalit\u00e0 di evacuazione fumi:"),
    FormText(59, 141, "Naturale"),
    FormText(76, 141, "Forzata"),
    FormText(98, 141, "Presenza riflusso dei prodotti della combustione:"),
    FormFigures(FormText(12, 145, "Depressione nel canale da fumo: {txtCanale} (Pa)"), 12, 98),
    FormText(98, 145, "Risultati controllo, secondo UNI 10389-1, conformi alla legge:"),
    FormText(14, 149.5, "Temperatura"),
    FormText(33, 149.5, "Temp. Aria"),
    FormText(124, 149.5, "Rendimento"),
    FormText(143.5, 149.5, "Rendimento"),
    FormText(169, 149.5, "Modulo"),
    FormText(53.5, 150.5, "O2"),
    FormText(69, 150.5, "CO2"),
    FormText(86.2, 150.5, "Bacharach"),
    FormText(105.5, 150.5, "CO corretto"),
    FormText(18, 152.5, "Fumi"),
    FormText(32, 152.5, "comburente"),
    FormText(122, 152.5, "di combustione"),
    FormText(141, 152.8, "minimo di legge"),
    FormText(169, 152.8, "termico"),
    InCell(FormCentred(14, 28, 157, "{txtFumi} \u00b0C"), kCells[0]),
    InCell(FormCentred(28, 48, 157, "{txtComburente} \u00b0C"), kCells[1]),
    InCell(FormCentred(48, 64, 157, "{txtO2}%"), kCells[2]),
    InCell(FormCentred(56, 88, 157, "{txtCO2}%"), kCells[3]),
    InCell(FormCentred(84, 100, 157, "{txtBacharach}"), kCells[4]),
    InCell(FormCentred(99, 125, 157, "{txtCorretto} (ppm)"), kCells[5]),
    InCell(FormCentred(116, 143, 157, "{txtRendComb}%"), kCells[6]),
    InCell(FormCentred(126, 173, 157, "{txtRendMin}%"), kCells[7]),
    InCell(FormCentred(153.4, 193, 157, "{txtModulo}"), kCells[8]),
};

// The four improvement lines of the check-list run at x 51 from y 174 to 186, one every 4 units.
// They come in the same order as the editor's improvement boxes, chkValvole to chkSostituzione.
constexpr FormElement kImprovements[] = {
    FormText(51, 174, "L'adozione di valvole termostatiche sui corpi scaldanti"),
    FormText(51, 178, "L'isolamento della rete di distribuzione nei locali non riscaldati"),
    FormText(51, 182, "L'introduzione di un sistema di trattamento dell'acqua sanitaria e per riscaldamento, "
        "ove assente"),
    FormText(51, 186, "La sostituzione di un sistema di regolazione on/off con un sistema programmabile su "
        "pi\u00f9 livelli di temperatura"),
};

// Outlines first (the frame, the squares with their marks, the measurement cells, the boxes of
// the notes), then the texts from the top down, then the signature lines. Nothing overlaps but
// the marks, which fall inside their squares.
constexpr auto kPage = JoinFormPieces(
    kFrame, kSquaresAB, kSquaresHeatingAndHotWater, kSquaresDE, kCheckListSquares, kWorkingSquares, kCells, kNoteBoxes,
    kHead, kPageNumber, kTextsAB, kTextsC, kTextsHeatingAndHotWater, kTitleD, kAnswerHeadsD, kPlantAndGenerator,
    kAnswerHeadsE, kGeneratorChecks, kCheckListHead, kImprovements, kObservationsTitle, kNotes, kClosing);
}  // namespace

// Returns the page by value; since kPage is constexpr, every call yields the same layout, fixed at
// compile time.
FormPage AllegatoIIPage() { return kPage; }
