#include "reports/iv/AllegatoIVPage.h"

#include "reports/ReportPage.h"

namespace {
using namespace ReportPage;

// D, the plant's checks; E, the services, the supply and the fluid (whose "Acqua surriscaldata"
// has no square), and the exchanger's checks.
constexpr FormElement kSquaresDE[] = {
    FormCheck("chkLuogoInstSi", 70, 89), FormCheck("chkLuogoInstNo", 76, 89), FormCheck("chkLuogoInstNc", 82, 89),
    FormCheck("chkStatoCoibSi", 170, 89), FormCheck("chkStatoCoibNo", 176, 89), FormCheck("chkStatoCoibNc", 182, 89),
    FormCheck("chkLineeEletSi", 70, 93), FormCheck("chkLineeEletNo", 76, 93), FormCheck("chkLineeEletNc", 82, 93),
    FormCheck("chkAssenzePerdSi", 170, 93), FormCheck("chkAssenzePerdNo", 176, 93),
    FormCheck("chkAssenzePerdNc", 182, 93),
    FormCheck("chkClimatizzazione", 80, 104), FormCheck("chkAcs", 122, 104),
    FormCheck("chkCaldaAli", 48, 118), FormCheck("chkSurriscaldaAli", 68, 118),
    FormCheck("chkPotenzaSi", 170, 118), FormCheck("chkPotenzaNo", 176, 118), FormCheck("chkPotenzaNc", 182, 118),
    FormCheck("chkVaporeAli", 48, 122), FormCheck("chkAltroAli", 68, 122),
    FormCheck("chkStatoSi", 170, 122), FormCheck("chkStatoNo", 176, 122), FormCheck("chkStatoNc", 182, 122),
    FormCheck("chkCaldaFlu", 48, 126),
    FormCheck("chkDispositiviSi", 170, 126), FormCheck("chkDispositiviNo", 176, 126),
    FormCheck("chkDispositiviNc", 182, 126),
    FormCheck("chkVaporeFlu", 48, 130), FormCheck("chkAltroFlu", 68, 130),
    FormCheck("chkAssenzaSi", 170, 130), FormCheck("chkAssenzaNo", 176, 130), FormCheck("chkAssenzaNc", 182, 130),
};

// The measures of E in two rows of four cells; the last cell stays empty.
constexpr FormElement kCells[] = {
    FormOutline(12, 137, 50, 149),  FormOutline(50, 137, 99, 149),  FormOutline(99, 137, 149, 149),
    FormOutline(149, 137, 187, 149), FormOutline(12, 149, 50, 161), FormOutline(50, 149, 99, 161),
    FormOutline(99, 149, 149, 161), FormOutline(149, 149, 187, 161),
};

constexpr FormElement kHead[] = {
    FormText(142, 12, "ALLEGATO IV (Art. 2)", kHeading),
    FormText(12, 16, "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 3 (scambiatori)", kHeading),
};

constexpr FormElement kTitleD[] = {FormText(12, 85, "D. CONTROLLO DELL'IMPIANTO (esami visivi)", kBold)};

// The measures that the card keeps in section D print in E's table, each value centred between
// bounds of its own, which need not be its cell's edges.
constexpr FormElement kTextsDE[] = {
    FormText(12, 89, "Luogo di installazione idoneo:"),
    FormText(12, 93, "Linee elettriche idonee:"),
    FormText(112, 89, "Stato delle coibentazioni idoneo:"),
    FormText(112, 93, "Assenza perdite dal circuito idraulico:"),

    FormWords(FormText(12, 100, "E. CONTROLLO E VERIFICA ENERGETICA DELLO SCAMBIATORE SC {txtScambiatore}", kBold),
              12, kRight),
    // The exchanger's data up to the square of its service and its power, from x 79.4.
    FormWords(FormText(12, 104, "Fabbricante:  {txtFabbricante}"), 12, 79.4),
    FormWords(FormText(12, 108, "Modello:  {txtModello}"), 12, 79.4),
    FormWords(FormText(12, 112, "Matricola:  {txtMatricola}"), 12, 79.4),
    FormText(84, 104, "Climatizzazione invernale"),
    FormText(126, 104, "Produzione ACS"),
    FormFigures(FormText(79.4, 109, "Potenza termica nominale: {txtPotTermicaNom} (kW)"), 79.4, kRight),
    FormText(12, 118, "Alimentazione:"),
    FormText(52, 118, "Acqua calda"),
    FormText(52, 122, "Vapore"),
    FormText(72, 118, "Acqua surriscaldata"),
    // Up to the checks at x 108.
    FormWords(FormText(72, 122, "Altro: {txtAltroAlimentazione}"), 72, 108),
    FormText(12, 126, "Fluido vettore termico in uscita:"),
    FormText(52, 126, "Acqua calda"),
    FormText(52, 130, "Vapore"),
    FormWords(FormText(72, 130, "Altro: {txtAltroFluido}"), 72, 108),

    FormText(170, 114, "S\u00ec"),
    FormText(176, 114, "No"),
    FormText(182, 114, "Nc"),
    FormText(108, 118, "Potenza compatibile con i dati di progetto:"),
    FormText(108, 122, "Stato delle coibentazioni idoneo:"),
    FormText(108, 126, "Dispositivi di regolazione e controllo funzionanti:"),
    FormText(108, 130, "Assenza di trafilamenti sulla valvola di regolazione:"),

    FormText(19, 138.5, "Temperatura esterna"),
    InCell(FormCentred(13, 48, 144, "{txtEsterna} \u00b0C"), kCells[0]),
    FormText(57.6, 138.5, "Temperatura mandata Primario"),
    InCell(FormCentred(51.5, 95, 144, "{txtMandataPri} \u00b0C"), kCells[1]),
    FormText(108, 138.5, "Temperatura ritorno Primario"),
    InCell(FormCentred(96, 150, 144, "{txtRitornoPri} \u00b0C"), kCells[2]),
    FormText(158.4, 138.5, "Potenza termica"),
    InCell(FormCentred(153.5, 180, 144, "{txtPotTermica} (kW)"), kCells[3]),
    FormText(18, 150.5, "Portata fluido Primario"),
    InCell(FormCentred(14, 48, 157, "{txtFluidoPri} (m\u00b3 / h)"), kCells[4]),
    FormText(56.4, 150.5, "Temperatura mandata Secondario"),
    InCell(FormCentred(51.5, 95, 157, "{txtMandataSec} \u00b0C"), kCells[5]),
    FormText(107, 150.5, "Temperatura ritorno Secondario"),
    InCell(FormCentred(96, 150, 157, "{txtRitornoSec} \u00b0C"), kCells[6]),
};

constexpr FormElement kImprovements[] = {
    FormText(51, 174, "L'adozione di valvole termostatiche sui corpi scaldanti"),
    FormText(51, 178, "Verifica coerenza tra parametri della curva climatica impostati sulla centralina ed i valori "
        "di temperatura ambiente"),
    FormText(51, 182, "Verifica presenza perdite di acqua"),
    FormText(51, 186, "Installazione di adeguato \"involucro\" di coibentazione per lo scambiatore se non presente"),
};

// Outlines first (the frame, the squares with their marks, the measurement cells, the boxes of
// the notes), then the texts from the top down, then the signature lines.
constexpr auto kPage = JoinFormPieces(
    kFrame, kSquaresAB, kSquaresHeatingAndHotWater, kSquaresDE, kCheckListSquares, kWorkingSquares, kCells, kNoteBoxes,
    kHead, kPageNumber, kTextsAB, kTextsC, kTextsHeatingAndHotWater, kTitleD, kAnswerHeadsD, kTextsDE, kCheckListHead,
    kImprovements, kObservationsTitle, kNotes, kClosing);
}  // namespace

FormPage AllegatoIVPage() { return kPage; }
