#include "documents/DocumentLists.h"

#include <deque>
#include <string>
#include <vector>

#include "common/ArchiveEditor.h"
#include "common/WindowSet.h"
#include "documents/DocumentRecord.h"

namespace {
const char* const kFlagField = "Saldata";

// The ten criteria in two columns, the references and the notes across the panel; the order is
// the Enter chain. The number's label is the kind's.
SearchCriterion NumberCriterion(const DocumentKind& kind) {
  return {"txtNumFatt", kind.numberCaption, "{NumFatt}", "effCampo01", 0, 0};
}
constexpr SearchCriterion kOtherCriteria[] = {
    {"txtData", "Data emissione (GG/MM/AAAA):", "{Data}", "effCampo02", 0, 1},
    {"txtCliente", "Cognome e nome o ragione sociale Cliente:", "{Cliente}", "effCampo03", 1, 0},
    {"txtViaCliente", "Via e numero civico:", "{ViaCliente}", "effCampo04", 1, 1},
    {"txtCittaCliente", "Citt\u00e0:", "{CittaCliente}", "effCampo05", 2, 0},
    {"txtPagamento", "Pagamento:", "{Pagamento}", "effCampo06", 2, 1},
    {"txtIvaCliente", "Partita IVA:", "{IvaCliente}", "effCampo07", 3, 0},
    {"txtCodFiscCliente", "Codice fiscale:", "{CodFiscCliente}", "effCampo08", 3, 1},
    {"txtRiferimenti", "Riferimenti:", "{Riferimenti}", "effCampo09", 4, 0, 2},
    {"txtNote", "Note:", "{Note}", "effCampo10", 5, 0, 2},
};

// A kind's designs, put together once from the shared pieces and the kind's words.
struct DocumentListTables {
  explicit DocumentListTables(const DocumentKind& kind) {
    const DocumentToolTexts& words = *kind.tools;
    line = {
        {words.linePrefix},   {"{NumFatt} del {Data}", 25}, {"  Cliente: "}, {"{Cliente}", 35},
        {"  P.I. "},          {"{IvaCliente}", 11},         {"  Rif. "},     {"{Riferimenti}", 40},
        {"  TOTALE: "},       {"{TotFattura}"},
    };
    criteria.push_back(NumberCriterion(kind));
    criteria.insert(criteria.end(), std::begin(kOtherCriteria), std::end(kOtherCriteria));
    search = {.list = {.objectName = words.searchWindow, .caption = words.searchCaption,
                       .printTitle = words.searchTitle, .record = kDocumentRecord, .archiveFile = "",
                       .line = line, .landscape = true,
                       .printQuestion = "Si vuole stampare il presente riepilogo?"},
              .instructions = StandardSearchInstructions(), .criteria = criteria};
    pending = {.objectName = words.pendingWindow, .caption = words.pendingCaption,
               .printTitle = words.pendingCaption, .record = kDocumentRecord, .archiveFile = "", .line = line,
               .listedFlag = kFlagField, .landscape = true, .printQuestion = "Si vuole stampare il presente elenco?",
               .fileOrder = true};
  }

  std::vector<LinePiece> line;
  std::vector<SearchCriterion> criteria;
  SearchWindowDesign search{};
  ListWindowDesign pending{};
};

QString EditorArchive(const DocumentKind& kind) {
  auto* editor = qobject_cast<ArchiveEditor*>(WindowSet::find(QString::fromLatin1(kind.objectName)));
  return editor ? editor->archivePath() : QString();
}
}  // namespace

std::span<const LinePiece> DocumentListLine(const DocumentKind& kind) {
  return DesignTables<DocumentListTables>(kind).line;
}

DocumentSearch::DocumentSearch(const DocumentKind& kind, QWidget* owner)
    : SearchWindow(DesignTables<DocumentListTables>(kind).search, owner),
      kind_(kind),
      editor_{kind.marker, kind.objectName, {}, true} {}

QString DocumentSearch::archivePath() const { return EditorArchive(kind_); }

void DocumentSearch::pick(const Record& record, int position) { PickFill({&editor_, 1}, callerMarker(), record, position); }

DocumentPendingList::DocumentPendingList(const DocumentKind& kind, QWidget* owner)
    : ListWindow(DesignTables<DocumentListTables>(kind).pending, owner), kind_(kind) {}

QString DocumentPendingList::archivePath() const { return EditorArchive(kind_); }

bool DocumentPendingList::listed(const Record& record) const {
  return record.text(QString::fromLatin1(kFlagField)) == QString::fromUtf8(kind_.tools->pendingFlag);
}

void DocumentPendingList::pick(const Record& record, int position) {
  if (auto* editor = qobject_cast<ArchiveEditor*>(WindowSet::find(QString::fromLatin1(kind_.objectName))))
    editor->loadRecord(record, position);
}
