#pragma once
// What the cards of the four report types share: sections A (the report, the plant, its
// responsible party, the maintainer firm) and B (the technical documentation and the visit), and
// in section F the three texts and the personal notes; with their fields. Each type puts them
// into its own six sections.
#include "common/CardLayout.h"
#include "common/FieldTable.h"

namespace ReportCard {
using K = CardItemKind;

inline constexpr CardItem kNumberItems[] = {
    {K::EditUnderCaption, "txtNumRapporto", "Rapporto Controllo n.", 0, 0},
    {K::EditUnderCaption, "txtData", "DATA CONTROLLO:", 2, 0},
};
inline constexpr CardItem kPlantItems[] = {
    {K::Edit, "txtPagina", "Pagina:", 0, 0, 1},
    {K::Edit, "txtPagTot", "di", 0, 1, 1},
    {K::Edit, "txtCatasto", "Codice catasto:", 0, 2, 3},
    {K::Edit, "txtPotenzaMax", "Impianto di potenza termica nominale totale max:", 1, 0, 1},
    {K::Label, "lblKw", "(kW)", 1, 1},
    {K::Edit, "txtComuneImp", "Sito nel Comune:", 2, 0, 1},
    {K::Province, "txtProvImp", "Prov.", 2, 1},
    {K::Edit, "txtIndirizzoImp", "Indirizzo:", 3, 0, 5},
    {K::Edit, "txtNumImp", "N.", 3, 1, 1},
    {K::Edit, "txtPalImp", "Pal.", 3, 2, 1},
    {K::Edit, "txtScaImp", "Sc.", 3, 3, 1},
    {K::Edit, "txtIntImp", "Int.", 3, 4, 1},
};
inline constexpr CardItem kResponsibleItems[] = {
    {K::EditUnderCaption, "txtCognomeResp", "Cognome:", 0, 0, 2},
    {K::EditUnderCaption, "txtNomeResp", "Nome:", 0, 1, 2},
    {K::EditUnderCaption, "txtCodFiscResp", "Codice fiscale:", 0, 2, 2, TypicalText::kFiscalCode},
    {K::Button, "btnCodFiscResp", "\u2713", 0, 3},
    {K::EditUnderCaption, "txtRagioneResp", "Ragione Sociale:", 1, 0, 4},
    {K::EditUnderCaption, "txtIvaResp", "Partita IVA:", 1, 1, 2},
    {K::Button, "btnIvaResp", "\u2713", 1, 2},
    {K::EditUnderCaption, "txtIndirizzoResp", "Indirizzo:", 2, 0, 3},
    {K::EditUnderCaption, "txtNumResp", "N.", 2, 1, 1},
    {K::EditUnderCaption, "txtComuneResp", "Comune:", 2, 2, 3},
    {K::Province, "txtProvResp", "Prov.", 2, 3},
    // The four titles in two rows of two, under one another.
    {K::Label, "lblTitolo", "Titolo di responsabilit\u00e0:", 3, 0},
    {K::Pane, "", "", 3, 1},
    {K::Check, "chkProprietario", "Proprietario", 3, 2},
    {K::Pane, "", "", 3, 3},
    {K::Check, "chkOccupante", "Occupante", 3, 4},
    {K::Pane, "", "", 4, 0},
    {K::Check, "chkAmministratore", "Amministratore Condominio", 4, 1},
    {K::Pane, "", "", 4, 2},
    {K::Check, "chkTerzo", "Terzo Responsabile", 4, 3},
};
inline constexpr CardItem kMaintainerItems[] = {
    {K::EditUnderCaption, "txtRagioneMan", "Ragione Sociale:", 0, 0, 4},
    {K::Button, "btnCancDitta", "\u2717", 0, 1},
    {K::EditUnderCaption, "txtIvaMan", "Partita IVA:", 0, 2, 2},
    {K::Button, "btnIvaMan", "\u2713", 0, 3},
    {K::EditUnderCaption, "txtIndirizzoMan", "Indirizzo:", 1, 0, 3},
    {K::EditUnderCaption, "txtNumMan", "N.", 1, 1, 1},
    {K::EditUnderCaption, "txtComuneMan", "Comune:", 1, 2, 3},
    {K::Province, "txtProvMan", "Prov.", 1, 3},
};
// The report number first, for the Tab order; it stands at the right of the plant.
inline constexpr CardSection kBlocksA[] = {
    {"shpRapporto", "", kNumberItems, 0, 1},
    {"shpImpianto", "", kPlantItems, 0, 0, 1, 1, "", true},
    {"shpResponsabile", "Responsabile dell'impianto", kResponsibleItems, 1, 0, 1, 2, "titResponsabile", true},
    {"shpManutentrice", "Impresa manutentrice", kMaintainerItems, 2, 0, 1, 2, "titManutentrice", true},
};
inline constexpr CardSection kSectionA{"panSezioneA", "A. DATI IDENTIFICATIVI", {}, 0, 0, 1, 1, "titSezioneA",
                                       false, kBlocksA};

inline constexpr CardItem kDocumentationItems[] = {
    {K::Answers, "chkConforme", "Dichiarazione di Conformit\u00e0 presente:", 0, 0, 2},
    {K::Answers, "chkLibImpianto", "Libretto impianto presente:", 1, 0, 2},
    {K::Answers, "chkLibUso", "Libretti uso/manutenzione generatore presenti:", 2, 0, 2},
    {K::Answers, "chkLibCompilato", "Libretto compilato in tutte le sue parti:", 3, 0, 2},
    {K::Answers, "chkFunziona", "L'impianto pu\u00f2 funzionare:", 4, 0, 2},
};
inline constexpr CardItem kVisitItems[] = {
    {K::EditUnderCaption, "txtRaccomanda", "Si raccomanda un intervento manutentivo entro il:", 0, 0, 1},
    {K::Label, "lblOrario", "Orario di arrivo/partenza presso l'impianto:", 1, 0},
    {K::Edit, "txtArrivo", "", 1, 1, 0},
    {K::Button, "btnArrivo", "Ora", 1, 2},
    {K::Label, "lblBarra", "/", 1, 3},
    {K::Edit, "txtPartenza", "", 1, 4, 0},
    {K::Button, "btnPartenza", "Ora", 1, 5},
    {K::EditUnderCaption, "txtTecnico", "Nome e cognome del Tecnico che ha effettuato il controllo:", 2, 0, 1},
};
inline constexpr CardSection kBlocksB[] = {
    {"shpVisita", "", kVisitItems, 0, 0, 1, 1, "", true},
};
inline constexpr CardSection kSectionB{"panSezioneB", "B. DOCUMENTAZIONE TECNICA A CORREDO", kDocumentationItems, 0, 0,
                                       1, 1, "titSezioneB", false, kBlocksB};

// Section C: the water's hardness, then the treatments, each a free set of boxes.
inline constexpr CardItem kHardness[] = {
    {K::Edit, "txtDurezza", "Durezza totale dell'acqua:", 0, 0, 0},
    {K::Label, "lblGradi", "(\u00b0fr)", 0, 1},
};
inline constexpr CardItem kHeatingTreatment[] = {
    {K::Check, "chkRiscaldaNR", "Non richiesto", 0, 0}, {K::Check, "chkRiscaldaAS", "Assente", 1, 0},
    {K::Check, "chkRiscaldaFI", "Filtrazione", 2, 0},   {K::Check, "chkRiscaldaAD", "Addolcimento", 3, 0},
    {K::Check, "chkRiscaldaCC", "Condiz. chimico", 4, 0},
};
inline constexpr CardItem kWaterTreatment[] = {
    {K::Check, "chkAcsNR", "Non richiesto", 0, 0}, {K::Check, "chkAcsAS", "Assente", 1, 0},
    {K::Check, "chkAcsFI", "Filtrazione", 2, 0},   {K::Check, "chkAcsAD", "Addolcimento", 3, 0},
    {K::Check, "chkAcsCC", "Condiz. chimico", 4, 0},
};
inline constexpr CardSection kBlocksC[] = {
    {"shpRiscalda", "Trattamento in riscaldamento", kHeatingTreatment, 0, 0, 1, 1, "titRiscalda", true},
    {"shpTrattaAcs", "Trattamento in ACS", kWaterTreatment, 0, 1, 1, 1, "titTrattaAcs", true},
};
// Section C: the hardness over `blocks`, the type's treatments.
constexpr CardSection SectionC(std::span<const CardSection> blocks) {
  return {"", "C. TRATTAMENTO DELL'ACQUA", kHardness, 0, 0, 1, 1, "titSezioneC", true, blocks};
}
// The treatment of the heating water and of the hot water side by side, for the types that
// serve both.
inline constexpr CardSection kSectionC = SectionC(kBlocksC);
// The one treatment of the types that keep no hot water apart; each captions it its own way.
inline constexpr CardItem kOneTreatment[] = {
    {K::Check, "chkTrattamentoNR", "Non richiesto", 0, 0},
    {K::Check, "chkTrattamentoAS", "Assente", 1, 0},
    {K::Check, "chkTrattamentoFI", "Filtrazione", 2, 0},
    {K::Check, "chkTrattamentoAD", "Addolcimento", 3, 0},
    {K::Check, "chkTrattamentoCC", "Condizionamento chimico", 4, 0},
};
constexpr CardSection OneTreatmentBlock(const char* caption) {
  return {"shpTrattamento", caption, kOneTreatment, 0, 0, 1, 1, "titTrattamento", true};
}

// Section F opens with these texts; the type's improvements follow, then the notes.
inline constexpr CardItem kCheckListItems[] = {
    {K::EditUnderCaption, "txtOsservazioni", "OSSERVAZIONI:", 0, 0, 1},
    {K::EditUnderCaption, "txtRaccomandazioni", "RACCOMANDAZIONI:", 1, 0, 1},
    {K::EditUnderCaption, "txtPrescrizioni", "PRESCRIZIONI:", 2, 0, 1},
};
inline constexpr CardItem kNotesItems[] = {{K::Edit, "txtAnnotazioni", "", 0, 0, 1}};
inline constexpr CardSection kNotesBlock{"shpAnnotazioni", "Annotazioni personali (non appariranno in stampa)",
                                         kNotesItems, 1, 0, 1, 1, "titAnnotazioni", true};
// The block of a type's improvements in section F.
inline constexpr const char* kImprovementsTitle = "Possibili interventi per migliorare la prestazione energetica";
constexpr CardSection ImprovementsBlock(std::span<const CardItem> improvements) {
  return {"shpInterventi", kImprovementsTitle, improvements, 0, 0, 1, 1, "titInterventi", true};
}
// Section F: the three texts, then `blocks`, a type's improvements and the notes.
constexpr CardSection CheckListPanel(std::span<const CardSection> blocks) {
  return {"", "F. CHECK-LIST", kCheckListItems, 0, 0, 1, 1, "titSezioneF", true, blocks};
}

using F = KeyFilter;
using R = TypingRule;
inline constexpr FieldDesign kFieldsA[] = {
    {"txtNumRapporto", 30, "txtData"},
    {"txtData", 20, "txtPagina"},
    {"txtPagina", 20, "txtPagTot"},
    {"txtPagTot", 20, "txtCatasto"},
    {"txtCatasto", 50, "txtPotenzaMax"},
    {"txtPotenzaMax", 20, "txtComuneImp"},
    {"txtComuneImp", 50, "txtProvImp"},
    {"txtProvImp", 2, "txtIndirizzoImp", F::All, R::TrimUpperAlsoOnExit},
    {"txtIndirizzoImp", 50, "txtNumImp"},
    {"txtNumImp", 10, "txtPalImp"},
    {"txtPalImp", 10, "txtScaImp"},
    {"txtScaImp", 10, "txtIntImp"},
    {"txtIntImp", 10, "txtCognomeResp"},
    {"txtCognomeResp", 30, "txtNomeResp"},
    {"txtNomeResp", 30, "txtCodFiscResp"},
    {"txtCodFiscResp", 16, "txtRagioneResp", F::All, R::TrimUpper},
    {"txtRagioneResp", 120, "txtIvaResp"},
    {"txtIvaResp", 11, "txtIndirizzoResp", F::Digits},
    {"txtIndirizzoResp", 50, "txtNumResp"},
    {"txtNumResp", 10, "txtComuneResp"},
    {"txtComuneResp", 50, "txtProvResp"},
    {"txtProvResp", 2, "txtRagioneMan", F::All, R::TrimUpperAlsoOnExit},
    {"txtRagioneMan", 120, "txtIvaMan"},
    {"txtIvaMan", 11, "txtIndirizzoMan", F::Digits},
    {"txtIndirizzoMan", 50, "txtNumMan"},
    {"txtNumMan", 10, "txtComuneMan"},
    {"txtComuneMan", 50, "txtProvMan"},
    // The loop closes past the number and the date, which New fills in.
    {"txtProvMan", 2, "txtPagina", F::All, R::TrimUpperAlsoOnExit},
};
inline constexpr FieldDesign kFieldsB[] = {
    {"txtRaccomanda", 30, "txtArrivo"},
    {"txtArrivo", 5, "txtPartenza"},
    {"txtPartenza", 5, "txtTecnico"},
    {"txtTecnico", 120, "txtRaccomanda"},
};
inline constexpr FieldDesign kFieldsF[] = {
    {"txtOsservazioni", 250, "txtRaccomandazioni"},
    {"txtRaccomandazioni", 250, "txtPrescrizioni"},
    {"txtPrescrizioni", 250, "txtAnnotazioni"},
    {"txtAnnotazioni", 250, "txtOsservazioni"},
};
}  // namespace ReportCard
