/*
 * Configures the client search window and the table that sends a picked client back to the window
 * that opened the search. The opener's marker, stored by open, selects one row of kTargets: the
 * object name of the window to fill and the list of control and template pairs to write into it. A
 * double-clicked result reaches pick, which passes the record, its position and the stored marker
 * on to PickFill.
 */
#include "clients/TfrmTrovaClienti.h"

#include <QCheckBox>
#include <QLabel>
#include <memory>

#include "clients/ClientRecord.h"
#include "common/FieldTable.h"
#include "common/WindowSet.h"

namespace {
// Each found client is listed as name, contact, plant maker and model, and serial number, in that
// order, with fixed text between the fields.
constexpr LinePiece kLine[] = {
    {"{Cognome} {Nome}", 30}, {"  "}, {"{Recapito}", 20}, {"  Impianto: "},
    {"{Fabbricante} {Modello}", 32}, {"  Matr. "}, {"{Matricola}"},
};

// Ten criteria, each giving its text box, caption, the braced field it searches and an effCampo
// name. The two numbers after them go in pairs that place the boxes two to a row, and the last two
// criteria carry an extra 2 where the others carry none.
constexpr SearchCriterion kCriteria[] = {
    {"txtCognome", "Cognome Cliente:", "{Cognome}", "effCampo01", 0, 0},
    {"txtNome", "Nome:", "{Nome}", "effCampo02", 0, 1},
    {"txtComune", "Comune:", "{Comune}", "effCampo03", 1, 0},
    {"txtRagione", "Ragione Sociale:", "{Ragione}", "effCampo04", 1, 1},
    {"txtCodFisc", "Codice fiscale:", "{CodFisc}", "effCampo05", 2, 0},
    {"txtPartitaIva", "Partita IVA:", "{PartitaIva}", "effCampo06", 2, 1},
    {"txtMatricola", "Matricola impianto:", "{Matricola}", "effCampo07", 3, 0},
    {"txtCatasto", "Codice catasto:", "{Catasto}", "effCampo08", 3, 1},
    {"txtQuestioni", "Questioni in sospeso:", "{Questioni}", "effCampo09", 4, 0, 2},
    {"txtNote", "Note:", "{Note}", "effCampo10", 5, 0, 2},
};

// Joins the list part, titled "Rubrica Clienti", with the standard instructions and the ten
// criteria.
const SearchWindowDesign kDesign{
    {"frmTrovaClienti", " Trova Clienti in archivio", "Rubrica Clienti", kClientRecord, kClientFile, kLine},
    StandardSearchInstructions(),
    kCriteria,
};

// The client block of the quote, receipt and invoice editors.
constexpr PickWrite kDocumentClient[] = {
    {"txtCliente", "{Ragione} di {Cognome} {Nome}", "Ragione", "{Cognome} {Nome}"},
    {"txtViaCliente", "{Indirizzo} {Num}"},
    {"txtCapCliente", "{Cap}"},
    {"txtCittaCliente", "{Comune}"},
    {"txtProvCliente", "{Prov}"},
    {"txtCodFiscCliente", "{CodFisc}"},
    {"txtIvaCliente", "{PartitaIva}"},
    {"memImpianto", "{Impianto}"},
    {"memCatasto", "{Catasto}"},
    {"memMatricola", "{Matricola}"},
    {"memFabbricante", "{Fabbricante}"},
    {"memModello", "{Modello}"},
    {"memPotenzaMax", "{PotenzaMax}"},
};

// The appointment block of frmScadenzario: several fields joined into one text, for example
// Indirizzo, Num and Comune separated by spaces.
constexpr PickWrite kAppointment[] = {
    {"txtCliente", "{Cognome} {Nome}"},
    {"txtRagione", "{Ragione}"},
    {"txtRecapito", "{Recapito}"},
    {"txtImpianto", "{Impianto}"},
    {"txtFabbricante", "{Fabbricante} {Modello}"},
    {"txtMatricola", "{Matricola}"},
    {"txtIndirizzo", "{Indirizzo} {Num} {Comune}"},
};

// The responsible party of the four plant editors.
constexpr PickWrite kResponsibleParty[] = {
    {"txtCognomeResp", "{Cognome}"},
    {"txtNomeResp", "{Nome}"},
    {"txtCodFiscResp", "{CodFisc}"},
    {"txtRagioneResp", "{Ragione}"},
    {"txtIvaResp", "{PartitaIva}"},
    {"txtIndirizzoResp", "{Indirizzo}"},
    {"txtNumResp", "{Num}"},
    {"txtComuneResp", "{Comune}"},
    {"txtProvResp", "{Prov}"},
    {"txtFabbricante", "{Fabbricante}"},
    {"txtModello", "{Modello}"},
    {"txtMatricola", "{Matricola}"},
    {"chkProprietario", "{Proprietario}"},
    {"chkOccupante", "{Occupante}"},
    {"chkAmministratore", "{Amministratore}"},
    {"chkTerzo", "{Terzo}"},
};

// The markers an opener may pass, each naming the window to fill and what to write into it. The
// three document editors share one block and the four plant editors share another, while
// anagrafica lists no writes.
constexpr PickTarget kTargets[] = {
    {"anagrafica", "frmAnagrafica", {}, true},
    {"fatture", "frmFatture", kDocumentClient},
    {"ricevute", "frmRicevute", kDocumentClient},
    {"preventivi", "frmPreventivi", kDocumentClient},
    {"scadenzario", "frmScadenzario", kAppointment},
    {"tipo1", "frmTipo1", kResponsibleParty},
    {"tipo2", "frmTipo2", kResponsibleParty},
    {"tipo3", "frmTipo3", kResponsibleParty},
    {"tipo4", "frmTipo4", kResponsibleParty},
};

}  // namespace

std::span<const PickTarget> ClientPickTargets() { return kTargets; }

void ClientPickFill(const QString& marker, const Record& record, int position) {
  PickFill(kTargets, marker, record, position);
}

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* owner) : SearchWindow(kDesign, owner) {}

// The unique_ptr owns the search, so it is freed as soon as showModal returns.
void TfrmTrovaClienti::open(QWidget* owner, const QString& marker) {
  auto search = std::make_unique<TfrmTrovaClienti>(owner);
  search->setCallerMarker(marker);
  search->showModal();
}

// The marker stored by open chooses the target window.
void TfrmTrovaClienti::pick(const Record& record, int position) { ClientPickFill(callerMarker(), record, position); }
