/*
 * Describes the printed type-4 (cogeneration) control report as one constant page of form
 * elements: named check squares, cell outlines, fixed texts, and texts with {field} placeholders
 * that are fitted between given x bounds. Sections D and E, the heading, the improvements and the
 * numbered observations head are defined here. JoinFormPieces joins them with shared pieces such
 * as kFrame, kSquaresAB and kClosing. The square names and placeholders use the same names as the
 * editor card's controls (chkLuogoInstSi, txtCogeneratore), so renaming a control there means
 * renaming it here as well. y grows down the page, from 12 at the heading to 192 at the
 * observations head.
 */
#include "reports/v/AllegatoVPage.h"

#include "reports/ReportPage.h"

namespace {
using namespace ReportPage;

// D, six checks on the left, four on the right, the last of them beside the
// third line of its question; E, the supply and the fluid.
constexpr FormElement kSquaresDE[] = {
    FormCheck("chkLuogoInstSi", 82, 85), FormCheck("chkLuogoInstNo", 88, 85), FormCheck("chkLuogoInstNc", 94, 85),
    FormCheck("chkCircuitoIdraSi", 170, 85), FormCheck("chkCircuitoIdraNo", 176, 85),
    FormCheck("chkCircuitoIdraNc", 182, 85),
    FormCheck("chkDimensioniVentSi", 82, 89), FormCheck("chkDimensioniVentNo", 88, 89),
    FormCheck("chkDimensioniVentNc", 94, 89),
    FormCheck("chkCircuitoOlioSi", 170, 89), FormCheck("chkCircuitoOlioNo", 176, 89),
    FormCheck("chkCircuitoOlioNc", 182, 89),
    FormCheck("chkOstruzVentSi", 82, 93), FormCheck("chkOstruzVentNo", 88, 93), FormCheck("chkOstruzVentNc", 94, 93),
    FormCheck("chkAlimentaCombSi", 170, 93), FormCheck("chkAlimentaCombNo", 176, 93),
    FormCheck("chkAlimentaCombNc", 182, 93),
    FormCheck("chkLineeEletSi", 82, 97), FormCheck("chkLineeEletNo", 88, 97), FormCheck("chkLineeEletNc", 94, 97),
    FormCheck("chkCaminoSi", 82, 101), FormCheck("chkCaminoNo", 88, 101), FormCheck("chkCaminoNc", 94, 101),
    FormCheck("chkCapsulaSi", 82, 105), FormCheck("chkCapsulaNo", 88, 105), FormCheck("chkCapsulaNc", 94, 105),
    FormCheck("chkScambioCalSi", 170, 105), FormCheck("chkScambioCalNo", 176, 105),
    FormCheck("chkScambioCalNc", 182, 105),
    FormCheck("chkGas", 48, 120), FormCheck("chkGasolio", 68, 120),
    FormCheck("chkGPL", 48, 124), FormCheck("chkAltroAli", 68, 124),
    FormCheck("chkAcquaFlu", 48, 128),
    FormCheck("chkVaporeFlu", 48, 132), FormCheck("chkAltroFlu", 68, 132),
};

// The measures of E in two rows of four cells; the last cell stays empty.
constexpr FormElement kCells[] = {
    FormOutline(12, 139, 53, 150),  FormOutline(53, 139, 95, 150),  FormOutline(95, 139, 142, 150),
    FormOutline(142, 139, 187, 150), FormOutline(12, 150, 53, 162), FormOutline(53, 150, 95, 162),
    FormOutline(95, 150, 142, 162), FormOutline(142, 150, 187, 162),
};

// The annex line is printed right of centre at x 142. The report title is printed four units lower
// at x 12, the left margin that the D and E heads also use (y 81 and 109). Both lines use
// kHeading.
constexpr FormElement kHead[] = {
    FormText(142, 12, "ALLEGATO V (Art. 2)", kHeading),
    FormText(12, 16, "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 4 (cogeneratori)", kHeading),
};

// The left heads read "Si" without its accent, the right ones "S\u00ec".
constexpr FormElement kTextsD[] = {
    FormText(12, 81, "D. CONTROLLO DELL'IMPIANTO", kBold),
    FormText(82, 81, "Si"),
    FormText(88, 81, "No"),
    FormText(94, 81, "Nc"),
    FormText(170, 81, "S\u00ec"),
    FormText(176, 81, "No"),
    FormText(182, 81, "Nc"),
    FormText(12, 85, "Luogo di installazione idoneo (esame visivo):"),
    FormText(12, 89, "Adeguate dimensioni aperture di ventilazione (esame visivo):"),
    FormText(12, 93, "Aperture di ventilazione libere da ostruzioni (esame visivo):"),
    FormText(12, 97, "Linee elettriche e cablaggi idonei (esame visivo):"),
    FormText(12, 101, "Camino e canale da fumo idonei (esame visivo):"),
    FormText(12, 105, "Capsula insonorizzante idonea (esame visivo):"),
    FormText(112, 85, "Tenuta circuito idraulico idonea:"),
    FormText(112, 89, "Tenuta circuito olio idonea:"),
    FormText(112, 93, "Tenuta circuito alimentazione combustibile idonea:"),
    FormText(112, 98, "Funzionalit\u00e0 dello scambiatore di calore di"),
    FormText(112, 101.5, "separazione tra unit\u00e0 cogenerativa e impianto"),
    FormText(112, 105, "edificio (se presente) idonea:"),
};

// The measures' values are centred between bounds of their own, which need not be their cell's
// edges.
constexpr FormElement kTextsE[] = {
    FormWords(FormText(12, 109, "E. CONTROLLO E VERIFICA ENERGETICA DEL COGENERATORE CG {txtCogeneratore}", kBold),
              12, kRight),
    FormWords(FormText(12, 112.7, "Fabbricante:  {txtFabbricante}    Modello:  {txtModello}    Matricola:  "
        "{txtMatricola}"), 12, kRight),
    // The left column up to the powers at x 108.
    FormWords(FormText(12, 116.2, "Tipologia:  {txtTipologia}"), 12, 108),
    FormText(12, 120, "Alimentazione:"),
    FormText(12, 128, "Fluido vettore termico in uscita:"),
    FormText(52, 120, "Gas naturale"),
    FormText(52, 124, "GPL"),
    FormText(72, 120, "Gasolio"),
    FormWords(FormText(72, 124, "Altro: {txtAltroAlimentazione}"), 72, 108),
    FormText(52, 128, "Acqua"),
    FormText(52, 132, "Vapore"),
    FormWords(FormText(72, 132, "Altro: {txtAltroFluido}"), 72, 108),

    FormFigures(FormText(108, 116.6, "Potenza elettrica nominale ai morsetti: {txtMorsElet} (kW)"), 108, kRight),
    FormFigures(FormText(108, 120.3, "Potenza assorbita con il combustibile: {txtAssorbita} (kW)"), 108, kRight),
    FormFigures(FormText(108, 123.9, "Potenza termica nominale (massimo recupero): {txtMaxRecupero} (kW)"), 108,
                kRight),
    FormText(108, 127.5, "Potenza termica a piena potenza con by-pass"),
    FormFigures(FormText(108, 130.8, "fumi aperto (se presente): {txtBypass} (kW)"), 108, kRight),
    FormFigures(FormText(108, 134.4, "Emissioni monossido di carbonio CO riportati al 5% di O: {txtMonossido}"), 108,
                kRight),

    FormText(16.5, 139.5, "Temperatura aria comburente"),
    InCell(FormCentred(16, 51, 144.3, "{txtTempComb} \u00b0C"), kCells[0]),
    FormText(58.6, 139.5, "Temperatura acqua in uscita"),
    InCell(FormCentred(51.5, 95, 144.3, "{txtAcquaUsc} \u00b0C"), kCells[1]),
    FormText(103, 139.5, "Temp. acqua in ingresso (\u00b0C)"),
    InCell(FormCentred(91, 145, 144.3, "{txtAcquaIng} \u00b0C"), kCells[2]),
    FormText(146, 139.5, "Potenza ai morsetti del generatore"),
    InCell(FormCentred(150.6, 177.6, 144.3, "{txtMorsGene} (kW)"), kCells[3]),
    FormText(14, 151, "Temperatura acqua motore (m.c.i.)"),
    InCell(FormCentred(15.6, 49.6, 157, "{txtAcquaMotore} \u00b0C"), kCells[4]),
    FormText(60.4, 150.3, "Temperatura fumi a valle"),
    FormText(59.8, 152.8, "dello scambiatore fumi (\u00b0C)"),
    InCell(FormCentred(52, 95.5, 157, "{txtFumiValle} \u00b0C"), kCells[5]),
    FormText(104, 150.3, "Temperatura fumi a monte"),
    FormText(103.9, 152.8, "dello scambiatore fumi (\u00b0C)"),
    InCell(FormCentred(91.3, 145.3, 157, "{txtFumiMonte} \u00b0C"), kCells[6]),
};

// The same four improvements as the card's check boxes, in the same order, printed at x 51 four
// units apart from y 174 to 186. The printed wording is longer than the card's: for example, the
// last line here reads "su più livelli di temperatura" where the card has "su più temperature".
constexpr FormElement kImprovements[] = {
    FormText(51, 174, "L'adozione di valvole termostatiche sui corpi scaldanti"),
    FormText(51, 178, "L'isolamento della rete di distribuzione nei locali non riscaldati"),
    FormText(51, 182, "L'introduzione di un sistema di trattamento dell'acqua sanitaria e per riscaldamento, ove "
        "assente"),
    FormText(51, 186, "La sostituzione di un sistema di regolazione on/off con un sistema programmabile su pi\u00f9 "
        "livelli di temperatura."),
};

// The observations head carries its footnote number (10) as plain printed text. At y 192 it sits
// six units below the last improvement line at 186, and it is bold like the section heads.
constexpr FormElement kObservationsNumbered[] = {FormText(13, 192, "OSSERVAZIONI (10):", kBold)};

// Outlines first (the frame, the squares with their marks, the measurement cells, the boxes of
// the notes), then the texts from the top down, then the signature lines.
constexpr auto kPage = JoinFormPieces(
    kFrame, kSquaresAB, kSquaresOneTreatment, kSquaresDE, kCheckListSquares, kWorkingSquares, kCells, kNoteBoxes,
    kHead, kPageNumber, kTextsAB, kTextsC, kTextsOneTreatment, kTextsD, kTextsE, kCheckListHead, kImprovements,
    kObservationsNumbered, kNotes, kClosing);
}  // namespace

// Every call gives the same fixed layout, and no record data is read here. The type-4 print
// window's design receives this function, not a built page.
FormPage AllegatoVPage() { return kPage; }
