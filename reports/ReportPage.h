#pragma once
// What the printed pages of the report types share, piece by piece: the frame, the squares and
// texts of sections A and B, the head of section C and its treatments (heating and hot water, or
// one treatment alone), the answer heads of sections D and E, the check-list's head and squares,
// whether the plant may work, the note boxes, the notes, the closing declaration and the
// signature lines. Each type's page puts these pieces together with its own (JoinFormPieces),
// outlines first, then the texts, the signature lines last. A text that prints a value keeps to
// the room its place leaves: up to the next text, square or cell on its line, or the frame's boxes.
#include "common/FormPrintout.h"

namespace ReportPage {
inline constexpr FormFont kHeading{"Tahoma", 11, true};
inline constexpr FormFont kPageLine{"Tahoma", 10, false};
inline constexpr FormFont kBold{"Tahoma", 9, true};

inline constexpr FormElement kFrame[] = {FormOutline(10, 10, 189, 274)};
// The right edge of the boxes and cells inside the frame, to which every line keeps; section A's
// right-hand texts start at kRightA, where the lines on their left end.
inline constexpr double kRight = 187;
inline constexpr double kRightA = 153;

inline constexpr FormElement kSquaresAB[] = {
    // Titolo di responsabilit\u00e0
    FormCheck("chkProprietario", 40, 46), FormCheck("chkOccupante", 60, 46), FormCheck("chkAmministratore", 80, 46),
    FormCheck("chkTerzo", 120, 46),
    // B
    FormCheck("chkConformeSi", 70, 63), FormCheck("chkConformeNo", 76, 63),
    FormCheck("chkLibUsoSi", 170, 63), FormCheck("chkLibUsoNo", 176, 63),
    FormCheck("chkLibImpiantoSi", 70, 67), FormCheck("chkLibImpiantoNo", 76, 67),
    FormCheck("chkLibCompilatoSi", 170, 67), FormCheck("chkLibCompilatoNo", 176, 67),
};

// C, heating above hot water, the five treatments under the same labels.
inline constexpr FormElement kSquaresHeatingAndHotWater[] = {
    FormCheck("chkRiscaldaNR", 92, 76), FormCheck("chkRiscaldaAS", 112, 76), FormCheck("chkRiscaldaFI", 126, 76),
    FormCheck("chkRiscaldaAD", 143, 76), FormCheck("chkRiscaldaCC", 163, 76),
    FormCheck("chkAcsNR", 92, 80), FormCheck("chkAcsAS", 112, 80), FormCheck("chkAcsFI", 126, 80),
    FormCheck("chkAcsAD", 143, 80), FormCheck("chkAcsCC", 163, 80),
};
// C, the one treatment of the types that keep no hot water apart.
inline constexpr FormElement kSquaresOneTreatment[] = {
    FormCheck("chkTrattamentoNR", 76, 76), FormCheck("chkTrattamentoAS", 97, 76),
    FormCheck("chkTrattamentoFI", 113, 76), FormCheck("chkTrattamentoAD", 132, 76),
    FormCheck("chkTrattamentoCC", 154, 76),
};

// F, the check-list of the types whose improvements are the heat generators' four.
inline constexpr FormElement kCheckListSquares[] = {
    FormCheck("chkValvole", 47, 174), FormCheck("chkIsolamento", 47, 178), FormCheck("chkTrattamento", 47, 182),
    FormCheck("chkSostituzione", 47, 186),
};
// Whether the plant may work, in the closing declaration.
inline constexpr FormElement kWorkingSquares[] = {
    FormCheck("chkFunzionaSi", 48, 228), FormCheck("chkFunzionaNo", 58, 228),
};

// The boxes of the observations, recommendations and prescriptions
inline constexpr FormElement kNoteBoxes[] = {
    FormOutline(12, 191, 187, 200), FormOutline(12, 200, 187, 209), FormOutline(12, 209, 187, 218),
};

// Nothing stands at the page line's right: it may reach the frame.
inline constexpr FormElement kPageNumber[] = {
    FormFigures(FormText(142, 16.2, "Pagina (1) :  {txtPagina}  di  {txtPagTot}", kPageLine), 142, kFrame[0].x2),
};

inline constexpr FormElement kTextsAB[] = {
    FormText(12, 22, "A. DATI IDENTIFICATIVI", kBold),
    FormWords(FormText(45, 22, "Codice catasto: {txtCatasto}"), 45, kRight),
    FormText(12, 26, "Impianto:", kBold),
    // The power stands well before the line's end, where a cut could fall.
    FormWords(FormText(27, 26, "di Potenza termica nominale totale max {txtPotenzaMax} (kW)     sito nel Comune: "
        "{txtComuneImp}  Prov. {txtProvImp}"), 27, kRight),
    FormWords(FormText(12, 30, "Indirizzo: {txtIndirizzoImp} N. {txtNumImp}  Palazzo: {txtPalImp}  Scala: "
        "{txtScaImp}  Interno: {txtIntImp}"), 12, kRight),
    FormText(12, 34, "Responsabile dell'impianto:", kBold),
    FormText(50, 34, "Cognome:"),
    FormWords(FormText(63, 34, "{txtCognomeResp}", kBold), 63, 105),
    FormText(105, 34, "Nome:"),
    FormWords(FormText(115, 34, "{txtNomeResp}", kBold), 115, kRightA),
    FormWords(FormText(kRightA, 34, "C.F.  {txtCodFiscResp}", kBold), kRightA, kRight),
    FormWords(FormText(12, 38, "Ragione Sociale:  {txtRagioneResp}"), 12, kRightA),
    FormFigures(FormText(kRightA, 38, "P.IVA:  {txtIvaResp}", kBold), kRightA, kRight),
    FormWords(FormText(12, 42, "Indirizzo:  {txtIndirizzoResp}  N. {txtNumResp}   Comune: {txtComuneResp}   "
        "Prov. {txtProvResp}"), 12, kRight),
    FormText(12, 46, "Titolo di responsabilit\u00e0:"),
    FormText(44, 46, "Proprietario"),
    FormText(64, 46, "Occupante"),
    FormText(84, 46, "Amministratore Condominio"),
    FormText(124, 46, "Terzo Responsabile"),
    FormText(12, 50, "Impresa manutentrice:", kBold),
    FormWords(FormText(44, 50, "Ragione Sociale:  {txtRagioneMan}"), 44, kRightA),
    FormFigures(FormText(kRightA, 50, "P.IVA:  {txtIvaMan}"), kRightA, kRight),
    FormWords(FormText(12, 54, "Indirizzo:  {txtIndirizzoMan}  N. {txtNumMan}   Comune: {txtComuneMan}   "
        "Prov. {txtProvMan}"), 12, kRight),

    FormText(12, 59, "B. DOCUMENTAZIONE TECNICA A CORREDO", kBold),
    FormText(70, 59, "S\u00ec"),
    FormText(76, 59, "No"),
    FormText(170, 59, "S\u00ec"),
    FormText(176, 59, "No"),
    FormText(12, 63, "Dichiarazione di conformit\u00e0 presente:"),
    FormText(110, 63, "Libretti uso/manutenzione generatore presenti:"),
    FormText(12, 67, "Libretto impianto presente:"),
    FormText(110, 67, "Libretto compilato in tutte le sue parti:"),
};

inline constexpr FormElement kTextsC[] = {
    FormText(12, 72, "C. TRATTAMENTO DELL'ACQUA", kBold),
    // Up to the treatments' label.
    FormFigures(FormText(12, 76, "Durezza totale dell'acqua:  {txtDurezza} (\u00b0fr)"), 12, 58),
};
// One row of labels serves both rows of squares, printed on each.
inline constexpr FormElement kTextsHeatingAndHotWater[] = {
    FormText(58, 76, "Trattamento in riscaldamento:"),
    FormText(96, 76, "Non richiesto"),
    FormText(116, 76, "Assente"),
    FormText(130, 76, "Filtrazione"),
    FormText(147, 76, "Addolcimento"),
    FormText(167, 76, "Condiz. chimico"),
    FormText(58, 80, "Trattamento in ACS:"),
    FormText(96, 80, "Non richiesto"),
    FormText(116, 80, "Assente"),
    FormText(130, 80, "Filtrazione"),
    FormText(147, 80, "Addolcimento"),
    FormText(167, 80, "Condiz. chimico"),
};
inline constexpr FormElement kTextsOneTreatment[] = {
    FormText(58, 76, "Trattamento:"),
    FormText(80, 76, "Non richiesto"),
    FormText(101, 76, "Assente"),
    FormText(117, 76, "Filtrazione"),
    FormText(136, 76, "Addolcimento"),
    FormText(158, 76, "Condizionamento chimico"),
};

// The heads of D's answers, over the left questions at x 70, 76, 82 and the right ones at 170,
// 176, 182.
inline constexpr FormElement kAnswerHeadsD[] = {
    FormText(70, 85, "S\u00ec"),  FormText(76, 85, "No"),  FormText(82, 85, "Nc"),
    FormText(170, 85, "S\u00ec"), FormText(176, 85, "No"), FormText(182, 85, "Nc"),
};

// The heads of the answers of E's checks, for the types that ask them from y 125 down.
inline constexpr FormElement kAnswerHeadsE[] = {
    FormText(170, 121, "S\u00ec"), FormText(176, 121, "No"), FormText(182, 121, "Nc"),
};

inline constexpr FormElement kCheckListHead[] = {
    FormText(12, 164, "F. CHECK-LIST", kBold),
    FormText(12, 168, "Elenco di possibili interventi, dei quali va valutata la convenienza economica, che "
        "qualora applicabili all'impianto, potrebbero comportare un miglioramento"),
    FormText(12, 172, "della prestazione energetica:"),
};

// The observations' heading, which some forms number; the notes follow it.
inline constexpr FormElement kObservationsTitle[] = {FormText(13, 192, "OSSERVAZIONI:", kBold)};

// Each in its box.
inline constexpr FormElement kNotes[] = {
    FormWords(FormText(13, 196, "{txtOsservazioni}"), 13, kRight),
    FormText(13, 201, "RACCOMANDAZIONI (11):", kBold),
    FormWords(FormText(13, 205, "{txtRaccomandazioni}"), 13, kRight),
    FormText(13, 210, "PRESCRIZIONI (12):", kBold),
    FormWords(FormText(13, 214, "{txtPrescrizioni}"), 13, kRight),
};

// The declaration, the visit and the signatures; the page ends with the two signature lines.
inline constexpr FormElement kClosing[] = {
    FormText(12, 220, "Il tecnico dichiara, in riferimento ai punti A, B, C, D, E (sopra menzionati), che "
        "l'apparecchio pu\u00f2 essere messo in servizio ed usato", kBold),
    FormText(12, 224, "normalmente ai fini dell'efficienza energetica senza compromettere la sicurezza delle "
        "persone, degli animali e dei beni.", kBold),
    FormText(12, 228, "L'impianto pu\u00f2 funzionare:", kBold),
    FormText(52, 228, "S\u00ec", kBold),
    FormText(62, 228, "No", kBold),
    FormText(12, 232, "Il tecnico declina altres\u00ec ogni responsabilit\u00e0 per sinistri a persone, animali "
        "o cose derivanti da manomissioni dell'impianto o dell'apparecchio da parte di terzi,"),
    FormText(12, 236, "ovvero da carenza di manutenzione successiva. In presenza di carenze riscontrate e non "
        "eliminate, il responsabile dell'impianto si impegna, entro breve"),
    FormWords(FormText(12, 240, "tempo, a provvedere alla loro risoluzione dandone notizia all'operatore "
        "incaricato. Si raccomanda un intervento manutentivo entro il {txtRaccomanda}"), 12, kRight),
    FormFigures(FormText(12, 246, "Data del presente controllo:  {txtData}                         Orario di "
        "arrivo/partenza presso l'impianto:  {txtArrivo} / {txtPartenza}"), 12, kRight),
    FormWords(FormText(12, 251, "Tecnico che ha effettuato il controllo:          Nome e Cognome:  {txtTecnico}"),
        12, kRight),
    FormText(12, 258, "Firma leggibile del tecnico:"),
    FormText(100, 258, "Firma leggibile, per presa visione, del responsabile dell'impianto:"),

    // The signatures of the technician and of the plant's responsible
    FormFilled(12, 270, 82, 270.1), FormFilled(100, 270, 170, 270.1),
};
// A measured value, centred in its cell: a figure, made smaller when it must, never cut.
constexpr FormElement InCell(FormElement value, const FormElement& cell) {
  return FormFigures(value, cell.x, cell.x2);
}
}  // namespace ReportPage
