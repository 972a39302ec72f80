/*
 * Sets up the generic search window for appointments. A fixed design supplies the caption, the
 * print title, the record layout, the appointment line, landscape printing and ten criteria, while
 * archivePath asks the open schedule window which file to search. open tags each new search with
 * the schedule's marker, and pick passes the chosen record and its position to PickFill along with
 * that marker and the targets.
 */
#include "schedule/TfrmTrovaScadenzario.h"

#include <memory>

#include "common/PickFill.h"
#include "schedule/ScheduleArchive.h"
#include "schedule/TfrmScadenzario.h"

namespace {
// There is one entry per edit control. The last two entries carry a seventh value that the others
// leave at its default.
constexpr SearchCriterion kCriteria[] = {
    {"txtData", "Data scadenza (GG/MM/AAAA):", "{Data}", "effCampo01", 0, 0},
    {"txtOra", "Ora appuntamento (HH:MM):", "{Ora}", "effCampo02", 0, 1},
    {"txtCliente", "Cognome e nome Cliente:", "{Cliente}", "effCampo03", 1, 0},
    {"txtRagione", "Ragione Sociale:", "{Ragione}", "effCampo04", 1, 1},
    {"txtImpianto", "Tipologia impianto:", "{Impianto}", "effCampo05", 2, 0},
    {"txtFabbricante", "Fabbricante e modello:", "{Fabbricante}", "effCampo06", 2, 1},
    {"txtMatricola", "Matricola:", "{Matricola}", "effCampo07", 3, 0},
    {"txtIntervento", "Intervento da effettuare:", "{Intervento}", "effCampo08", 3, 1},
    {"txtIndirizzo", "Indirizzo e Comune ubicazione impianto:", "{Indirizzo}", "effCampo09", 4, 0, 2},
    {"txtNote", "Note:", "{Note}", "effCampo10", 5, 0, 2},
};

// archiveFile stays null. The file searched is the one archivePath returns.
const SearchWindowDesign kDesign{
    {.objectName = "frmTrovaScadenzario",
     .caption = " Trova scadenze manutenzioni in archivio",
     .printTitle = "Riepilogo scadenze manutenzioni",
     .record = kScheduleRecord,
     .archiveFile = nullptr,
     .line = kAppointmentLine,
     .landscape = true,
     .printQuestion = "Si vuole stampare il presente riepilogo?"},
    StandardSearchInstructions(),
    kCriteria,
    ClientPlantNotePictures(),
};

// Only the schedule's own marker loads the appointment, with its position, into the card.
constexpr PickTarget kTargets[] = {{"Scadenzario", "frmScadenzario", {}, true}};
}  // namespace

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* owner) : SearchWindow(kDesign, owner) {}

void TfrmTrovaScadenzario::open(QWidget* owner) {
  // The unique_ptr frees the search once showModal returns, so each call builds a fresh window.
  auto search = std::make_unique<TfrmTrovaScadenzario>(owner);
  // The marker has to be set before the window is shown, because pick reads it back through
  // callerMarker.
  search->setCallerMarker(QStringLiteral("Scadenzario"));
  search->showModal();
}

// This relies on the global frmScadenzario existing whenever the search asks for its archive.
QString TfrmTrovaScadenzario::archivePath() const { return frmScadenzario->archivePath(); }

void TfrmTrovaScadenzario::pick(const Record& record, int position) {
  PickFill(kTargets, callerMarker(), record, position);
}
