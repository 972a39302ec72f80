#pragma once
// What the printed pages of the heat-generator and chiller reports share: the frame, sections A
// and B, the heads of C, of the answer columns of D and E and of F, the boxes of the notes, the
// closing declarations and the signatures, at the same places in the same fonts. A type joins
// them with its own rows into one page table, in the order the page is drawn.
#include <algorithm>
#include <array>

#include "common/FormPrintout.h"

namespace ReportPage {
inline constexpr FormFont kHeading{"Tahoma", 11, true};
inline constexpr FormFont kPageLine{"Tahoma", 10, false};
inline constexpr FormFont kBold{"Tahoma", 9, true};

// The parts of a page in one table, in the order given.
template <std::size_t... N>
constexpr std::array<FormElement, (N + ...)> Join(const FormElement (&... parts)[N]) {
  std::array<FormElement, (N + ...)> all{};
  std::size_t at = 0;
  ((std::copy(std::begin(parts), std::end(parts), all.begin() + at), at += N), ...);
  return all;
}

// The frame, then the squares of the title of responsibility and of the documentation.
inline constexpr FormElement kFrameAndSquaresAB[] = {
    FormOutline(10, 10, 189, 274),
    FormCheck("chkProprietario", 40, 46), FormCheck("chkOccupante", 60, 46), FormCheck("chkAmministratore", 80, 46),
    FormCheck("chkTerzo", 120, 46),
    FormCheck("chkConformeSi", 70, 63), FormCheck("chkConformeNo", 76, 63),
    FormCheck("chkLibUsoSi", 170, 63), FormCheck("chkLibUsoNo", 176, 63),
    FormCheck("chkLibImpiantoSi", 70, 67), FormCheck("chkLibImpiantoNo", 76, 67),
    FormCheck("chkLibCompilatoSi", 170, 67), FormCheck("chkLibCompilatoNo", 176, 67),
};
// Whether the plant may work, in the closing declarations.
inline constexpr FormElement kWorkingSquares[] = {
    FormCheck("chkFunzionaSi", 48, 228), FormCheck("chkFunzionaNo", 58, 228),
};
// The boxes of the observations, recommendations and prescriptions.
inline constexpr FormElement kNoteBoxes[] = {
    FormOutline(12, 191, 187, 200), FormOutline(12, 200, 187, 209), FormOutline(12, 209, 187, 218),
};

// The page line, sections A and B, and the head of C with the water hardness.
inline constexpr FormElement kPageLineToHardness[] = {
    FormText(142, 16.2, "Pagina (1) :  {txtPagina}  di  {txtPagTot}", kPageLine),

    FormText(12, 22, "A. DATI IDENTIFICATIVI", kBold),
    FormText(45, 22, "Codice catasto: {txtCatasto}"),
    FormText(12, 26, "Impianto:", kBold),
    FormText(27, 26, "di Potenza termica nominale totale max {txtPotenzaMax} (kW)     sito nel Comune: "
        "{txtComuneImp}  Prov. {txtProvImp}"),
    FormText(12, 30, "Indirizzo: {txtIndirizzoImp} N. {txtNumImp}  Palazzo: {txtPalImp}  Scala: {txtScaImp}  "
        "Interno: {txtIntImp}"),
    FormText(12, 34, "Responsabile dell'impianto:", kBold),
    FormText(50, 34, "Cognome:"),
    FormText(63, 34, "{txtCognomeResp}", kBold),
    FormText(105, 34, "Nome:"),
    FormText(115, 34, "{txtNomeResp}", kBold),
    FormText(153, 34, "C.F.  {txtCodFiscResp}", kBold),
    FormText(12, 38, "Ragione Sociale:  {txtRagioneResp}"),
    FormText(153, 38, "P.IVA:  {txtIvaResp}", kBold),
    FormText(12, 42, "Indirizzo:  {txtIndirizzoResp}  N. {txtNumResp}   Comune: {txtComuneResp}   Prov. {txtProvResp}"),
    FormText(12, 46, "Titolo di responsabilit\u00e0:"),
    FormText(44, 46, "Proprietario"),
    FormText(64, 46, "Occupante"),
    FormText(84, 46, "Amministratore Condominio"),
    FormText(124, 46, "Terzo Responsabile"),
    FormText(12, 50, "Impresa manutentrice:", kBold),
    FormText(44, 50, "Ragione Sociale:  {txtRagioneMan}"),
    FormText(153, 50, "P.IVA:  {txtIvaMan}"),
    FormText(12, 54, "Indirizzo:  {txtIndirizzoMan}  N. {txtNumMan}   Comune: {txtComuneMan}   Prov. {txtProvMan}"),

    FormText(12, 59, "B. DOCUMENTAZIONE TECNICA A CORREDO", kBold),
    FormText(70, 59, "S\u00ec"),
    FormText(76, 59, "No"),
    FormText(170, 59, "S\u00ec"),
    FormText(176, 59, "No"),
    FormText(12, 63, "Dichiarazione di conformit\u00e0 presente:"),
    FormText(110, 63, "Libretti uso/manutenzione generatore presenti:"),
    FormText(12, 67, "Libretto impianto presente:"),
    FormText(110, 67, "Libretto compilato in tutte le sue parti:"),

    FormText(12, 72, "C. TRATTAMENTO DELL'ACQUA", kBold),
    FormText(12, 76, "Durezza totale dell'acqua:  {txtDurezza} (\u00b0fr)"),
};

// The heads of the answer columns of D, left and right, and of E, right.
inline constexpr FormElement kAnswerHeadsD[] = {
    FormText(70, 85, "S\u00ec"), FormText(76, 85, "No"), FormText(82, 85, "Nc"),
    FormText(170, 85, "S\u00ec"), FormText(176, 85, "No"), FormText(182, 85, "Nc"),
};
inline constexpr FormElement kAnswerHeadsE[] = {
    FormText(170, 121, "S\u00ec"), FormText(176, 121, "No"), FormText(182, 121, "Nc"),
};

// The head of F, over the type's improvements.
inline constexpr FormElement kCheckListHead[] = {
    FormText(12, 164, "F. CHECK-LIST", kBold),
    FormText(12, 168, "Elenco di possibili interventi, dei quali va valutata la convenienza economica, che "
        "qualora applicabili all'impianto, potrebbero comportare un miglioramento"),
    FormText(12, 172, "della prestazione energetica:"),
};

// The notes, the closing declarations, and last the signature lines of the technician and of
// the plant's responsible.
inline constexpr FormElement kClosing[] = {
    FormText(13, 192, "OSSERVAZIONI:", kBold),
    FormText(13, 196, "{txtOsservazioni}"),
    FormText(13, 201, "RACCOMANDAZIONI (11):", kBold),
    FormText(13, 205, "{txtRaccomandazioni}"),
    FormText(13, 210, "PRESCRIZIONI (12):", kBold),
    FormText(13, 214, "{txtPrescrizioni}"),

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
    FormText(12, 240, "tempo, a provvedere alla loro risoluzione dandone notizia all'operatore incaricato. Si "
        "raccomanda un intervento manutentivo entro il {txtRaccomanda}"),
    FormText(12, 246, "Data del presente controllo:  {txtData}                         Orario di "
        "arrivo/partenza presso l'impianto:  {txtArrivo} / {txtPartenza}"),
    FormText(12, 251, "Tecnico che ha effettuato il controllo:          Nome e Cognome:  {txtTecnico}"),
    FormText(12, 258, "Firma leggibile del tecnico:"),
    FormText(100, 258, "Firma leggibile, per presa visione, del responsabile dell'impianto:"),

    FormFilled(12, 270, 82, 270.1), FormFilled(100, 270, 170, 270.1),
};
}  // namespace ReportPage
