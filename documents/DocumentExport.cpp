/*
 * Builds one export window design per document kind and hands it to ExportWindow. The columns run
 * in a fixed order: the kind's number column, the shared middle columns of kMiddle, then the
 * kind's total, the notes and the last flag. DesignTables supplies the tables for a kind, and both
 * the column list and the window design are read from them. The window finds its archive through
 * the kind's editor, looked up by the kind's object name, so it always exports the year that
 * editor has open. The help topic wraps the kind's own document word in three fixed paragraphs.
 */
#include "documents/DocumentExport.h"

#include <vector>

#include "app/TfrmGuida.h"
#include "common/ArchiveEditor.h"
#include "common/WindowSet.h"
#include "documents/DocumentRecord.h"

namespace {
// The columns between the number and the total; the file's client header is shorter than the
// grid's, and its postcode column narrower.
constexpr ExportColumn kMiddle[] = {
    {"colData", "Data emissione", 120, "Data emissione", 120, "{Data}"},
    {"colDitta", "Ditta emittente", 250, "Ditta emittente", 250, "{Ditta}"},
    {"colCittaDitta", "Citt\u00e0", 250, "Citt\u00e0", 250, "{CittaDitta}"},
    {"colIvaDitta", "Partita IVA", 150, "Partita IVA", 150, "{IvaDitta}"},
    {"colCodFiscDitta", "Codice fiscale", 150, "Codice fiscale", 150, "{CodFiscDitta}"},
    {"colCliente", "Cognome e nome o ragione sociale Cliente", 250, "Cognome e nome Cliente", 250, "{Cliente}"},
    {"colViaCliente", "Via e numero civico", 250, "Via e numero civico", 250, "{ViaCliente}"},
    {"colCapCliente", "CAP", 100, "CAP", 70, "{CapCliente}"},
    {"colCittaCliente", "Citt\u00e0", 250, "Citt\u00e0", 250, "{CittaCliente}"},
    {"colProvCliente", "Prov.", 50, "Prov.", 50, "{ProvCliente}"},
    {"colIvaCliente", "Partita IVA Cliente", 150, "Partita IVA Cliente", 150, "{IvaCliente}"},
    {"colCodFiscCliente", "Codice fiscale Cliente", 150, "Codice fiscale Cliente", 150, "{CodFiscCliente}"},
    {"colRiferimenti", "Riferimenti", 250, "Riferimenti", 250, "{Riferimenti}"},
    {"colPagamento", "Pagamento", 250, "Pagamento", 250, "{Pagamento}"},
    {"colBanca", "Banca d'appoggio", 250, "Banca d'appoggio", 250, "{Banca}"},
    {"colIban", "IBAN", 250, "IBAN", 250, "{Iban}"},
    {"colTotImponibile", "Totale imponibile", 150, "Totale imponibile", 150, "{TotImponibile}", false, true},
    {"colPercIva", "% IVA", 100, "% IVA", 100, "{PercIva}", false, true},
    {"colTotImposta", "Totale imposta", 150, "Totale imposta", 150, "{TotImposta}", true, true},
    {"colTotIva", "Totale IVA inclusa", 150, "Totale IVA inclusa", 150, "{TotIva}", true, true},
    {"colTotEsente", "Totale esente", 150, "Totale esente", 150, "{TotEsente}", true, true},
};

// A kind's design, put together once from the shared columns and the kind's words.
struct DocumentExportTables {
  // The order of the pushes is the order of the columns: the number first, the twenty-one shared
  // columns next, then the total, the notes and the flag last.
  explicit DocumentExportTables(const DocumentKind& kind) {
    // The kind's tools are dereferenced without a check, so a kind must always point at its words;
    // each of the three kinds does.
    const DocumentToolTexts& words = *kind.tools;
    columns.push_back({"colNumFatt", words.firstHeader, 160, words.firstHeader, 160, "{NumFatt}"});
    columns.insert(columns.end(), std::begin(kMiddle), std::end(kMiddle));
    // Only this column takes its file width from the kind (totalFileWidth). Its grid width stays
    // 150, like the other totals.
    columns.push_back({"colTotFattura", words.totalHeader, 150, words.totalHeader, words.totalFileWidth,
                       "{TotFattura}", true, true});
    columns.push_back({"colNote", "Note", 350, "Note", 350, "{Note}", true});
    // The flag as stored: "S\u00ec" or "No".
    columns.push_back({"colSaldata", words.lastHeader, 100, words.lastHeader, 100, "{Saldata}", true});
    // The design is filled only after every column has been added, so what it takes from the
    // column list sees the complete list. The archive file is left empty here; this class's
    // archivePath override names the open archive instead.
    design = {.objectName = words.exportWindow, .caption = words.exportCaption, .record = kDocumentRecord,
              .archiveFile = "", .exportFile = words.exportFile, .sheetName = words.sheetName, .columns = columns};
  }

  // The kind's full column list, in display order; column 0, the running number, is not part of
  // it.
  std::vector<ExportColumn> columns;
  ExportWindowDesign design{};
};
}  // namespace

// This is the same list the kind's export window is built from, so callers see exactly the
// window's columns.
std::span<const ExportColumn> DocumentExportColumns(const DocumentKind& kind) {
  return DesignTables<DocumentExportTables>(kind).columns;
}

// The kind is held by reference, so it must outlive the window; the three kinds are program-wide
// constants.
DocumentExport::DocumentExport(const DocumentKind& kind, QWidget* owner)
    : ExportWindow(DesignTables<DocumentExportTables>(kind).design, owner), kind_(kind) {}

QString DocumentExport::archivePath() const {
  // If no window of the kind's name is found, or it is not an ArchiveEditor, the cast gives null
  // and the path is empty.
  auto* editor = qobject_cast<ArchiveEditor*>(WindowSet::find(QString::fromLatin1(kind_.objectName)));
  return editor ? editor->archivePath() : QString();
}

HelpTopic DocumentExportHelp(const DocumentKind& kind) {
  // The kind's UTF-8 plural noun is spliced into the first paragraph between its fixed phrases.
  const QString documents = QString::fromUtf8(kind.tools->helpDocuments);
  const QStringList paragraphs{
      QStringLiteral("Il pulsante Esporta archivio consente di esportare ") + documents +
          QStringLiteral(" in un anno solare in un foglio di lavoro di Microsoft Excel, che potr\u00e0 essere aperto "
                         "con qualsiasi software in grado di gestire i file in formato .XLS (ad esempio, Open Office "
                         "o Microsoft Office)."),
      // One paragraph of two pieces; the blank that joins them opens the second.
      QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
                     "Excel. Questa operazione crea in tempo reale un file in") +
          QStringLiteral(" formato .XLS contenente le schede in archivio, che potr\u00e0 essere aperto immediatamente "
                         "rispondendo affermativamente al messaggio di domanda che appare."),
      QStringLiteral("A questo punto \u00e8 sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
                     "qualsiasi."),
  };
  // The title also comes from the kind's tools, so every kind gets its own heading over the same
  // three paragraphs.
  return {QString::fromUtf8(kind.tools->helpTitle), paragraphs};
}

// The help window is filled with the topic for the kind this window was built for.
void DocumentExport::cmdGuidaClick() { HelpWindowFill(this, DocumentExportHelp(kind_)); }
