/*
 * Holds, as constant tables, the expected page of four printed forms, and builds from them what a
 * test compares a print against. Text rows and squares are shared between forms where the forms
 * agree and split where they differ. PrintedForms joins them with Rows in the page's drawing
 * order, adds outlines from FormOutlines and keys each form by a marker that PrintedFormOf looks
 * up. RowControls pulls the {control} names out of a row, and PrintedControls, DistinctValues and
 * RowText build on it to give each control a distinct value and to work out the text each row
 * should then print. RunPrintWindow and PrintCard drive the print window from the editor's
 * cmdStampa command to the window's btnStampa button.
 */
#pragma once
// The printed forms as the forms themselves give them, typed apart from the program's page tables:
// every text row with its anchor (or centring bounds), its text with the card's controls in
// braces, its size and weight; every check square with its box. Helpers run the print window
// from the editor and find the page frame in a picture of the printed page.
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "tests/reports/ReportFixtures.h"
#include "tests/support/PageFrame.h"
#include "tests/support/PdfText.h"

// One line of printed text in page units: where it is anchored, the text with each control's place
// marked as {name}, and how it is set. Tables of these are concatenated by Rows into
// PrintedForm::texts, so the order within each table is the drawing order the page is expected to
// follow.
struct FormTextRow {
  // The anchor point of the text; with x2 set, x is instead the left bound of the span the text is
  // centred in, e.g. {14, 157, 28, ...} centres the flue temperature between 14 and 28.
  double x, y;
  // Only the measurement values in the tables set it, each a cell span such as 48 to 64 for txtO2;
  // every heading and label leaves it 0.
  double x2;  // the right centring bound; 0 for a text anchored at x
  const char* text;
  // Font size: 11 for the two heading lines of each form, 9 for every other row in these tables.
  int size;
  // Whether the row is set in bold; in the closing texts the declaration lines and the Sì/No
  // labels are bold while the disclaimer that follows is not.
  bool bold;
};

// The two heading lines of the type-1 form.
inline const FormTextRow kAllegatoIIHeadings[] = {
      {142, 12, 0, "ALLEGATO II (Art. 2)", 11, true},
      {12, 16, 0, "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 1 (gruppi termici)", 11, true},
};
// The page line, sections A and B and the water hardness, as every form prints them.
inline const FormTextRow kReportHeadTexts[] = {
      {142, 16.2, 0, "Pagina (1) :  {txtPagina}  di  {txtPagTot}", 10, false},
      {12, 22, 0, "A. DATI IDENTIFICATIVI", 9, true},
      {45, 22, 0, "Codice catasto: {txtCatasto}", 9, false},
      {12, 26, 0, "Impianto:", 9, true},
      {27, 26, 0, "di Potenza termica nominale totale max {txtPotenzaMax} (kW)     sito nel Comune: "
       "{txtComuneImp}  Prov. {txtProvImp}", 9, false},
      {12, 30, 0, "Indirizzo: {txtIndirizzoImp} N. {txtNumImp}  Palazzo: {txtPalImp}  Scala: {txtScaImp}  "
       "Interno: {txtIntImp}", 9, false},
      {12, 34, 0, "Responsabile dell'impianto:", 9, true},
      {50, 34, 0, "Cognome:", 9, false},
      {63, 34, 0, "{txtCognomeResp}", 9, true},
      {105, 34, 0, "Nome:", 9, false},
      {115, 34, 0, "{txtNomeResp}", 9, true},
      {153, 34, 0, "C.F.  {txtCodFiscResp}", 9, true},
      {12, 38, 0, "Ragione Sociale:  {txtRagioneResp}", 9, false},
      {153, 38, 0, "P.IVA:  {txtIvaResp}", 9, true},
      {12, 42, 0, "Indirizzo:  {txtIndirizzoResp}  N. {txtNumResp}   Comune: {txtComuneResp}   Prov. "
       "{txtProvResp}", 9, false},
      {12, 46, 0, "Titolo di responsabilit\u00e0:", 9, false},
      {44, 46, 0, "Proprietario", 9, false},
      {64, 46, 0, "Occupante", 9, false},
      {84, 46, 0, "Amministratore Condominio", 9, false},
      {124, 46, 0, "Terzo Responsabile", 9, false},
      {12, 50, 0, "Impresa manutentrice:", 9, true},
      {44, 50, 0, "Ragione Sociale:  {txtRagioneMan}", 9, false},
      {153, 50, 0, "P.IVA:  {txtIvaMan}", 9, false},
      {12, 54, 0, "Indirizzo:  {txtIndirizzoMan}  N. {txtNumMan}   Comune: {txtComuneMan}   Prov. "
       "{txtProvMan}", 9, false},
      {12, 59, 0, "B. DOCUMENTAZIONE TECNICA A CORREDO", 9, true},
      {70, 59, 0, "S\u00ec", 9, false},
      {76, 59, 0, "No", 9, false},
      {170, 59, 0, "S\u00ec", 9, false},
      {176, 59, 0, "No", 9, false},
      {12, 63, 0, "Dichiarazione di conformit\u00e0 presente:", 9, false},
      {110, 63, 0, "Libretti uso/manutenzione generatore presenti:", 9, false},
      {12, 67, 0, "Libretto impianto presente:", 9, false},
      {110, 67, 0, "Libretto compilato in tutte le sue parti:", 9, false},
      {12, 72, 0, "C. TRATTAMENTO DELL'ACQUA", 9, true},
      {12, 76, 0, "Durezza totale dell'acqua:  {txtDurezza} (\u00b0fr)", 9, false},
};
// The treatments of heating and of hot water, as the type-1 and type-3 forms print them.
inline const FormTextRow kHeatingAndHotWaterTexts[] = {
      {58, 76, 0, "Trattamento in riscaldamento:", 9, false},
      {96, 76, 0, "Non richiesto", 9, false},
      {116, 76, 0, "Assente", 9, false},
      {130, 76, 0, "Filtrazione", 9, false},
      {147, 76, 0, "Addolcimento", 9, false},
      {167, 76, 0, "Condiz. chimico", 9, false},
      {58, 80, 0, "Trattamento in ACS:", 9, false},
      {96, 80, 0, "Non richiesto", 9, false},
      {116, 80, 0, "Assente", 9, false},
      {130, 80, 0, "Filtrazione", 9, false},
      {147, 80, 0, "Addolcimento", 9, false},
      {167, 80, 0, "Condiz. chimico", 9, false},
};
// The type-1 form from its plant checks to its measures.
inline const FormTextRow kAllegatoIIMiddle[] = {
      {12, 85, 0, "D. CONTROLLO DELL'IMPIANTO", 9, true},
      {70, 85, 0, "S\u00ec", 9, false},
      {76, 85, 0, "No", 9, false},
      {82, 85, 0, "Nc", 9, false},
      {170, 85, 0, "S\u00ec", 9, false},
      {176, 85, 0, "No", 9, false},
      {182, 85, 0, "Nc", 9, false},
      {12, 89, 0, "Per installazione interna - in locale idoneo:", 9, false},
      {96, 89, 0, "Canale da fumo o condotti di scarico idonei (esame visivo):", 9, false},
      {12, 93, 0, "Per installazione esterna - generatori idonei:", 9, false},
      {96, 93, 0, "Sistema di regolazione temperatura ambiente funzionante:", 9, false},
      {12, 97, 0, "Aperture ventilaz./aerazione libere da ostruzioni:", 9, false},
      {96, 97, 0, "Assenza di perdite di combustibile liquido:", 9, false},
      {12, 101, 0, "Adeguate dimensioni aperture ventilaz./aerazione:", 9, false},
      {96, 101, 0, "Idonea tenuta dell'impianto interno e raccordi con il generatore:", 9, false},
      {12, 106, 0, "E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO TERMICO GT {txtGruppo}", 9, true},
      {122, 106, 0, "Data installazione: {txtDataInst}", 9, false},
      {12, 110, 0, "Fabbricante:  {txtFabbricante}", 9, false},
      {84, 110, 0, "Gruppo termico singolo", 9, false},
      {126, 110, 0, "Gruppo termico modulare", 9, false},
      {12, 114, 0, "Modello:  {txtModello}", 9, false},
      {84, 114, 0, "Tubo / Nastro radiante", 9, false},
      {126, 114, 0, "Generatore d'aria calda", 9, false},
      {12, 118, 0, "Matricola:  {txtMatricola}", 9, false},
      {80, 118, 0, "Pot. term. nominale max al focolare {txtMax} (kW)   Pot. term. nominale utile {txtUtile} "
       "(kW)", 9, false},
      {170, 121, 0, "S\u00ec", 9, false},
      {176, 121, 0, "No", 9, false},
      {182, 121, 0, "Nc", 9, false},
      {16, 125, 0, "Climatizzazione invernale", 9, false},
      {59, 125, 0, "Produzione ACS", 9, false},
      {98, 125, 0, "Dispositivi di comando e regolazione funzionanti correttamente:", 9, false},
      {98, 129, 0, "Dispositivi di sicurezza non manomessi e/o cortocircuitati:", 9, false},
      {12, 130, 0, "Combustibile:", 9, false},
      {38, 130, 0, "GPL", 9, false},
      {59, 130, 0, "Gas naturale", 9, false},
      {98, 133, 0, "Valvola di sicurezza alla sovrapressione a scarico libero:", 9, false},
      {38, 134, 0, "Gasolio", 9, false},
      {59, 134, 0, "Altro: {txtAltroComb}", 9, false},
      {98, 137, 0, "Controllato e pulito lo scambiatore lato fumi:", 9, false},
      {12, 141, 0, "Modalit\u00e0 di evacuazione fumi:", 9, false},
      {59, 141, 0, "Naturale", 9, false},
      {76, 141, 0, "Forzata", 9, false},
      {98, 141, 0, "Presenza riflusso dei prodotti della combustione:", 9, false},
      {12, 145, 0, "Depressione nel canale da fumo: {txtCanale} (Pa)", 9, false},
      {98, 145, 0, "Risultati controllo, secondo UNI 10389-1, conformi alla legge:", 9, false},
      {14, 149.5, 0, "Temperatura", 9, false},
      {33, 149.5, 0, "Temp. Aria", 9, false},
      {124, 149.5, 0, "Rendimento", 9, false},
      {143.5, 149.5, 0, "Rendimento", 9, false},
      {169, 149.5, 0, "Modulo", 9, false},
      {53.5, 150.5, 0, "O2", 9, false},
      {69, 150.5, 0, "CO2", 9, false},
      {86.2, 150.5, 0, "Bacharach", 9, false},
      {105.5, 150.5, 0, "CO corretto", 9, false},
      {18, 152.5, 0, "Fumi", 9, false},
      {32, 152.5, 0, "comburente", 9, false},
      {122, 152.5, 0, "di combustione", 9, false},
      {141, 152.8, 0, "minimo di legge", 9, false},
      {169, 152.8, 0, "termico", 9, false},
      {14, 157, 28, "{txtFumi} \u00b0C", 9, false},
      {28, 157, 48, "{txtComburente} \u00b0C", 9, false},
      {48, 157, 64, "{txtO2}%", 9, false},
      {56, 157, 88, "{txtCO2}%", 9, false},
      {84, 157, 100, "{txtBacharach}", 9, false},
      {99, 157, 125, "{txtCorretto} (ppm)", 9, false},
      {116, 157, 143, "{txtRendComb}%", 9, false},
      {126, 157, 173, "{txtRendMin}%", 9, false},
      {153.4, 157, 193, "{txtModulo}", 9, false},
};
// The head of the check-list, as every form prints it.
inline const FormTextRow kReportCheckListHead[] = {
      {12, 164, 0, "F. CHECK-LIST", 9, true},
      {12, 168, 0, "Elenco di possibili interventi, dei quali va valutata la convenienza economica, che qualora "
       "applicabili all'impianto, potrebbero comportare un miglioramento", 9, false},
      {12, 172, 0, "della prestazione energetica:", 9, false},
};
// The type-1 improvements.
inline const FormTextRow kAllegatoIIImprovements[] = {
      {51, 174, 0, "L'adozione di valvole termostatiche sui corpi scaldanti", 9, false},
      {51, 178, 0, "L'isolamento della rete di distribuzione nei locali non riscaldati", 9, false},
      {51, 182, 0, "L'introduzione di un sistema di trattamento dell'acqua sanitaria e per riscaldamento, ove "
       "assente", 9, false},
      {51, 186, 0, "La sostituzione di un sistema di regolazione on/off con un sistema programmabile su "
       "pi\u00f9 livelli di temperatura", 9, false},
};
// The observations' heading, which the type-4 form numbers.
inline const FormTextRow kObservationsTitle[] = {
      {13, 192, 0, "OSSERVAZIONI:", 9, true},
};
// The notes, the closing declarations and the signatures, as every form prints them.
inline const FormTextRow kReportClosingTexts[] = {
      {13, 196, 0, "{txtOsservazioni}", 9, false},
      {13, 201, 0, "RACCOMANDAZIONI (11):", 9, true},
      {13, 205, 0, "{txtRaccomandazioni}", 9, false},
      {13, 210, 0, "PRESCRIZIONI (12):", 9, true},
      {13, 214, 0, "{txtPrescrizioni}", 9, false},
      {12, 220, 0, "Il tecnico dichiara, in riferimento ai punti A, B, C, D, E (sopra menzionati), che "
       "l'apparecchio pu\u00f2 essere messo in servizio ed usato", 9, true},
      {12, 224, 0, "normalmente ai fini dell'efficienza energetica senza compromettere la sicurezza delle "
       "persone, degli animali e dei beni.", 9, true},
      {12, 228, 0, "L'impianto pu\u00f2 funzionare:", 9, true},
      {52, 228, 0, "S\u00ec", 9, true},
      {62, 228, 0, "No", 9, true},
      {12, 232, 0, "Il tecnico declina altres\u00ec ogni responsabilit\u00e0 per sinistri a persone, animali o "
       "cose derivanti da manomissioni dell'impianto o dell'apparecchio da parte di terzi,", 9, false},
      {12, 236, 0, "ovvero da carenza di manutenzione successiva. In presenza di carenze riscontrate e non "
       "eliminate, il responsabile dell'impianto si impegna, entro breve", 9, false},
      {12, 240, 0, "tempo, a provvedere alla loro risoluzione dandone notizia all'operatore incaricato. Si "
       "raccomanda un intervento manutentivo entro il {txtRaccomanda}", 9, false},
      {12, 246, 0, "Data del presente controllo:  {txtData}                         Orario di arrivo/partenza "
       "presso l'impianto:  {txtArrivo} / {txtPartenza}", 9, false},
      {12, 251, 0, "Tecnico che ha effettuato il controllo:          Nome e Cognome:  {txtTecnico}", 9, false},
      {12, 258, 0, "Firma leggibile del tecnico:", 9, false},
      {100, 258, 0, "Firma leggibile, per presa visione, del responsabile dell'impianto:", 9, false},
};


// The two heading lines of the type-2 form.
inline const FormTextRow kAllegatoIIIHeadings[] = {
    {142, 12, 0, "ALLEGATO III (Art. 2)", 11, true},
    {12, 16, 0, "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 2 (gruppi frigo)", 11, true},
};
// The one treatment, as the type-2 and type-4 forms print it.
inline const FormTextRow kOneTreatmentTexts[] = {
    {58, 76, 0, "Trattamento:", 9, false},
    {80, 76, 0, "Non richiesto", 9, false},
    {101, 76, 0, "Assente", 9, false},
    {117, 76, 0, "Filtrazione", 9, false},
    {136, 76, 0, "Addolcimento", 9, false},
    {158, 76, 0, "Condizionamento chimico", 9, false},
};
// The type-2 form from its plant checks to its measures.
inline const FormTextRow kAllegatoIIIMiddle[] = {
    {12, 84, 0, "D. CONTROLLO DELL'IMPIANTO (esami visivi)", 9, true},
    {70, 85, 0, "S\u00ec", 9, false},
    {76, 85, 0, "No", 9, false},
    {82, 85, 0, "Nc", 9, false},
    {170, 85, 0, "S\u00ec", 9, false},
    {176, 85, 0, "No", 9, false},
    {182, 85, 0, "Nc", 9, false},
    {12, 89, 0, "Locale di installazione idoneo:", 9, false},
    {113, 89, 0, "Linee elettriche idonee:", 9, false},
    {12, 93, 0, "Dimensioni aperture di ventilazione adeguate:", 9, false},
    {113, 93, 0, "Coibentazioni idonee:", 9, false},
    {12, 97, 0, "Aperture di ventilazione libere da ostruzioni:", 9, false},
    {12, 105, 0, "E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO FRIGO GF {txtGruppo}", 9, true},
    {12, 110, 0, "Fabbricante:  {txtFabbricante}", 9, false},
    {86, 110, 0, "Ad assorbimento per recupero del calore", 9, false},
    {12, 114, 0, "Modello:  {txtModello}", 9, false},
    {86, 114, 0, "Ad assorbimento a fiamma diretta con combustibile {txtFiammaComb}", 9, false},
    {12, 118, 0, "Matricola:  {txtMatricola}", 9, false},
    {86, 118, 0, "A ciclo di compressione con motore elettrico o endotermico", 9, false},
    {170, 121, 0, "S\u00ec", 9, false},
    {176, 121, 0, "No", 9, false},
    {182, 121, 0, "Nc", 9, false},
    {12, 122, 0, "N\u00b0 circuiti:  {txtCircuiti}", 9, false},
    {98, 125, 0, "Assenza perdite di gas refrigerante:", 9, false},
    {12, 126, 0, "Potenza frigorifera nominale in raffrescamento:  {txtPotFrigorifera} (kW)", 9, false},
    {98, 129, 0, "Presenza apparecchiatura automatica rilevazione diretta", 9, false},
    {12, 130, 0, "Potenza termica nominale in riscaldamento:  {txtPotTermica} (kW)", 9, false},
    {98, 133, 0, "fughe refrigerante (leak detector):", 9, false},
    {12, 134, 0, "Prova eseguita in modalit\u00e0:", 9, false},
    {50, 134, 0, "raffrescamento", 9, false},
    {74, 134, 0, "riscaldamento", 9, false},
    {98, 137, 0, "Presenza apparecchiatura automatica rilevazione indiretta", 9, false},
    {98, 141, 0, "fughe refrigerante (parametri termodinamici):", 9, false},
    {98, 145, 0, "Scambiatori di calore puliti e liberi da incrostazioni:", 9, false},
    {15, 150.5, 0, "Surriscald.", 9, false},
    {31.6, 150.5, 0, "Sottoraffredd.", 9, false},
    {49.5, 150.5, 0, "T condens.", 9, false},
    {66.4, 150.5, 0, "T evapor.", 9, false},
    {84, 150.5, 0, "T ing. lato est.", 9, false},
    {105.4, 150.5, 0, "T usc. lato est.", 9, false},
    {124, 150.5, 0, "T ing. lato utenze", 9, false},
    {145, 150.5, 0, "T usc. lato utenze", 9, false},
    {170, 150.5, 0, "N\u00b0 circuito", 9, false},
    {14, 157, 28, "{txtSurriscalda} \u00b0C", 9, false},
    {28, 157, 48, "{txtRaffredda} \u00b0C", 9, false},
    {48, 157, 64, "{txtCondens} \u00b0C", 9, false},
    {56, 157, 88, "{txtEvapor} \u00b0C", 9, false},
    {84, 157, 100, "{txtIngEst} \u00b0C", 9, false},
    {100, 157, 127, "{txtUscEst} \u00b0C", 9, false},
    {118, 157, 148, "{txtIngUte} \u00b0C", 9, false},
    {131, 157, 178, "{txtUscUte} \u00b0C", 9, false},
    {154, 157, 196, "{txtCircuito}", 9, false},
};
// The type-2 improvements.
inline const FormTextRow kAllegatoIIIImprovements[] = {
    {51, 174, 0, "La sostituzione di generatori a regolazione on/off, con altri di pari potenza a pi\u00f9 gradini "
     "o a regolazione continua.", 9, false},
    {51, 178, 0, "La sostituzione dei sistemi di regolazione on/off con sistemi programmabili su pi\u00f9 livelli "
     "di temperatura.", 9, false},
    {51, 182, 0, "L'isolamento della rete di distribuzione acqua refrigerata/calda nei locali non climatizzati.", 9,
     false},
    {51, 186, 0, "L'isolamento dei canali di distribuzione aria fredda/calda nei locali non climatizzati.", 9, false},
};

// One check square of a form: the name of the check box that decides it and where it sits on the
// page, in the same units as the text rows. Squares are kept apart from PrintedForm::outlines,
// which leaves them out.
struct FormSquare {
  // The control name of the check box behind this square, e.g. "chkConformeSi"; several names
  // recur across the form tables with different positions, so a name alone does not fix a place.
  const char* box;
  // Position on the page; the squares sit a few units left of their label, e.g. chkProprietario at
  // x 40 before "Proprietario" at 44, both on y 46.
  double x, y;
};

// The squares that every form has: the title of responsibility, the documentation and whether
// the plant may work.
inline const FormSquare kReportSquares[] = {
    {"chkProprietario", 40, 46}, {"chkOccupante", 60, 46}, {"chkAmministratore", 80, 46}, {"chkTerzo", 120, 46},
    {"chkConformeSi", 70, 63}, {"chkConformeNo", 76, 63}, {"chkLibImpiantoSi", 70, 67}, {"chkLibImpiantoNo", 76, 67},
    {"chkLibUsoSi", 170, 63}, {"chkLibUsoNo", 176, 63}, {"chkLibCompilatoSi", 170, 67},
    {"chkLibCompilatoNo", 176, 67}, {"chkFunzionaSi", 48, 228}, {"chkFunzionaNo", 58, 228},
};
// The type-1 squares of the water treatment, the plant checks, the generator and the check-list.
inline const FormSquare kAllegatoIISquares[] = {
    {"chkRiscaldaNR", 92, 76}, {"chkRiscaldaAS", 112, 76}, {"chkRiscaldaFI", 126, 76}, {"chkRiscaldaAD", 143, 76},
    {"chkRiscaldaCC", 163, 76}, {"chkAcsNR", 92, 80}, {"chkAcsAS", 112, 80}, {"chkAcsFI", 126, 80},
    {"chkAcsAD", 143, 80}, {"chkAcsCC", 163, 80}, {"chkLocaleSi", 70, 89}, {"chkLocaleNo", 76, 89},
    {"chkLocaleNc", 82, 89}, {"chkGeneratoriSi", 70, 93}, {"chkGeneratoriNo", 76, 93}, {"chkGeneratoriNc", 82, 93},
    {"chkOstruzioniSi", 70, 97}, {"chkOstruzioniNo", 76, 97}, {"chkOstruzioniNc", 82, 97},
    {"chkDimensioniSi", 70, 101}, {"chkDimensioniNo", 76, 101}, {"chkDimensioniNc", 82, 101}, {"chkFumoSi", 170, 89},
    {"chkFumoNo", 176, 89}, {"chkFumoNc", 182, 89}, {"chkTemperaturaSi", 170, 93}, {"chkTemperaturaNo", 176, 93},
    {"chkTemperaturaNc", 182, 93}, {"chkPerditeSi", 170, 97}, {"chkPerditeNo", 176, 97}, {"chkPerditeNc", 182, 97},
    {"chkTenutaSi", 170, 101}, {"chkTenutaNo", 176, 101}, {"chkTenutaNc", 182, 101}, {"chkSingolo", 80, 110},
    {"chkModulare", 122, 110}, {"chkTubo", 80, 114}, {"chkCalda", 122, 114}, {"chkInvernale", 12, 125},
    {"chkAcs", 55, 125}, {"chkGPL", 34, 130}, {"chkGas", 55, 130}, {"chkGasolio", 34, 134}, {"chkAltro", 55, 134},
    {"chkNaturale", 55, 141}, {"chkForzata", 72, 141}, {"chkComandoSi", 170, 125}, {"chkComandoNo", 176, 125},
    {"chkComandoNc", 182, 125}, {"chkSicurezzaSi", 170, 129}, {"chkSicurezzaNo", 176, 129},
    {"chkSicurezzaNc", 182, 129}, {"chkScaricoSi", 170, 133}, {"chkScaricoNo", 176, 133}, {"chkScaricoNc", 182, 133},
    {"chkPulitoSi", 170, 137}, {"chkPulitoNo", 176, 137}, {"chkPulitoNc", 182, 137}, {"chkRiflussoSi", 170, 141},
    {"chkRiflussoNo", 176, 141}, {"chkRiflussoNc", 182, 141}, {"chkUniSi", 170, 145}, {"chkUniNo", 176, 145},
    {"chkUniNc", 182, 145}, {"chkValvole", 47, 174}, {"chkIsolamento", 47, 178}, {"chkTrattamento", 47, 182},
    {"chkSostituzione", 47, 186},
};
// The type-2 squares of the water treatment, the plant checks, the chiller and the check-list.
inline const FormSquare kAllegatoIIISquares[] = {
    {"chkTrattamentoNR", 76, 76}, {"chkTrattamentoAS", 97, 76}, {"chkTrattamentoFI", 113, 76},
    {"chkTrattamentoAD", 132, 76}, {"chkTrattamentoCC", 154, 76}, {"chkLocaleSi", 70, 89}, {"chkLocaleNo", 76, 89},
    {"chkLocaleNc", 82, 89}, {"chkDimensioniSi", 70, 93}, {"chkDimensioniNo", 76, 93}, {"chkDimensioniNc", 82, 93},
    {"chkOstruzioniSi", 70, 97}, {"chkOstruzioniNo", 76, 97}, {"chkOstruzioniNc", 82, 97}, {"chkLineeSi", 170, 89},
    {"chkLineeNo", 176, 89}, {"chkLineeNc", 182, 89}, {"chkCoibentazioniSi", 170, 93},
    {"chkCoibentazioniNo", 176, 93}, {"chkCoibentazioniNc", 182, 93}, {"chkRecupero", 82, 110},
    {"chkFiamma", 82, 114}, {"chkCompressione", 82, 118}, {"chkRaffrescamento", 46, 134},
    {"chkRiscaldamento", 70, 134}, {"chkGasRefSi", 170, 125}, {"chkGasRefNo", 176, 125}, {"chkGasRefNc", 182, 125},
    {"chkLeakSi", 170, 133}, {"chkLeakNo", 176, 133}, {"chkLeakNc", 182, 133}, {"chkParametriSi", 170, 141},
    {"chkParametriNo", 176, 141}, {"chkParametriNc", 182, 141}, {"chkIncrostazioniSi", 170, 145},
    {"chkIncrostazioniNo", 176, 145}, {"chkIncrostazioniNc", 182, 145}, {"chkGradini", 47, 174},
    {"chkTemperature", 47, 178}, {"chkRete", 47, 182}, {"chkCanali", 47, 186},
};

// The two heading lines of the type-3 form.
inline const FormTextRow kAllegatoIVHeadings[] = {
    {142, 12, 0, "ALLEGATO IV (Art. 2)", 11, true},
    {12, 16, 0, "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 3 (scambiatori)", 11, true},
};
// The type-3 form from its plant checks to its measures, each value centred between its own
// bounds.
inline const FormTextRow kAllegatoIVMiddle[] = {
    {12, 85, 0, "D. CONTROLLO DELL'IMPIANTO (esami visivi)", 9, true},
    {70, 85, 0, "S\u00ec", 9, false},
    {76, 85, 0, "No", 9, false},
    {82, 85, 0, "Nc", 9, false},
    {170, 85, 0, "S\u00ec", 9, false},
    {176, 85, 0, "No", 9, false},
    {182, 85, 0, "Nc", 9, false},
    {12, 89, 0, "Luogo di installazione idoneo:", 9, false},
    {12, 93, 0, "Linee elettriche idonee:", 9, false},
    {112, 89, 0, "Stato delle coibentazioni idoneo:", 9, false},
    {112, 93, 0, "Assenza perdite dal circuito idraulico:", 9, false},
    {12, 100, 0, "E. CONTROLLO E VERIFICA ENERGETICA DELLO SCAMBIATORE SC {txtScambiatore}", 9, true},
    {12, 104, 0, "Fabbricante:  {txtFabbricante}", 9, false},
    {12, 108, 0, "Modello:  {txtModello}", 9, false},
    {12, 112, 0, "Matricola:  {txtMatricola}", 9, false},
    {84, 104, 0, "Climatizzazione invernale", 9, false},
    {126, 104, 0, "Produzione ACS", 9, false},
    {79.4, 109, 0, "Potenza termica nominale: {txtPotTermicaNom} (kW)", 9, false},
    {12, 118, 0, "Alimentazione:", 9, false},
    {52, 118, 0, "Acqua calda", 9, false},
    {52, 122, 0, "Vapore", 9, false},
    {72, 118, 0, "Acqua surriscaldata", 9, false},
    {72, 122, 0, "Altro: {txtAltroAlimentazione}", 9, false},
    {12, 126, 0, "Fluido vettore termico in uscita:", 9, false},
    {52, 126, 0, "Acqua calda", 9, false},
    {52, 130, 0, "Vapore", 9, false},
    {72, 130, 0, "Altro: {txtAltroFluido}", 9, false},
    {170, 114, 0, "S\u00ec", 9, false},
    {176, 114, 0, "No", 9, false},
    {182, 114, 0, "Nc", 9, false},
    {108, 118, 0, "Potenza compatibile con i dati di progetto:", 9, false},
    {108, 122, 0, "Stato delle coibentazioni idoneo:", 9, false},
    {108, 126, 0, "Dispositivi di regolazione e controllo funzionanti:", 9, false},
    {108, 130, 0, "Assenza di trafilamenti sulla valvola di regolazione:", 9, false},
    {19, 138.5, 0, "Temperatura esterna", 9, false},
    {13, 144, 48, "{txtEsterna} \u00b0C", 9, false},
    {57.6, 138.5, 0, "Temperatura mandata Primario", 9, false},
    {51.5, 144, 95, "{txtMandataPri} \u00b0C", 9, false},
    {108, 138.5, 0, "Temperatura ritorno Primario", 9, false},
    {96, 144, 150, "{txtRitornoPri} \u00b0C", 9, false},
    {158.4, 138.5, 0, "Potenza termica", 9, false},
    {153.5, 144, 180, "{txtPotTermica} (kW)", 9, false},
    {18, 150.5, 0, "Portata fluido Primario", 9, false},
    {14, 157, 48, "{txtFluidoPri} (m\u00b3 / h)", 9, false},
    {56.4, 150.5, 0, "Temperatura mandata Secondario", 9, false},
    {51.5, 157, 95, "{txtMandataSec} \u00b0C", 9, false},
    {107, 150.5, 0, "Temperatura ritorno Secondario", 9, false},
    {96, 157, 150, "{txtRitornoSec} \u00b0C", 9, false},
};
// The type-3 improvements.
inline const FormTextRow kAllegatoIVImprovements[] = {
    {51, 174, 0, "L'adozione di valvole termostatiche sui corpi scaldanti", 9, false},
    {51, 178, 0, "Verifica coerenza tra parametri della curva climatica impostati sulla centralina ed i valori di "
     "temperatura ambiente", 9, false},
    {51, 182, 0, "Verifica presenza perdite di acqua", 9, false},
    {51, 186, 0, "Installazione di adeguato \"involucro\" di coibentazione per lo scambiatore se non presente", 9,
     false},
};

// The type-3 squares of the water treatment, the plant checks, the exchanger and the check-list.
inline const FormSquare kAllegatoIVSquares[] = {
    {"chkRiscaldaNR", 92, 76}, {"chkRiscaldaAS", 112, 76}, {"chkRiscaldaFI", 126, 76}, {"chkRiscaldaAD", 143, 76},
    {"chkRiscaldaCC", 163, 76}, {"chkAcsNR", 92, 80}, {"chkAcsAS", 112, 80}, {"chkAcsFI", 126, 80},
    {"chkAcsAD", 143, 80}, {"chkAcsCC", 163, 80}, {"chkLuogoInstSi", 70, 89}, {"chkLuogoInstNo", 76, 89},
    {"chkLuogoInstNc", 82, 89}, {"chkStatoCoibSi", 170, 89}, {"chkStatoCoibNo", 176, 89}, {"chkStatoCoibNc", 182, 89},
    {"chkLineeEletSi", 70, 93}, {"chkLineeEletNo", 76, 93}, {"chkLineeEletNc", 82, 93}, {"chkAssenzePerdSi", 170, 93},
    {"chkAssenzePerdNo", 176, 93}, {"chkAssenzePerdNc", 182, 93}, {"chkClimatizzazione", 80, 104},
    {"chkAcs", 122, 104}, {"chkCaldaAli", 48, 118}, {"chkSurriscaldaAli", 68, 118}, {"chkPotenzaSi", 170, 118},
    {"chkPotenzaNo", 176, 118}, {"chkPotenzaNc", 182, 118}, {"chkVaporeAli", 48, 122}, {"chkAltroAli", 68, 122},
    {"chkStatoSi", 170, 122}, {"chkStatoNo", 176, 122}, {"chkStatoNc", 182, 122}, {"chkCaldaFlu", 48, 126},
    {"chkDispositiviSi", 170, 126}, {"chkDispositiviNo", 176, 126}, {"chkDispositiviNc", 182, 126},
    {"chkVaporeFlu", 48, 130}, {"chkAltroFlu", 68, 130}, {"chkAssenzaSi", 170, 130}, {"chkAssenzaNo", 176, 130},
    {"chkAssenzaNc", 182, 130}, {"chkValvole", 47, 174}, {"chkIsolamento", 47, 178}, {"chkTrattamento", 47, 182},
    {"chkSostituzione", 47, 186},
};

// The two heading lines of the type-4 form.
inline const FormTextRow kAllegatoVHead[] = {
    {142, 12, 0, "ALLEGATO V (Art. 2)", 11, true},
    {12, 16, 0, "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 4 (cogeneratori)", 11, true},
};
// The type-4 form from its plant checks to its measures.
inline const FormTextRow kAllegatoVMiddle[] = {
    {12, 81, 0, "D. CONTROLLO DELL'IMPIANTO", 9, true},
    {82, 81, 0, "Si", 9, false},
    {88, 81, 0, "No", 9, false},
    {94, 81, 0, "Nc", 9, false},
    {170, 81, 0, "S\u00ec", 9, false},
    {176, 81, 0, "No", 9, false},
    {182, 81, 0, "Nc", 9, false},
    {12, 85, 0, "Luogo di installazione idoneo (esame visivo):", 9, false},
    {12, 89, 0, "Adeguate dimensioni aperture di ventilazione (esame visivo):", 9, false},
    {12, 93, 0, "Aperture di ventilazione libere da ostruzioni (esame visivo):", 9, false},
    {12, 97, 0, "Linee elettriche e cablaggi idonei (esame visivo):", 9, false},
    {12, 101, 0, "Camino e canale da fumo idonei (esame visivo):", 9, false},
    {12, 105, 0, "Capsula insonorizzante idonea (esame visivo):", 9, false},
    {112, 85, 0, "Tenuta circuito idraulico idonea:", 9, false},
    {112, 89, 0, "Tenuta circuito olio idonea:", 9, false},
    {112, 93, 0, "Tenuta circuito alimentazione combustibile idonea:", 9, false},
    {112, 98, 0, "Funzionalit\u00e0 dello scambiatore di calore di", 9, false},
    {112, 101.5, 0, "separazione tra unit\u00e0 cogenerativa e impianto", 9, false},
    {112, 105, 0, "edificio (se presente) idonea:", 9, false},
    {12, 109, 0, "E. CONTROLLO E VERIFICA ENERGETICA DEL COGENERATORE CG {txtCogeneratore}", 9, true},
    {12, 112.7, 0, "Fabbricante:  {txtFabbricante}    Modello:  {txtModello}    Matricola:  {txtMatricola}", 9, false},
    {12, 116.2, 0, "Tipologia:  {txtTipologia}", 9, false},
    {12, 120, 0, "Alimentazione:", 9, false},
    {12, 128, 0, "Fluido vettore termico in uscita:", 9, false},
    {52, 120, 0, "Gas naturale", 9, false},
    {52, 124, 0, "GPL", 9, false},
    {72, 120, 0, "Gasolio", 9, false},
    {72, 124, 0, "Altro: {txtAltroAlimentazione}", 9, false},
    {52, 128, 0, "Acqua", 9, false},
    {52, 132, 0, "Vapore", 9, false},
    {72, 132, 0, "Altro: {txtAltroFluido}", 9, false},
    {108, 116.6, 0, "Potenza elettrica nominale ai morsetti: {txtMorsElet} (kW)", 9, false},
    {108, 120.3, 0, "Potenza assorbita con il combustibile: {txtAssorbita} (kW)", 9, false},
    {108, 123.9, 0, "Potenza termica nominale (massimo recupero): {txtMaxRecupero} (kW)", 9, false},
    {108, 127.5, 0, "Potenza termica a piena potenza con by-pass", 9, false},
    {108, 130.8, 0, "fumi aperto (se presente): {txtBypass} (kW)", 9, false},
    {108, 134.4, 0, "Emissioni monossido di carbonio CO riportati al 5% di O: {txtMonossido}", 9, false},
    {16.5, 139.5, 0, "Temperatura aria comburente", 9, false},
    {16, 144.3, 51, "{txtTempComb} \u00b0C", 9, false},
    {58.6, 139.5, 0, "Temperatura acqua in uscita", 9, false},
    {51.5, 144.3, 95, "{txtAcquaUsc} \u00b0C", 9, false},
    {103, 139.5, 0, "Temp. acqua in ingresso (\u00b0C)", 9, false},
    {91, 144.3, 145, "{txtAcquaIng} \u00b0C", 9, false},
    {146, 139.5, 0, "Potenza ai morsetti del generatore", 9, false},
    {150.6, 144.3, 177.6, "{txtMorsGene} (kW)", 9, false},
    {14, 151, 0, "Temperatura acqua motore (m.c.i.)", 9, false},
    {15.6, 157, 49.6, "{txtAcquaMotore} \u00b0C", 9, false},
    {60.4, 150.3, 0, "Temperatura fumi a valle", 9, false},
    {59.8, 152.8, 0, "dello scambiatore fumi (\u00b0C)", 9, false},
    {52, 157, 95.5, "{txtFumiValle} \u00b0C", 9, false},
    {104, 150.3, 0, "Temperatura fumi a monte", 9, false},
    {103.9, 152.8, 0, "dello scambiatore fumi (\u00b0C)", 9, false},
    {91.3, 157, 145.3, "{txtFumiMonte} \u00b0C", 9, false},
};
// The type-4 improvements.
inline const FormTextRow kAllegatoVImprovements[] = {
    {51, 174, 0, "L'adozione di valvole termostatiche sui corpi scaldanti", 9, false},
    {51, 178, 0, "L'isolamento della rete di distribuzione nei locali non riscaldati", 9, false},
    {51, 182, 0, "L'introduzione di un sistema di trattamento dell'acqua sanitaria e per riscaldamento, ove assente",
     9, false},
    {51, 186, 0,
     "La sostituzione di un sistema di regolazione on/off con un sistema programmabile su pi\u00f9 livelli di "
     "temperatura.",
     9, false},
};
// The type-4 observations heading, which prints "(10)" after the title; AllegatoV uses it where
// the other three forms use kObservationsTitle, so swapping the two would change only that
// heading's text.
inline const FormTextRow kAllegatoVObservationsTitle[] = {
    {13, 192, 0, "OSSERVAZIONI (10):", 9, true},
};

// The type-4 squares of the water treatment, the plant checks, the unit and the check-list.
inline const FormSquare kAllegatoVSquares[] = {
    {"chkTrattamentoNR", 76, 76}, {"chkTrattamentoAS", 97, 76}, {"chkTrattamentoFI", 113, 76},
    {"chkTrattamentoAD", 132, 76}, {"chkTrattamentoCC", 154, 76}, {"chkLuogoInstSi", 82, 85},
    {"chkLuogoInstNo", 88, 85}, {"chkLuogoInstNc", 94, 85}, {"chkCircuitoIdraSi", 170, 85},
    {"chkCircuitoIdraNo", 176, 85}, {"chkCircuitoIdraNc", 182, 85}, {"chkDimensioniVentSi", 82, 89},
    {"chkDimensioniVentNo", 88, 89}, {"chkDimensioniVentNc", 94, 89}, {"chkCircuitoOlioSi", 170, 89},
    {"chkCircuitoOlioNo", 176, 89}, {"chkCircuitoOlioNc", 182, 89}, {"chkOstruzVentSi", 82, 93},
    {"chkOstruzVentNo", 88, 93}, {"chkOstruzVentNc", 94, 93}, {"chkAlimentaCombSi", 170, 93},
    {"chkAlimentaCombNo", 176, 93}, {"chkAlimentaCombNc", 182, 93}, {"chkLineeEletSi", 82, 97},
    {"chkLineeEletNo", 88, 97}, {"chkLineeEletNc", 94, 97}, {"chkCaminoSi", 82, 101}, {"chkCaminoNo", 88, 101},
    {"chkCaminoNc", 94, 101}, {"chkCapsulaSi", 82, 105}, {"chkCapsulaNo", 88, 105}, {"chkCapsulaNc", 94, 105},
    {"chkScambioCalSi", 170, 105}, {"chkScambioCalNo", 176, 105}, {"chkScambioCalNc", 182, 105}, {"chkGas", 48, 120},
    {"chkGasolio", 68, 120}, {"chkGPL", 48, 124}, {"chkAltroAli", 68, 124}, {"chkAcquaFlu", 48, 128},
    {"chkVaporeFlu", 48, 132}, {"chkAltroFlu", 68, 132}, {"chkValvole", 47, 174}, {"chkIsolamento", 47, 178},
    {"chkTrattamento", 47, 182}, {"chkSostituzione", 47, 186},
};

// The control names of a row's text, in order.
inline QStringList RowControls(const char* text) {
  // Captures the word characters between a pair of braces; static so the pattern is compiled once
  // for all calls. "{txtPagina}" matches with "txtPagina" as group 1, while "{}" or "{a-b}" do not
  // match.
  static const QRegularExpression name(QStringLiteral("\\{(\\w+)\\}"));
  // Names come out in the order they appear in the text, a repeated name once per occurrence.
  QStringList out;
  // globalMatch walks every non-overlapping match left to right; for "Pagina (1) :  {txtPagina}
  // di  {txtPagTot}" this yields txtPagina then txtPagTot. A row with no braces gives an empty
  // list.
  for (auto it = name.globalMatch(QString::fromUtf8(text)); it.hasNext();) out << it.next().captured(1);
  // Returned by value; RowText and PrintedControls call this afresh for every row.
  return out;
}

// A printed form: its text rows in the order the page draws them, its squares, and its other
// outlines (the frame first, then the measurement cells and the note boxes).
struct PrintedForm {
  // The key PrintedFormOf matches against: "AllegatoII", "AllegatoIII", "AllegatoIV" or
  // "AllegatoV".
  QString marker;
  // The form's text rows, copied from the shared tables in drawing order; a form's heading tables
  // come first and its closing texts last.
  QList<FormTextRow> texts;
  // The 14 squares of kReportSquares followed by the form's own squares.
  QList<FormSquare> squares;
  // Built by FormOutlines: the frame at index 0, then the measurement cells row by row and left to
  // right, then the three note boxes last.
  QList<QRectF> outlines;  // in u, (left, top)-(right, bottom), squares left out
};

// Each parts argument is an array taken by reference, so its length deduces into its own N; every
// array must share the element type T, and a pointer in place of an array would not match this
// template.
template <class T, std::size_t... N>
QList<T> Rows(const T (&... parts)[N]) {
  // Starts empty; with no arguments the fold below does nothing and an empty list comes back.
  QList<T> out;
  (out.append(QList<T>(std::begin(parts), std::end(parts))), ...);
  // Rows(kReportSquares, kAllegatoIISquares) gives the 14 shared squares and then the type-1
  // squares, in that order, since the comma fold appends the arrays left to right.
  return out;
}

// Builds the rectangle from its two corners rather than from width and height, so FormRect(10, 10,
// 189, 274) spans 179 wide and 264 tall; the corners are used as given and not swapped if r < l or
// b < t.
inline QRectF FormRect(double l, double t, double r, double b) { return QRectF(QPointF(l, t), QPointF(r, b)); }

// The frame, one or two rows of measurement cells between `columns` (each row from its top to
// its bottom), and the three note boxes.
inline QList<QRectF> FormOutlines(const QList<double>& columns, const QList<std::pair<double, double>>& rows) {
  // The page frame is fixed at (10, 10)-(189, 274) for every form and always comes first.
  QList<QRectF> out{FormRect(10, 10, 189, 274)};
  // Each pair of neighbouring columns bounds one cell, so n columns give n - 1 cells per row: the
  // type-3 columns {12, 50, 99, 149, 187} with two rows give 4 × 2 = 8 cells. Fewer than two
  // columns give no cells.
  for (const auto& [top, bottom] : rows)
    for (qsizetype i = 0; i + 1 < columns.size(); ++i) out << FormRect(columns[i], top, columns[i + 1], bottom);
  // The three note boxes, 9 units tall each, are stacked edge to edge from 191 to 218 so each
  // one's bottom is the next one's top. For AllegatoII the whole list comes to 1 + 9 + 3 = 13
  // outlines.
  return out << FormRect(12, 191, 187, 200) << FormRect(12, 200, 187, 209) << FormRect(12, 209, 187, 218);
}

// Returns a reference to one list built on the first call and kept for the rest of the run; a test
// may hold the reference and the PrintedForm references taken from it.
inline const QList<PrintedForm>& PrintedForms() {
  // Function-local static: the four forms are assembled once, on first use, and C++ makes that
  // first initialisation happen just once even if two threads call in together. Each form joins
  // its heading, the shared head, its treatment rows, its middle, the shared check-list head, its
  // improvements, an observations title and the shared closing texts; the type-1 and type-2 forms
  // have one row of measurement cells from 149 to 161, the type-3 and type-4 forms two rows.
  static const QList<PrintedForm> forms{
      {"AllegatoII",
       Rows(kAllegatoIIHeadings, kReportHeadTexts, kHeatingAndHotWaterTexts, kAllegatoIIMiddle, kReportCheckListHead,
            kAllegatoIIImprovements, kObservationsTitle, kReportClosingTexts),
       Rows(kReportSquares, kAllegatoIISquares),
       FormOutlines({12, 30, 48, 64, 80, 104, 120, 140, 160, 187}, {{149, 161}})},
      {"AllegatoIII",
       Rows(kAllegatoIIIHeadings, kReportHeadTexts, kOneTreatmentTexts, kAllegatoIIIMiddle, kReportCheckListHead,
            kAllegatoIIIImprovements, kObservationsTitle, kReportClosingTexts),
       Rows(kReportSquares, kAllegatoIIISquares),
       FormOutlines({12, 30, 48, 64, 80, 104, 123, 144, 165, 187}, {{149, 161}})},
      {"AllegatoIV",
       Rows(kAllegatoIVHeadings, kReportHeadTexts, kHeatingAndHotWaterTexts, kAllegatoIVMiddle, kReportCheckListHead,
            kAllegatoIVImprovements, kObservationsTitle, kReportClosingTexts),
       Rows(kReportSquares, kAllegatoIVSquares),
       FormOutlines({12, 50, 99, 149, 187}, {{137, 149}, {149, 161}})},
      {"AllegatoV",
       Rows(kAllegatoVHead, kReportHeadTexts, kOneTreatmentTexts, kAllegatoVMiddle, kReportCheckListHead,
            kAllegatoVImprovements, kAllegatoVObservationsTitle, kReportClosingTexts),
       Rows(kReportSquares, kAllegatoVSquares),
       FormOutlines({12, 53, 95, 142, 187}, {{139, 150}, {150, 162}})},
  };
  // Any marker added here must also be unique, as PrintedFormOf stops at the first form whose
  // marker matches.
  return forms;
}

// Finds the form by its marker; the returned reference points into the list PrintedForms keeps, so
// it stays valid for the run.
inline const PrintedForm& PrintedFormOf(const QString& marker) {
  // A linear search over four entries, comparing markers exactly, so case and spelling must match
  // the table.
  for (const PrintedForm& f : PrintedForms())
    if (f.marker == marker) return f;
  // An unknown marker ends the run at once through qFatal rather than returning; qFatal does not
  // return, so no value follows it.
  qFatal("no printed form %s", qPrintable(marker));
}

// Every control the rows print, in the rows' order.
inline QStringList PrintedControls(const PrintedForm& form) {
  // Names are not deduplicated: a control printed by two rows would appear here twice.
  QStringList out;
  // Walks texts in order, so the list follows the form's drawing order; for every form it opens
  // with txtPagina and txtPagTot from the page line.
  for (const FormTextRow& row : form.texts) out << RowControls(row.text);
  // A form whose rows name no control would give an empty list.
  return out;
}

// A row's text with each control replaced by its value (none: empty).
inline QString RowText(const char* text, const QHash<QString, QString>& values) {
  // Works on a copy; the table's text is left as it is.
  QString out = QString::fromUtf8(text);
  // Replaces every "{name}" of each control in turn; a name with no entry in values gets QHash's
  // default, an empty QString, so "{txtO2}%" becomes "%" when txtO2 is unset and "Q05%" when it is
  // "Q05". A repeated name is replaced in full on its first pass.
  for (const QString& name : RowControls(text)) out.replace(u'{' + name + u'}', values.value(name));
  // Text outside the braces, including spacing such as the long gap before "Orario di arrivo",
  // passes through untouched.
  return out;
}

// A distinct short value for each printed control, one word each: "Q01", "Q02"...; the province
// fields take province codes.
inline QHash<QString, QString> DistinctValues(const PrintedForm& form) {
  // Keyed by control name; returned to tests that fill the card and then compare against RowText.
  QHash<QString, QString> values;
  // Counts every name PrintedControls gives, so the numbers follow the rows' order on the page.
  int n = 0;
  // arg with width 2, base 10 and fill '0' zero-pads the count, so 1 gives "Q01" and 12 gives
  // "Q12"; the width is a minimum, so a 100th name would give "Q100". A name listed twice would be
  // given two numbers in turn and keep the later one.
  for (const QString& name : PrintedControls(form)) values[name] = QStringLiteral("Q%1").arg(++n, 2, 10, QChar(u'0'));
  // Set after the numbering, so these three overwrite the numbers the province fields were given;
  // the numbers they held appear on no other field.
  values["txtProvImp"] = "MI";
  // Each province gets its own code, so the three can still be told apart on the page.
  values["txtProvResp"] = "TO";
  // Added even for a form that prints no such field, which adds a key the form never prints.
  values["txtProvMan"] = "RM";
  // Returned by value; a test may change entries before use.
  return values;
}

// Clicks the dialog's "btnStampa" push button, as Control<QPushButton> finds it, with the left
// mouse button; PrintCard passes this as the action on the print window.
inline void PressPrint(QDialog* d) { QTest::mouseClick(Control<QPushButton>(d, "btnStampa"), Qt::LeftButton); }

// Opens the print window with the editor's print command and runs `act` on it while it is up and
// active.
inline void RunPrintWindow(TestEnv& env, QWidget* editor, const std::function<void(QDialog*)>& act) {
  // Replaces any handlers set before with this single one, and captures act by value so it
  // outlives this call's argument. The handler is installed before the command below is clicked,
  // so it is in place when the print window comes up.
  env.ui.modalHandlers = {[act](QDialog* d) {
    // A dialog over its owner counts as active while the owner is: wait for the dialog itself.
    d->activateWindow();
    // qWaitFor keeps processing events until the dialog itself is the active window or its default
    // timeout runs out. On a timeout QVERIFY records the failure and returns from this lambda, so
    // act never runs on a window that is not active.
    QVERIFY(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
    // Runs only once the dialog is active, so clicks and keys that act sends reach it.
    act(d);
  }};
  // Triggers the editor's cmdStampa command; the print window this opens is what the handler above
  // receives.
  ClickCommand(editor, "cmdStampa");
}

// Prints the card shown in the editor, one copy; the file of the job.
inline QString PrintCard(TestEnv& env, QWidget* editor) {
  // Prints with whatever the print window shows, pressing btnStampa and nothing else.
  RunPrintWindow(env, editor, PressPrint);
  // The last entry of env.ui.printFiles is taken as this job's file; when that list is empty an
  // empty QString comes back, which a caller can test with isEmpty.
  return env.ui.printFiles.isEmpty() ? QString() : env.ui.printFiles.last();
}

