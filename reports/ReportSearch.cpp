/*
 * Holds the search criteria and result-line layout that every control-report search shares, and
 * builds a type's search design around them with a landscape summary printout. A ReportSearch
 * finds its archive through the editor window named in the design. A pick hands the chosen record
 * to that editor through PickFill, tagged with the caller marker. run sets that marker from the
 * design before the window opens.
 */
#include "reports/ReportSearch.h"

#include "common/ArchiveEditor.h"
#include "common/WindowSet.h"

namespace {
// Two columns of four, then the two notes across the panel; the order is the Enter chain.
constexpr SearchCriterion kCriteria[] = {
    {"txtTecnico", "Nome e cognome tecnico:", "{Tecnico}", "effCampo01", 0, 0},
    {"txtData", "Data controllo (GG/MM/AAAA):", "{Data}", "effCampo02", 0, 1},
    {"txtCognomeResp", "Cognome responsabile impianto:", "{CognomeResp}", "effCampo03", 1, 0},
    {"txtRagioneResp", "Ragione Sociale:", "{RagioneResp}", "effCampo04", 1, 1},
    {"txtCodFiscResp", "Codice fiscale:", "{CodFiscResp}", "effCampo05", 2, 0},
    {"txtIvaResp", "Partita IVA:", "{IvaResp}", "effCampo06", 2, 1},
    {"txtCatasto", "Codice catasto:", "{Catasto}", "effCampo07", 3, 0},
    {"txtMatricola", "Matricola:", "{Matricola}", "effCampo08", 3, 1},
    {"txtOsservazioni", "Osservazioni:", "{Osservazioni}", "effCampo09", 4, 0, 2},
    {"txtAnnotazioni", "Annotazioni personali:", "{Annotazioni}", "effCampo10", 5, 0, 2},
};

// The flag closes the line unpadded, as read: two characters at the most.
constexpr LinePiece kLine[] = {
    {"Rapp. n. "},
    {"{NumRapporto} del {Data}", 25},
    {"  Cliente: "},
    {"{CognomeResp} {NomeResp}", 35},
    {"  C.F. "},
    {"{CodFiscResp}", 16},
    {"  Matr. impianto: "},
    {"{Matricola}", 30},
    {"  Funziona: "},
    {"{FunzionaSi}"},
};
}  // namespace

std::span<const SearchCriterion> ReportSearchCriteria() { return kCriteria; }
std::span<const LinePiece> ReportListLine() { return kLine; }

ReportSearchDesign ReportSearchParameters(const char* objectName, const char* caption, const char* printTitle,
                                          std::span<const RecordField> record, const char* marker,
                                          const char* editor) {
  // The second part is the single editor entry. Its marker becomes the caller marker in run, and
  // its window name is what archivePath looks up.
  return {{{.objectName = objectName,
            .caption = caption,
            .printTitle = printTitle,
            .record = record,
            .archiveFile = nullptr,
            .line = kLine,
            .landscape = true,
            .printQuestion = "Si vuole stampare il presente riepilogo?"},
           StandardSearchInstructions(),
           kCriteria,
           ClientPlantNotePictures()},
          {marker, editor, {}, true}};
}

ReportSearch::ReportSearch(const ReportSearchDesign& design, QWidget* owner)
    : SearchWindow(design.search, owner), design_(design) {}

QString ReportSearch::archivePath() const {
  // The lookup runs on every call, so a closed editor, or a window that is not an ArchiveEditor,
  // gives an empty path instead of a stale one.
  auto* editor = qobject_cast<ArchiveEditor*>(WindowSet::find(QString::fromLatin1(design_.editor.window)));
  return editor ? editor->archivePath() : QString();
}

void ReportSearch::pick(const Record& record, int position) {
  // A one-element span over the design's only editor entry, so the picked record is written into
  // that editor alone.
  PickFill({&design_.editor, 1}, callerMarker(), record, position);
}

void ReportSearch::run(std::unique_ptr<ReportSearch> search) {
  // The marker is set before showModal because any pick made while the modal window runs reads
  // callerMarker.
  search->setCallerMarker(QString::fromLatin1(search->design_.editor.marker));
  search->showModal();
}
