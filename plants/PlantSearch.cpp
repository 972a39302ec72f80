/*
 * Gives the four plant searches their designs and pick targets and sends each opener's marker to
 * the right one. kFamilies binds, for each family, a search design (window name, caption, print
 * title, record, file, list line, criteria), a table of pick targets and a factory. Each subclass
 * constructor takes its entry by index, and PlantSearch::open reaches the same entry through
 * FamilyOf, which matches the marker against every target of every family. A pick hands the
 * family's targets, the stored marker and the chosen record to PickFill; each report's writes are
 * built at compile time as the common plant controls followed by that report's unit section.
 */
#include "plants/PlantSearch.h"

#include <array>
#include <memory>

#include "plants/PlantRecords.h"

namespace {
// Every plant search lists a record as its responsible party, fiscal code, maker and model, and
// serial number.
constexpr LinePiece kLine[] = {
    {"{CognomeResp} {NomeResp}", 30}, {"  C.F. "}, {"{CodFiscResp}", 16}, {"  Impianto: "},
    {"{Fabbricante} {Modello}", 35},  {"  Matricola: "}, {"{Matricola}"},
};

// All four families share these ten criteria: each one reads a field from the common head or from
// the address or responsible-party block, and PlantRecord puts all of these in every plant record.
constexpr SearchCriterion kCriteria[] = {
    {"txtCatasto", "Codice catasto:", "{Catasto}", "effCampo01", 0, 0},
    {"txtComuneImp", "Comune ubicazione impianto:", "{ComuneImp}", "effCampo02", 0, 1},
    {"txtIndirizzoImp", "Indirizzo impianto:", "{IndirizzoImp}", "effCampo03", 1, 0},
    {"txtMatricola", "Matricola impianto:", "{Matricola}", "effCampo04", 1, 1},
    {"txtFabbricante", "Fabbricante:", "{Fabbricante}", "effCampo05", 2, 0},
    {"txtModello", "Modello:", "{Modello}", "effCampo06", 2, 1},
    {"txtCognomeResp", "Cognome responsabile impianto:", "{CognomeResp}", "effCampo07", 3, 0},
    {"txtCodFiscResp", "Codice fiscale responsabile impianto:", "{CodFiscResp}", "effCampo08", 3, 1},
    {"txtRagioneResp", "Ragione Sociale responsabile impianto:", "{RagioneResp}", "effCampo09", 4, 0, 2},
    {"txtIndirizzoResp", "Indirizzo responsabile impianto:", "{IndirizzoResp}", "effCampo10", 5, 0, 2},
};

// What every report editor takes from a plant: the head, the plant's address, the responsible
// party with the title boxes, the hardness, and the unit's maker, model and serial number.
constexpr PickWrite kReportCommon[] = {
    {"txtCatasto", "{Catasto}"},
    {"txtPotenzaMax", "{PotenzaMax}"},
    {"txtComuneImp", "{ComuneImp}"},
    {"txtProvImp", "{ProvImp}"},
    {"txtIndirizzoImp", "{IndirizzoImp}"},
    {"txtNumImp", "{NumImp}"},
    {"txtPalImp", "{PalImp}"},
    {"txtScaImp", "{ScaImp}"},
    {"txtIntImp", "{IntImp}"},
    {"txtCognomeResp", "{CognomeResp}"},
    {"txtNomeResp", "{NomeResp}"},
    {"txtCodFiscResp", "{CodFiscResp}"},
    {"txtRagioneResp", "{RagioneResp}"},
    {"txtIvaResp", "{IvaResp}"},
    {"txtIndirizzoResp", "{IndirizzoResp}"},
    {"txtNumResp", "{NumResp}"},
    {"txtComuneResp", "{ComuneResp}"},
    {"txtProvResp", "{ProvResp}"},
    {"chkProprietario", "{Proprietario}"},
    {"chkOccupante", "{Occupante}"},
    {"chkAmministratore", "{Amministratore}"},
    {"chkTerzo", "{Terzo}"},
    {"txtDurezza", "{Durezza}"},
    {"txtFabbricante", "{Fabbricante}"},
    {"txtModello", "{Modello}"},
    {"txtMatricola", "{Matricola}"},
};

// The unit's own data, section E of each report.
constexpr PickWrite kReportII[] = {
    {"txtGruppo", "{Gruppo}"},   {"txtDataInst", "{DataInst}"},   {"chkSingolo", "{Singolo}"},
    {"chkModulare", "{Modulare}"}, {"chkTubo", "{Tubo}"},         {"chkCalda", "{Calda}"},
    {"chkInvernale", "{Invernale}"}, {"chkAcs", "{Acs}"},         {"txtMax", "{Max}"},
    {"txtUtile", "{Utile}"},     {"chkGPL", "{GPL}"},             {"chkGas", "{Gas}"},
    {"chkGasolio", "{Gasolio}"}, {"chkAltro", "{Altro}"},         {"txtAltroComb", "{AltroComb}"},
    {"txtCanale", "{Canale}"},   {"chkNaturale", "{Naturale}"},   {"chkForzata", "{Forzata}"},
};
constexpr PickWrite kReportIII[] = {
    {"txtGruppo", "{Gruppo}"},
    {"txtCircuiti", "{Circuiti}"},
    {"chkRecupero", "{Recupero}"},
    {"chkFiamma", "{Fiamma}"},
    {"chkCompressione", "{Compressione}"},
    {"txtFiammaComb", "{FiammaComb}"},
    {"txtPotFrigorifera", "{PotFrigorifera}"},
    {"txtPotTermica", "{PotTermica}"},
    {"chkRaffrescamento", "{Raffrescamento}"},
    {"chkRiscaldamento", "{Riscaldamento}"},
};
constexpr PickWrite kReportIV[] = {
    {"txtScambiatore", "{Scambiatore}"},
    {"txtPotTermicaNom", "{PotTermicaNom}"},
    {"chkClimatizzazione", "{Invernale}"},  // the report's name for the winter-heating flag
    {"chkAcs", "{Acs}"},
    {"chkCaldaAli", "{CaldaAli}"},
    {"chkSurriscaldaAli", "{SurriscaldaAli}"},
    {"chkVaporeAli", "{VaporeAli}"},
    {"chkAltroAli", "{AltroAli}"},
    {"txtAltroAlimentazione", "{AltroAlimentazione}"},
    {"chkCaldaFlu", "{CaldaFlu}"},
    {"chkVaporeFlu", "{VaporeFlu}"},
    {"chkAltroFlu", "{AltroFlu}"},
    {"txtAltroFluido", "{AltroFluido}"},
};
constexpr PickWrite kReportV[] = {
    {"txtCogeneratore", "{Cogeneratore}"},
    {"txtTipologia", "{Tipologia}"},
    {"chkGas", "{Gas}"},
    {"chkGPL", "{GPL}"},
    {"chkGasolio", "{Gasolio}"},
    {"chkAltroAli", "{AltroAli}"},
    {"txtAltroAlimentazione", "{AltroAlimentazione}"},
    {"chkAcquaFlu", "{AcquaFlu}"},
    {"chkVaporeFlu", "{VaporeFlu}"},
    {"chkAltroFlu", "{AltroFlu}"},
    {"txtAltroFluido", "{AltroFluido}"},
};

// Joins the common writes and one report's unit writes at compile time, common ones first, with
// the array size fixed by the template: kReportCommon has 26 entries and kReportII has 18, so
// kWritesII holds 44; kWritesIII holds 36, kWritesIV 39 and kWritesV 37.
template <std::size_t N>
constexpr std::array<PickWrite, std::size(kReportCommon) + N> ReportWrites(const PickWrite (&unit)[N]) {
  std::array<PickWrite, std::size(kReportCommon) + N> all{};
  std::size_t i = 0;
  for (const PickWrite& w : kReportCommon) all[i++] = w;
  for (const PickWrite& w : unit) all[i++] = w;
  return all;
}
constexpr auto kWritesII = ReportWrites(kReportII);
constexpr auto kWritesIII = ReportWrites(kReportIII);
constexpr auto kWritesIV = ReportWrites(kReportIV);
constexpr auto kWritesV = ReportWrites(kReportV);

// The plant editor loads the whole card with its position; the report keeps its own position.
constexpr PickTarget kTargets1[] = {{"tipo1", "frmTipo1", {}, true}, {"AllegatoII", "frmAllegatoII", kWritesII}};
// In each table the plant editor comes first, with no writes and the flag set, and the report
// editor comes second with its write list; PlantSearchFamily::targets and PlantPickTargets both
// rely on this order.
constexpr PickTarget kTargets2[] = {{"tipo2", "frmTipo2", {}, true}, {"AllegatoIII", "frmAllegatoIII", kWritesIII}};
constexpr PickTarget kTargets3[] = {{"tipo3", "frmTipo3", {}, true}, {"AllegatoIV", "frmAllegatoIV", kWritesIV}};
constexpr PickTarget kTargets4[] = {{"tipo4", "frmTipo4", {}, true}, {"AllegatoV", "frmAllegatoV", kWritesV}};

// Turns each subclass into a plain function pointer, so a family entry can build its own window
// type.
template <class Search>
std::unique_ptr<PlantSearch> Create(QWidget* owner) {
  return std::make_unique<Search>(owner);
}
}  // namespace

// Ties a search design to its two pick targets and to the factory of its window class; it is
// defined outside the anonymous namespace because PlantSearch.h declares it and PlantSearch keeps
// a reference to one.
struct PlantSearchFamily {
  SearchWindowDesign design;
  std::span<const PickTarget> targets;  // the plant marker first
  // Must build the subclass whose constructor takes this same entry from kFamilies.
  std::unique_ptr<PlantSearch> (*create)(QWidget* owner);
};

namespace {
// Entry i must pair with Create<TfrmTrovaTipo(i+1)>, because the subclass constructors below take
// kFamilies[0] to kFamilies[3] by index; reordering the entries alone would give a window another
// family's design. Static storage keeps the references held in family_ valid for the whole run.
const PlantSearchFamily kFamilies[] = {
    {{{"frmTrovaTipo1", " Trova Gruppi Termici in archivio", "Riepilogo Gruppi Termici", kTipo1Record, kTipo1File,
       kLine},
      StandardSearchInstructions(),
      kCriteria},
     kTargets1,
     Create<TfrmTrovaTipo1>},
    {{{"frmTrovaTipo2", " Trova Gruppi Frigo in archivio", "Riepilogo Gruppi Frigo", kTipo2Record, kTipo2File, kLine},
      StandardSearchInstructions(),
      kCriteria},
     kTargets2,
     Create<TfrmTrovaTipo2>},
    {{{"frmTrovaTipo3", " Trova Scambiatori in archivio", "Riepilogo Scambiatori", kTipo3Record, kTipo3File, kLine},
      StandardSearchInstructions(),
      kCriteria},
     kTargets3,
     Create<TfrmTrovaTipo3>},
    {{{"frmTrovaTipo4", " Trova Cogeneratori in archivio", "Riepilogo Cogeneratori", kTipo4Record, kTipo4File,
       kLine},
      StandardSearchInstructions(),
      kCriteria},
     kTargets4,
     Create<TfrmTrovaTipo4>},
};

// The family that a plant marker or a report marker belongs to.
const PlantSearchFamily* FamilyOf(const QString& marker) {
  // Searches families in order and each family's targets in order, and the first match wins: both
  // "tipo2" and "AllegatoIII" give the second entry.
  for (const PlantSearchFamily& f : kFamilies)
    for (const PickTarget& t : f.targets)
      if (marker == QLatin1String(t.marker)) return &f;
  // An unknown or empty marker matches no family.
  return nullptr;
}
}  // namespace

PlantSearch::PlantSearch(const PlantSearchFamily& family, QWidget* owner)
    : SearchWindow(family.design, owner), family_(family) {}

// The marker decides the family, so one entry point serves both the plant editors and the report
// editors.
void PlantSearch::open(QWidget* owner, const QString& marker) {
  const PlantSearchFamily* family = FamilyOf(marker);
  // A marker that no family lists opens nothing and shows no message.
  if (!family) return;
  // The factory builds the concrete subclass, whose constructor chooses the design, so the window
  // is never a bare PlantSearch.
  std::unique_ptr<PlantSearch> search = family->create(owner);
  // This must happen before the window is shown, because pick reads the marker back through
  // callerMarker to choose which target to fill.
  search->setCallerMarker(marker);
  // The unique_ptr frees the search when open returns, after showModal.
  search->showModal();
}

// Each family picks the same way, and only its targets and the stored marker change the outcome:
// for marker "AllegatoIV", the record goes through kWritesIV into frmAllegatoIV.
void PlantSearch::pick(const Record& record, int position) {
  PickFill(family_.targets, callerMarker(), record, position);
}

// Each subclass fixes its family through its index into kFamilies.
TfrmTrovaTipo1::TfrmTrovaTipo1(QWidget* owner) : PlantSearch(kFamilies[0], owner) {}
TfrmTrovaTipo2::TfrmTrovaTipo2(QWidget* owner) : PlantSearch(kFamilies[1], owner) {}
TfrmTrovaTipo3::TfrmTrovaTipo3(QWidget* owner) : PlantSearch(kFamilies[2], owner) {}
TfrmTrovaTipo4::TfrmTrovaTipo4(QWidget* owner) : PlantSearch(kFamilies[3], owner) {}

// Any marker of a family, whether a plant or a report marker, returns that family's two targets;
// an unknown marker returns an empty span.
std::span<const PickTarget> PlantPickTargets(const QString& family) {
  const PlantSearchFamily* f = FamilyOf(family);
  return f ? f->targets : std::span<const PickTarget>{};
}
