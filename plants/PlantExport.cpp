/*
 * Defines the four plant export windows and opens the right one for a family marker. PlantColumns
 * merges the shared columns with each family's own into a fixed-size array whose size a
 * static_assert checks at compile time. Each array goes into an ExportWindowDesign with the
 * family's record and file. PlantExport::open looks the marker up in kOpeners, builds that
 * family's window and shows it modally.
 */
#include "plants/PlantExport.h"

#include <array>
#include <memory>

#include "app/TfrmGuida.h"
#include "plants/PlantRecords.h"

namespace {
// The columns that every plant export has.
constexpr ExportColumn kCatasto{"colCatasto", "Codice catasto", 200, "Codice catasto", 250, "{Catasto}"};
constexpr ExportColumn kPotenzaMax{"colPotenzaMax", "Potenza termica nominale totale max", 250,
                                   "Potenza term. nominale tot. max", 250, "{PotenzaMax}"};
// Templates name record fields in braces, so this one joins the comune and the province with a
// space between them.
constexpr ExportColumn kComuneImp{"colComuneImp", "Comune ubicazione impianto", 250, "Comune ubicazione impianto", 250,
                                  "{ComuneImp} {ProvImp}"};
constexpr ExportColumn kIndirizzoImp{"colIndirizzoImp", "Indirizzo impianto", 250, "Indirizzo impianto", 250,
                                     "{IndirizzoImp} {NumImp}"};
constexpr ExportColumn kFabbricante{"colFabbricante", "Fabbricante", 250, "Fabbricante", 250, "{Fabbricante}"};
constexpr ExportColumn kModello{"colModello", "Modello", 250, "Modello", 250, "{Modello}"};
constexpr ExportColumn kMatricola{"colMatricola", "Matricola", 250, "Matricola", 250, "{Matricola}"};
// Durezza is a function because its fifth value differs by family: 200 for heat generators and
// chillers, 250 for exchangers and cogeneration units.
constexpr ExportColumn Durezza(int fileWidth) {
  return {"colDurezza", "Durezza tot. acqua", 200, "Durezza totale acqua", fileWidth, "{Durezza}"};
}
constexpr ExportColumn kResponsabileImp{"colResponsabileImp", "Responsabile impianto", 250, "Responsabile impianto",
                                        250, "{CognomeResp} {NomeResp}"};
constexpr ExportColumn kRagioneResp{"colRagioneResp", "Ragione Sociale", 250, "Ragione Sociale", 250, "{RagioneResp}"};
constexpr ExportColumn kCodFiscResp{"colCodFiscResp", "Codice fiscale", 150, "Codice fiscale", 200, "{CodFiscResp}"};
constexpr ExportColumn kIvaResp{"colIvaResp", "Partita IVA", 150, "Partita IVA", 200, "{IvaResp}"};
constexpr ExportColumn kIndirizzoResp{"colIndirizzoResp", "Indirizzo", 250, "Indirizzo", 250, "{IndirizzoResp}", true};
constexpr ExportColumn kComuneResp{"colComuneResp", "Comune", 250, "Comune", 250, "{ComuneResp}", true};
// This column has no template and carries a flag-text list, kResponsibilityTitles, as the
// families' choice columns do.
constexpr ExportColumn kTitoloResp{"colTitoloResp", "Titolo responsabilità", 200, "Titolo di responsabilità", 250,
                                   nullptr, false, false, kResponsibilityTitles};

// A family's columns: the head, the family's columns that follow it, the plant's address and
// unit, the family's own columns, and the responsible party.
template <std::size_t A, std::size_t B>
constexpr std::array<ExportColumn, 2 + A + 5 + B + 7> PlantColumns(const ExportColumn (&afterHead)[A],
                                                                  const ExportColumn (&own)[B]) {
  // all starts default-filled and every slot is written in turn: the five loops add 2, A, 5, B and
  // 7 columns, so i ends exactly at the array size.
  std::array<ExportColumn, 2 + A + 5 + B + 7> all{};
  std::size_t i = 0;
  for (const ExportColumn& c : {kCatasto, kPotenzaMax}) all[i++] = c;
  for (const ExportColumn& c : afterHead) all[i++] = c;
  for (const ExportColumn& c : {kComuneImp, kIndirizzoImp, kFabbricante, kModello, kMatricola}) all[i++] = c;
  for (const ExportColumn& c : own) all[i++] = c;
  for (const ExportColumn& c :
       {kResponsabileImp, kRagioneResp, kCodFiscResp, kIvaResp, kIndirizzoResp, kComuneResp, kTitoloResp})
    all[i++] = c;
  return all;
}

// Heat generators.
constexpr FlagText kTipologia1[] = {
    {"Singolo", "Gruppo termico singolo"},
    {"Modulare", "Gruppo termico modulare"},
    {"Tubo", "Tubo o nastro radiante"},
    {"Calda", "Generatore d'aria calda"},
};
// A flag text may hold a template of its own: the Altro choice prints the record's AltroComb text.
constexpr FlagText kCombustibile1[] = {
    {"GPL", "GPL"}, {"Gas", "Gas naturale"}, {"Gasolio", "Gasolio"}, {"Altro", "{AltroComb}"}};
constexpr FlagText kEvacuazione1[] = {{"Naturale", "Naturale"}, {"Forzata", "Forzata"}};
// Heat generators have two head columns, the second taking its text from kTipologia1.
constexpr ExportColumn kHead1[] = {
    {"colGruppo", "Gruppo Termico GT", 200, "Gruppo Termico GT", 250, "{Gruppo}"},
    {"colTipologia", "Tipologia", 250, "Tipologia", 250, nullptr, true, false, kTipologia1},
};
constexpr ExportColumn kOwn1[] = {
    {"colDataInst", "Data installazione", 150, "Data installazione", 200, "{DataInst}"},
    {"colInvernale", "Climatizzazione invernale", 150, "Climatizzazione invernale", 200, "{Invernale}"},
    {"colAcs", "Produzione ACS", 150, "Produzione ACS", 200, "{Acs}", true},
    {"colCombustibile", "Combustibile", 250, "Combustibile", 250, nullptr, true, false, kCombustibile1},
    {"colMax", "Potenza termica nominale max al focolare", 250, "Potenza term. nom. max al focolare", 250,
     "{Max} (kW)", true},
    {"colUtile", "Potenza termica nominale utile", 250, "Potenza term. nom. utile", 250, "{Utile} (kW)"},
    {"colEvacuazione", "Modalità evacuazione fumi", 250, "Modalità evacuazione fumi", 200, nullptr, false, false,
     kEvacuazione1},
    {"colCanale", "Depressione nel canale da fumo", 250, "Depressione nel canale da fumo", 250, "{Canale}"},
    Durezza(200),
};
constexpr auto kColumns1 = PlantColumns(kHead1, kOwn1);
// 2 + 2 + 5 + 9 + 7 = 25, so adding or removing a column without updating this count stops the
// build.
static_assert(kColumns1.size() == 25);

// Chillers and heat pumps.
constexpr ExportColumn kHead2[] = {{"colGruppo", "Gruppo Frigo GF", 200, "Gruppo Frigo GF", 250, "{Gruppo}"}};
constexpr ExportColumn kOwn2[] = {
    {"colCircuiti", "N° circuiti", 150, "N° circuiti", 200, "{Circuiti}"},
    {"colRecupero", "Ad assorbimento per recupero del calore", 250, "Ad assorbimento per recupero del calore", 250,
     "{Recupero}", true},
    {"colFiamma", "Ad assorbimento a fiamma diretta con combustibile", 300,
     "Ad assorbimento a fiamma diretta con combustibile", 300, "{Fiamma}"},
    {"colFiammaComb", "Tipo combustibile", 250, "Tipo combustibile", 250, "{FiammaComb}", true},
    {"colCompressione", "A ciclo di compressione con motore elettrico o endotermico", 330,
     "A ciclo di compressione con motore elettrico o endotermico", 330, "{Compressione}", true},
    {"colPotFrigorifera", "Potenza frigorifera nominale in raffrescamento", 250,
     "Potenza frigorifera nominale in raffrescamento", 250, "{PotFrigorifera} (kW)"},
    {"colPotTermica", "Potenza termica nominale in riscaldamento", 250, "Potenza termica nominale in riscaldamento",
     250, "{PotTermica} (kW)"},
    {"colRaffrescamento", "Prova eseguita in raffrescamento", 250, "Prova eseguita in raffrescamento", 250,
     "{Raffrescamento}"},
    {"colRiscaldamento", "Prova eseguita in riscaldamento", 250, "Prova eseguita in riscaldamento", 250,
     "{Riscaldamento}", true},
    Durezza(200),
};
constexpr auto kColumns2 = PlantColumns(kHead2, kOwn2);
// 2 + 1 + 5 + 10 + 7 = 25.
static_assert(kColumns2.size() == 25);

// Heat exchangers: the supplies are tested hot water, superheated water, steam, other, which is
// not their order in the record.
constexpr FlagText kAlimentazione3[] = {
    {"CaldaAli", "Acqua calda"},
    {"SurriscaldaAli", "Acqua surriscaldata"},
    {"VaporeAli", "Vapore"},
    {"AltroAli", "Sì. {AltroAlimentazione}"},
};
// AltroFlu prints Sì. followed by the record's AltroFluido text.
constexpr FlagText kFluido3[] = {
    {"CaldaFlu", "Acqua calda"}, {"VaporeFlu", "Vapore"}, {"AltroFlu", "Sì. {AltroFluido}"}};
constexpr ExportColumn kHead3[] = {{"colScambiatore", "Scambiatore SC", 200, "Scambiatore SC", 250, "{Scambiatore}"}};
constexpr ExportColumn kOwn3[] = {
    {"colPotTermicaNom", "Potenza termica nominale", 200, "Potenza termica nominale", 250, "{PotTermicaNom} (kW)"},
    Durezza(250),
    {"colInvernale", "Climatizzazione invernale", 150, "Climatizzazione invernale", 250, "{Invernale}"},
    {"colAcs", "Produzione ACS", 150, "Produzione ACS", 250, "{Acs}", true},
    {"colAlimentazione", "Alimentazione", 250, "Alimentazione", 250, nullptr, true, false, kAlimentazione3},
    {"colFluidoVettore", "Fluido vettore termico in uscita", 250, "Fluido vettore termico in uscita", 280, nullptr,
     true, false, kFluido3},
};
constexpr auto kColumns3 = PlantColumns(kHead3, kOwn3);
// 2 + 1 + 5 + 6 + 7 = 21.
static_assert(kColumns3.size() == 21);

// Cogeneration units: the supplies are tested natural gas, gas oil, LPG, other, which is not
// their order in the record.
constexpr FlagText kAlimentazione4[] = {
    {"Gas", "Gas naturale"},
    {"Gasolio", "Gasolio"},
    {"GPL", "GPL"},
    {"AltroAli", "Sì. {AltroAlimentazione}"},
};
// This list differs from kFluido3 in its first flag, AcquaFlu in place of CaldaFlu.
constexpr FlagText kFluido4[] = {{"AcquaFlu", "Acqua"}, {"VaporeFlu", "Vapore"}, {"AltroFlu", "Sì. {AltroFluido}"}};
constexpr ExportColumn kHead4[] = {
    {"colCogeneratore", "Cogeneratore CG", 200, "Cogeneratore CG", 250, "{Cogeneratore}"}};
constexpr ExportColumn kOwn4[] = {
    {"colTipologia", "Tipologia", 200, "Tipologia", 250, "{Tipologia}"},
    Durezza(250),
    {"colAlimentazione", "Alimentazione", 250, "Alimentazione", 250, nullptr, true, false, kAlimentazione4},
    {"colFluidoVettore", "Fluido vettore termico in uscita", 250, "Fluido vettore termico in uscita", 280, nullptr,
     true, false, kFluido4},
};
constexpr auto kColumns4 = PlantColumns(kHead4, kOwn4);
// 2 + 1 + 5 + 4 + 7 = 19.
static_assert(kColumns4.size() == 19);

// Each design pairs a family's column array with its record and file; the captions start with a
// space as written.
const ExportWindowDesign kDesign1{"frmExpTipo1", " Esporta archivio Gruppi Termici", kTipo1Record, kTipo1File,
                              "Gruppi_Termici.xls", "Gruppi Termici", kColumns1};
const ExportWindowDesign kDesign2{"frmExpTipo2", " Esporta archivio Gruppi Frigo", kTipo2Record, kTipo2File,
                              "Gruppi_Frigo.xls", "Gruppi Frigo", kColumns2};
const ExportWindowDesign kDesign3{"frmExpTipo3", " Esporta archivio Scambiatori", kTipo3Record, kTipo3File,
                              "Scambiatori.xls", "Scambiatori", kColumns3};
const ExportWindowDesign kDesign4{"frmExpTipo4", " Esporta archivio Cogeneratori", kTipo4Record, kTipo4File,
                              "Cogeneratori.xls", "Cogeneratori", kColumns4};

// Returning the base-class pointer lets all four window types share Opener's one function-pointer
// type.
template <class Export>
std::unique_ptr<PlantExport> Create(QWidget* owner) {
  return std::make_unique<Export>(owner);
}

// Pairs a family marker with the factory for its export window.
struct Opener {
  const char* family;
  std::unique_ptr<PlantExport> (*create)(QWidget* owner);
};
// The markers match PlantFamily::marker values such as tipo1, which PlantEditor passes on as text.
constexpr Opener kOpeners[] = {
    {"tipo1", Create<TfrmExpTipo1>},
    {"tipo2", Create<TfrmExpTipo2>},
    {"tipo3", Create<TfrmExpTipo3>},
    {"tipo4", Create<TfrmExpTipo4>},
};
}  // namespace

// The first match is built, shown and the loop returns; a marker that matches no entry opens
// nothing. The window lives only until the end of its statement, so it is destroyed as soon as
// showModal returns.
void PlantExport::open(QWidget* owner, const QString& family) {
  for (const Opener& o : kOpeners) {
    if (family != QLatin1String(o.family)) continue;
    o.create(owner)->showModal();
    return;
  }
}

// The export windows use the plant editor's help file under the esportazione topic.
void PlantExport::cmdGuidaClick() {
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/plants.txt"), QStringLiteral("esportazione")));
}

// The four windows differ only in the design they pass to PlantExport.
TfrmExpTipo1::TfrmExpTipo1(QWidget* owner) : PlantExport(kDesign1, owner) {}
TfrmExpTipo2::TfrmExpTipo2(QWidget* owner) : PlantExport(kDesign2, owner) {}
TfrmExpTipo3::TfrmExpTipo3(QWidget* owner) : PlantExport(kDesign3, owner) {}
TfrmExpTipo4::TfrmExpTipo4(QWidget* owner) : PlantExport(kDesign4, owner) {}
