/*
 * Describes the type-3 heat-exchanger card as constant tables passed to ReportEditor through
 * kType, in the same way as type 2. The exchanger's seven measures sit in section D, under a block
 * titled as E's first part. Section E holds the exchanger's data, supply, outlet fluid and checks,
 * and the record and the printed page find each field by name. The constructor only makes one
 * caption bold once the base has been built.
 */
#include "reports/iv/TfrmAllegatoIV.h"

#include <QLabel>

#include "reports/ReportCard.h"
#include "reports/iv/AllegatoIVRecord.h"
#include "reports/iv/TfrmExpAllegatiIV.h"
#include "reports/iv/TfrmStampaAllegatoIV.h"
#include "reports/iv/TfrmTrovaAllegatoIV.h"

// Stays null here; this file neither creates nor assigns the editor.
TfrmAllegatoIV* frmAllegatoIV = nullptr;

namespace {
using K = CardItemKind;
using namespace ReportCard;

// Follows the same order as the record's LuogoInst, LineeElet, StatoCoib and AssenzePerd flags,
// each Answers item standing for its Si, No and Nc boxes.
constexpr CardItem kPlantChecks[] = {
    {K::Answers, "chkLuogoInst", "Luogo di installazione idoneo:", 0, 0, 3},
    {K::Answers, "chkLineeElet", "Linee elettriche idonee:", 1, 0, 3},
    {K::Answers, "chkStatoCoib", "Stato delle coibentazioni idoneo:", 2, 0, 3},
    {K::Answers, "chkAssenzePerd", "Assenza perdite dal circuito idraulico:", 3, 0, 3},
};
// The first part of the exchanger's check: the measures, each with its unit after it.
constexpr CardItem kMeasures[] = {
    {K::Edit, "txtEsterna", "Temperatura esterna:", 0, 0},
    {K::Label, "lblEsterna", "\u00b0C", 0, 2},
    {K::Edit, "txtMandataPri", "Temperatura mandata Primario:", 1, 0},
    {K::Label, "lblMandataPri", "\u00b0C", 1, 2},
    {K::Edit, "txtRitornoPri", "Temperatura ritorno Primario:", 2, 0},
    {K::Label, "lblRitornoPri", "\u00b0C", 2, 2},
    {K::Edit, "txtPotTermica", "Potenza termica:", 3, 0},
    {K::Label, "lblPotTermica", "(kW)", 3, 2},
    {K::Edit, "txtFluidoPri", "Portata fluido Primario:", 4, 0},
    {K::Label, "lblFluidoPri", "(m\u00b3 / h)", 4, 2},
    {K::Edit, "txtMandataSec", "Temperatura mandata Secondario:", 5, 0},
    {K::Label, "lblMandataSec", "\u00b0C", 5, 2},
    {K::Edit, "txtRitornoSec", "Temperatura ritorno Secondario:", 6, 0},
    {K::Label, "lblRitornoSec", "\u00b0C", 6, 2},
};
// Attached to section D through kSections, not to E, so the measures show under the plant checks
// even though their title names E's first part.
constexpr CardSection kBlocksD[] = {
    {"shpMisure", "E. CONTROLLO E VERIFICA ENERGETICA DELLO SCAMBIATORE SC (1^ parte)", kMeasures, 0, 0, 1, 1,
     "titMisure"},
};

// txtPotTermicaNom is 20 wide in kFields and in the record, twice the measures' 10. The two
// service boxes are separate flags, Climatizzazione and Acs, so both or neither may be set.
constexpr CardItem kExchanger[] = {
    {K::Edit, "txtScambiatore", "SCAMBIATORE SC:", 0, 0, 1},
    {K::EditUnderCaption, "txtFabbricante", "Fabbricante:", 1, 0, 1},
    {K::EditUnderCaption, "txtModello", "Modello:", 1, 1, 1},
    {K::EditUnderCaption, "txtMatricola", "Matricola:", 1, 2, 1},
    {K::Check, "chkClimatizzazione", "Climatizzazione invernale", 2, 0},
    {K::Check, "chkAcs", "Produzione ACS", 2, 1},
    {K::Edit, "txtPotTermicaNom", "Potenza termica nominale:", 3, 0, 0},
    {K::Label, "lblPotTermicaNom", "(kW)", 3, 1},
};
// The "Altro:" boxes and the texts beside them are free of each other.
constexpr CardItem kSupply[] = {
    {K::Check, "chkCaldaAli", "Acqua calda", 0, 0},
    {K::Check, "chkSurriscaldaAli", "Acqua surriscaldata", 1, 0},
    {K::Check, "chkVaporeAli", "Vapore", 2, 0},
    {K::Check, "chkAltroAli", "Altro:", 3, 0},
    {K::Edit, "txtAltroAlimentazione", "", 3, 1, 1},
};
// Unlike kSupply there is no superheated-water box; the record has only CaldaFlu, VaporeFlu and
// AltroFlu for the fluid.
constexpr CardItem kFluid[] = {
    {K::Check, "chkCaldaFlu", "Acqua calda", 0, 0},
    {K::Check, "chkVaporeFlu", "Vapore", 1, 0},
    {K::Check, "chkAltroFlu", "Altro:", 2, 0},
    {K::Edit, "txtAltroFluido", "", 2, 1, 1},
};
// Four questions with Si, No and Nc flags each, which makes twelve flags in the record, from
// PotenzaSi to AssenzaNc.
constexpr CardItem kExchangerChecks[] = {
    {K::Answers, "chkPotenza", "Potenza compatibile con i dati di progetto:", 0, 0, 3},
    {K::Answers, "chkStato", "Stato delle coibentazioni idoneo:", 1, 0, 3},
    {K::Answers, "chkDispositivi", "Dispositivi di regolazione e controllo funzionanti:", 2, 0, 3},
    {K::Answers, "chkAssenza", "Assenza di trafilamenti sulla valvola di regolazione:", 3, 0, 3},
};
// The checks stand under a bar of their own that carries no words.
constexpr CardSection kBlocksE[] = {
    {"shpAlimentazione", "Alimentazione:", kSupply, 0, 0, 1, 1, "titAlimentazione", true},
    {"shpFluido", "Fluido vettore termico in uscita:", kFluid, 0, 1, 1, 1, "titFluido", true},
    {"shpVerifiche", " ", kExchangerChecks, 1, 0, 1, 2, "titVerifiche"},
};

// The record keeps these four boxes inside its shared Improvements block rather than as flags
// listed in the record itself.
constexpr CardItem kImprovements[] = {
    {K::Check, "chkValvole", "Adozione di valvole termostatiche sui corpi scaldanti", 0, 0},
    {K::Check, "chkIsolamento",
     "Verifica coerenza tra parametri della curva climatica e valori di temperatura ambiente", 1, 0},
    {K::Check, "chkTrattamento", "Verifica presenza perdite di acqua", 2, 0},
    {K::Check, "chkSostituzione",
     "Installazione di adeguato \"involucro\" di coibentazione per scambiatore se non presente", 3, 0},
};
// Uses the same check-list layout as type 2: the improvements, then the shared notes block.
constexpr CardSection kBlocksF[] = {ImprovementsBlock(kImprovements), kNotesBlock};

// Unlike type 2, section C uses the shared kSectionC panel. E's panel carries kBlocksE after true,
// while D's carries kBlocksD after false.
constexpr ReportSection kSections[] = {
    {"A. DATI IDENTIFICATIVI", "Visualizza la sezione dell'Allegato IV relativa ai dati identificativi.",
     "txtNumRapporto", kSectionA},
    {"B. DOCUMENTAZIONE TECNICA", "Visualizza la sezione dell'Allegato IV relativa alla documentazione tecnica.",
     "txtRaccomanda", kSectionB},
    {"C. TRATTAMENTO DELL'ACQUA", "Visualizza la sezione dell'Allegato IV relativa al trattamento dell'acqua.",
     "txtDurezza", kSectionC},
    // The measures of the exchanger's check stand under the plant's, yet the button leaves the
    // focus where it is.
    {"D. CONTROLLO DELL'IMPIANTO", "Visualizza la sezione dell'Allegato IV relativa al controllo dell'impianto.",
     nullptr,
     {"", "D. CONTROLLO DELL'IMPIANTO (esami visivi)", kPlantChecks, 0, 0, 1, 1, "titSezioneD", false, kBlocksD}},
    {"E. CONTROLLO SCAMBIATORE SC",
     "Visualizza la sezione dell'Allegato IV relativa al controllo e alla verifica energetica dello Scambiatore SC.",
     "txtScambiatore",
     {"", "E. CONTROLLO E VERIFICA ENERGETICA DELLO SCAMBIATORE SC (2^ parte)", kExchanger, 0, 0, 1, 1,
      "titSezioneE", true, kBlocksE}},
    {"F. CHECK-LIST", "Visualizza la sezione dell'Allegato IV relativa alla check-list.", "txtOsservazioni",
     CheckListPanel(kBlocksF)},
};

// Enter forms two loops: the seven measures from txtEsterna to txtRitornoSec and back, and the
// seven exchanger texts from txtScambiatore through txtAltroFluido and back. txtDurezza leaves for
// chkRiscaldaNR instead of type 2's chkTrattamentoNR.
constexpr FieldDesign kFields[] = {
    // Enter leaves the one field of the water treatment for its first box.
    {"txtDurezza", 10, "chkRiscaldaNR"},
    {"txtEsterna", 10, "txtMandataPri"},
    {"txtMandataPri", 10, "txtRitornoPri"},
    {"txtRitornoPri", 10, "txtPotTermica"},
    {"txtPotTermica", 10, "txtFluidoPri"},
    {"txtFluidoPri", 10, "txtMandataSec"},
    {"txtMandataSec", 10, "txtRitornoSec"},
    {"txtRitornoSec", 10, "txtEsterna"},
    {"txtScambiatore", 30, "txtFabbricante"},
    {"txtFabbricante", 30, "txtModello"},
    {"txtModello", 30, "txtMatricola"},
    {"txtMatricola", 30, "txtPotTermicaNom"},
    {"txtPotTermicaNom", 20, "txtAltroAlimentazione"},
    {"txtAltroAlimentazione", 30, "txtAltroFluido"},
    {"txtAltroFluido", 30, "txtScambiatore"},
};

// Has the same shape as type 2's design, with the type-3 tags, record, tables and windows, plus
// one trailing value that type 2 leaves out.
const ReportTypeDesign kType{
    "frmAllegatoIV",
    " Velontra Pro - Allegato IV",
    "TIPO 3 (scambiatori)",
    "tipo3",
    "AllegatoIV",
    "Compila il Rapporto di Controllo importando i dati dall'archivio Scambiatori.",
    kAllegatoIVRecord,
    kSections,
    kFields,
    {},
    TfrmStampaAllegatoIV::open,
    TfrmTrovaAllegatoIV::open,
    TfrmExpAllegatiIV::open,
    0xFFD7D1D1,
};
}  // namespace

// Returns the static design the constructor also uses.
const ReportTypeDesign& AllegatoIVType() { return kType; }

// ReportEditor has already run with kType before this body, which only restyles one caption.
TfrmAllegatoIV::TfrmAllegatoIV() : ReportEditor(kType) {
  // The exchanger's name heads its section.
  auto* caption = control<QLabel>(QStringLiteral("capScambiatore"));
  // Starts from the label's own font, so the family and size are kept and only the weight changes.
  QFont bold = caption->font();
  bold.setBold(true);
  // The edited copy must be set back; changing the copy alone does not reach the label.
  caption->setFont(bold);
}
