/*
 * Describes the type-1 report editor as data and hands it to ReportEditor. The card items and
 * sections give the layout of D, E and F. kFields gives each text box its width and the box that
 * Enter moves to, and kGroups lists the box groups. kType bundles these with the record and with
 * this type's print, search and export openers.
 */
#include "reports/ii/TfrmAllegatoII.h"

#include "reports/ReportCard.h"
#include "reports/ii/AllegatoIIRecord.h"
#include "reports/ii/TfrmExpAllegatiII.h"
#include "reports/ii/TfrmTrovaAllegatoII.h"
#include "reports/ii/TfrmStampaAllegatoII.h"

TfrmAllegatoII* frmAllegatoII = nullptr;

namespace {
using K = CardItemKind;
using namespace ReportCard;

// Each Answers item is a question row with three boxes. Its name is the stem shared by the page's
// squares and the record's flags: chkLocale goes with chkLocaleSi on the page and LocaleSi in the
// record. Rows 0 to 7 follow the record's order, not the page's.
constexpr CardItem kPlantChecks[] = {
    {K::Answers, "chkLocale", "Per installazione interna - In locale idoneo:", 0, 0, 3},
    {K::Answers, "chkGeneratori", "Per installazione esterna - Generatori idonei:", 1, 0, 3},
    {K::Answers, "chkOstruzioni", "Aperture ventilazione/aerazione libere da ostruzioni:", 2, 0, 3},
    {K::Answers, "chkDimensioni", "Adeguate dimensioni aperture di ventilazione/aerazione:", 3, 0, 3},
    {K::Answers, "chkFumo", "Canale da fumo o condotti di scarico idonei (esame visivo):", 4, 0, 3},
    {K::Answers, "chkTemperatura", "Sistema di regolazione temperatura ambiente funzionante:", 5, 0, 3},
    {K::Answers, "chkPerdite", "Assenza di perdite di combustibile liquido:", 6, 0, 3},
    {K::Answers, "chkTenuta", "Idonea tenuta dell'impianto interno e raccordi con il generatore:", 7, 0, 3},
};

// Row 5 puts the Altro box and the captionless txtAltroComb side by side in columns 4 and 5, so
// the free-text fuel follows the Altro caption.
constexpr CardItem kGenerator[] = {
    {K::Edit, "txtGruppo", "GRUPPO TERMICO GT:", 0, 0, 2},
    {K::Edit, "txtDataInst", "Data installazione:", 0, 1, 1},
    {K::EditUnderCaption, "txtFabbricante", "Fabbricante:", 1, 0, 1},
    {K::EditUnderCaption, "txtModello", "Modello:", 1, 1, 1},
    {K::EditUnderCaption, "txtMatricola", "Matricola:", 1, 2, 1},
    {K::Check, "chkSingolo", "Gruppo termico singolo", 2, 0},
    {K::Check, "chkModulare", "Gruppo termico modulare", 2, 1},
    {K::Check, "chkTubo", "Tubo / nastro radiante", 2, 2},
    {K::Check, "chkCalda", "Generatore d'aria calda", 3, 0},
    {K::Check, "chkInvernale", "Climatizzazione invernale", 3, 1},
    {K::Check, "chkAcs", "Produzione ACS", 3, 2},
    {K::Edit, "txtMax", "Pot. term. nominale max al focolare (kW):", 4, 0, 1},
    {K::Edit, "txtUtile", "Pot. term. nominale utile (kW):", 4, 1, 1},
    {K::Label, "lblCombustibile", "Combustibile:", 5, 0},
    {K::Check, "chkGPL", "GPL", 5, 1},
    {K::Check, "chkGas", "Gas naturale", 5, 2},
    {K::Check, "chkGasolio", "Gasolio", 5, 3},
    {K::Check, "chkAltro", "Altro:", 5, 4},
    {K::Edit, "txtAltroComb", "", 5, 5, 1},
    {K::Edit, "txtCanale", "Depress. canale da fumo (Pa):", 6, 0, 1},
    {K::Label, "lblEvacuazione", "Modalit\u00e0 evacuazione fumi:", 6, 1},
    {K::Check, "chkNaturale", "Naturale", 6, 2},
    {K::Check, "chkForzata", "Forzata", 6, 3},
};
// Rows 0 to 5 follow the order of the record's flags, from ComandoSi to UniNc.
constexpr CardItem kGeneratorChecks[] = {
    {K::Answers, "chkComando", "Dispositivi di comando e regolazione funzionanti correttamente:", 0, 0, 3},
    {K::Answers, "chkSicurezza", "Dispositivi di sicurezza non manomessi e/o cortocircuitati:", 1, 0, 3},
    {K::Answers, "chkScarico", "Valvola di sicurezza alla sovrappressione a scarico libero:", 2, 0, 3},
    {K::Answers, "chkPulito", "Controllato e pulito lo scambiatore lato fumi:", 3, 0, 3},
    {K::Answers, "chkRiflusso", "Presenza riflusso dei prodotti della combustione:", 4, 0, 3},
    {K::Answers, "chkUni", "Risultati controllo, secondo UNI 10389-1, conformi alla legge:", 5, 0, 3},
};
// Three rows of three measures, each a caption over its field and the unit after it.
constexpr CardItem kMeasures[] = {
    {K::EditUnderCaption, "txtFumi", "Temperatura Fumi:", 0, 0},
    {K::Label, "lblFumi", "\u00b0C", 1, 1},
    {K::EditUnderCaption, "txtO2", "O2:", 0, 2},
    {K::Label, "lblO2", "%", 1, 3},
    {K::EditUnderCaption, "txtCO2", "CO2:", 0, 4},
    {K::Label, "lblCO2", "%", 1, 5},
    {K::EditUnderCaption, "txtCorretto", "CO corretto:", 2, 0},
    {K::Label, "lblCorretto", "(ppm)", 3, 1},
    {K::EditUnderCaption, "txtComburente", "Temp. Aria comburente:", 2, 2},
    {K::Label, "lblComburente", "\u00b0C", 3, 3},
    {K::EditUnderCaption, "txtBacharach", "Bacharach:", 2, 4},
    {K::EditUnderCaption, "txtModulo", "Modulo termico:", 4, 0},
    {K::EditUnderCaption, "txtRendComb", "Rendimento di combustione:", 4, 2},
    {K::Label, "lblRendComb", "%", 5, 3},
    {K::EditUnderCaption, "txtRendMin", "Rendimento minimo di legge:", 4, 4},
    {K::Label, "lblRendMin", "%", 5, 5},
};
constexpr CardSection kBlocksE[] = {
    {"shpVerifiche", "", kGeneratorChecks, 0, 0, 1, 1, ""},
    {"shpMisure", "", kMeasures, 1, 0, 1, 1, ""},
};

// These box names differ from the printed wording, but the four come in the same order as the
// page's lines at y 174 to 186.
constexpr CardItem kImprovements[] = {
    {K::Check, "chkValvole", "Adozione di valvole termostatiche sui corpi scaldanti", 0, 0},
    {K::Check, "chkIsolamento", "Isolamento della rete di distribuzione nei locali non riscaldati", 1, 0},
    {K::Check, "chkTrattamento",
     "Introduzione di un sistema di trattamento dell'acqua sanitaria e per riscaldamento", 2, 0},
    {K::Check, "chkSostituzione",
     "Sostituzione di sistema regolazione on/off con sistema programmabile su pi\u00f9 temperature", 3, 0},
};
constexpr CardSection kBlocksF[] = {ImprovementsBlock(kImprovements), kNotesBlock};

// There is one entry per section, A to F, each holding a button caption, its tooltip, a box name
// and its panel. D gives nullptr for the box, because its panel holds only answer boxes; E names
// txtGruppo, the first item of kGenerator.
constexpr ReportSection kSections[] = {
    {"A. DATI IDENTIFICATIVI", "Visualizza la sezione dell'Allegato II relativa ai dati identificativi.",
     "txtNumRapporto", kSectionA},
    {"B. DOCUMENTAZIONE TECNICA", "Visualizza la sezione dell'Allegato II relativa alla documentazione tecnica.",
     "txtRaccomanda", kSectionB},
    {"C. TRATTAMENTO DELL'ACQUA", "Visualizza la sezione dell'Allegato II relativa al trattamento dell'acqua.",
     "txtDurezza", kSectionC},
    {"D. CONTROLLO DELL'IMPIANTO", "Visualizza la sezione dell'Allegato II relativa al controllo dell'impianto.",
     nullptr,
     {"", "D. CONTROLLO DELL'IMPIANTO", kPlantChecks, 0, 0, 1, 1, "titSezioneD"}},
    {"E. CONTROLLO GRUPPO TERMICO",
     "Visualizza la sezione dell'Allegato II relativa al controllo e alla verifica energetica del Gruppo Termico GT.",
     "txtGruppo",
     {"", "E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO TERMICO GT", kGenerator, 0, 0, 1, 1, "titSezioneE", true,
      kBlocksE}},
    {"F. CHECK-LIST", "Visualizza la sezione dell'Allegato II relativa alla check-list.", "txtOsservazioni",
     CheckListPanel(kBlocksF)},
};

// Each width equals the record's width for the same field: txtBacharach has 12 like Bacharach, and
// txtDataInst has 20 like DataInst. The third name is where Enter goes. From txtGruppo the chain
// follows the card down to txtRendMin and then returns to txtGruppo, so Enter cycles through
// section E.
constexpr FieldDesign kFields[] = {
    // Enter leaves the one field of the water treatment for its first box.
    {"txtDurezza", 10, "chkRiscaldaNR"},
    {"txtGruppo", 30, "txtDataInst"},
    {"txtDataInst", 20, "txtFabbricante"},
    {"txtFabbricante", 30, "txtModello"},
    {"txtModello", 30, "txtMatricola"},
    {"txtMatricola", 30, "txtMax"},
    {"txtMax", 10, "txtUtile"},
    {"txtUtile", 10, "txtAltroComb"},
    {"txtAltroComb", 30, "txtCanale"},
    {"txtCanale", 10, "txtFumi"},
    {"txtFumi", 10, "txtO2"},
    {"txtO2", 10, "txtCO2"},
    {"txtCO2", 10, "txtCorretto"},
    {"txtCorretto", 10, "txtComburente"},
    {"txtComburente", 10, "txtBacharach"},
    {"txtBacharach", 12, "txtModulo"},
    {"txtModulo", 10, "txtRendComb"},
    {"txtRendComb", 10, "txtRendMin"},
    {"txtRendMin", 10, "txtGruppo"},
};

// Naturale and Forzata form the one group; the fuel boxes and the generator kinds are in none.
constexpr const char* kSmokeExhaust[] = {"chkNaturale", "chkForzata"};
constexpr std::span<const char* const> kGroups[] = {kSmokeExhaust};

// "AllegatoII" is the marker that TypeOf matches for the numbering section, and the search design
// passes the same one. "tipo1" is also the print design's key. The last three members are the
// static open functions of the print, search and export windows.
const ReportTypeDesign kType{
    "frmAllegatoII",
    " Velontra Pro - Allegato II",
    "TIPO 1 (gruppi termici)",
    "tipo1",
    "AllegatoII",
    "Compila il Rapporto di Controllo importando i dati dall'archivio Gruppi Termici.",
    kAllegatoIIRecord,
    kSections,
    kFields,
    kGroups,
    TfrmStampaAllegatoII::open,
    TfrmTrovaAllegatoII::open,
    TfrmExpAllegatiII::open,
};
}  // namespace

// Returns the static description, so every caller shares one object.
const ReportTypeDesign& AllegatoIIType() { return kType; }

// Every editor of this type is built from the same kType.
TfrmAllegatoII::TfrmAllegatoII() : ReportEditor(kType) {}
