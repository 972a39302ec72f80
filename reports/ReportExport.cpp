/*
 * Holds the 25 columns that every control-report export shares, and builds a type's
 * ReportExportDesign from its own name, caption, record, file, sheet, editor and help title around
 * those columns. ReportExport asks the named editor window for its archive each time the path is
 * needed, so the export follows whatever year that editor has open at that moment. Computed cells
 * turn a flag into Sì or No. The help reuses one shared topic under each type's title.
 */
#include "reports/ReportExport.h"

#include "app/TfrmGuida.h"
#include "common/ArchiveEditor.h"
#include "common/WindowSet.h"

namespace {
// The addresses are the streets alone; the responsible party's address and the notes may be
// corrected in the grid before the export.
constexpr ExportColumn kColumns[] = {
    {"colData", "Data controllo", 150, "Data controllo", 150, "{Data}"},
    {"colArrivo", "Orario arrivo", 120, "Orario arrivo", 120, "{Arrivo}"},
    {"colPartenza", "Orario partenza", 120, "Orario partenza", 120, "{Partenza}"},
    {"colTecnico", "Tecnico manutentore", 250, "Tecnico manutentore", 250, "{Tecnico}"},
    {"colCatasto", "Codice catasto", 200, "Codice catasto", 200, "{Catasto}"},
    {"colPotenzaMax", "Potenza term. nominale tot. max", 250, "Potenza term. nominale tot. max", 250, "{PotenzaMax}"},
    {"colDurezza", "Durezza tot. acqua", 200, "Durezza tot. acqua", 200, "{Durezza}"},
    {"colComuneImp", "Comune sede impianto", 250, "Comune sede impianto", 250, "{ComuneImp}"},
    {"colIndirizzoImp", "Indirizzo impianto", 250, "Indirizzo impianto", 250, "{IndirizzoImp}"},
    {"colFabbricante", "Fabbricante", 250, "Fabbricante", 250, "{Fabbricante}"},
    {"colModello", "Modello", 250, "Modello", 250, "{Modello}"},
    {"colMatricola", "Matricola", 250, "Matricola", 250, "{Matricola}"},
    {"colRagioneMan", "Impresa manutentrice", 250, "Impresa manutentrice", 250, "{RagioneMan}"},
    // The maintainer firm's VAT number, whatever the column is called.
    {"colIvaImp", "Partita IVA impresa", 150, "Partita IVA impresa", 150, "{IvaMan}"},
    {"colResponsabileImp", "Responsabile impianto", 250, "Responsabile impianto", 250, "{CognomeResp} {NomeResp}"},
    {"colTitoloResp", "Titolo responsabilit\u00e0", 200, "Titolo responsabilit\u00e0", 200, nullptr, false, false,
     kResponsibilityTitles},
    {"colRagioneResp", "Ragione Sociale", 250, "Ragione Sociale", 250, "{RagioneResp}"},
    {"colCodFiscResp", "Codice fiscale", 150, "Codice fiscale", 150, "{CodFiscResp}"},
    {"colIvaResp", "Partita IVA", 150, "Partita IVA", 150, "{IvaResp}"},
    {"colIndirizzoResp", "Indirizzo", 250, "Indirizzo", 250, "{IndirizzoResp}", true},
    {"colComuneResp", "Comune", 250, "Comune", 250, "{ComuneResp}", true},
    {"colOsservazioni", "Osservazioni", 350, "Osservazioni", 350, "{Osservazioni}", true},
    {"colRaccomandazioni", "Raccomandazioni", 350, "Raccomandazioni", 350, "{Raccomandazioni}", true},
    {"colPrescrizioni", "Prescrizioni", 350, "Prescrizioni", 350, "{Prescrizioni}", true},
    {"colFunzionaSi", "Impianto funzionante", 200, "Impianto funzionante", 200, nullptr, true},
};
// Guards the column count: adding or dropping a column breaks the build here, and every type gets
// this same table.
static_assert(std::size(kColumns) == 25);
}  // namespace

std::span<const ExportColumn> ReportExportColumns() { return kColumns; }

ReportExportDesign ReportExportParameters(const char* objectName, const char* caption,
                                          std::span<const RecordField> record, const char* exportFile,
                                          const char* sheetName, const char* editor, const char* helpTitle) {
  // archiveFile is left null; the path comes from archivePath, which asks the editor window at run
  // time.
  return {{.objectName = objectName,
           .caption = caption,
           .record = record,
           .archiveFile = nullptr,
           .exportFile = exportFile,
           .sheetName = sheetName,
           .columns = kColumns},
          editor,
          helpTitle};
}

// report_ is a reference, not a copy, so the design passed in must outlive the window. A design
// returned by ReportExportParameters has to be stored by the caller first.
ReportExport::ReportExport(const ReportExportDesign& design, QWidget* owner)
    : ExportWindow(design.grid, owner), report_(design) {}

QString ReportExport::archivePath() const {
  // The editor is looked up by object name on every call instead of being held. A missing window,
  // or one that is not an ArchiveEditor, gives an empty path.
  auto* editor = qobject_cast<ArchiveEditor*>(WindowSet::find(QString::fromLatin1(report_.editor)));
  return editor ? editor->archivePath() : QString();
}

QString ReportExport::computedCell(int column, const Record& record) const {
  // Skipping three characters drops the column's "col" prefix: "colFunzionaSi" + 3 reads the flag
  // "FunzionaSi". The column must index kColumns (0 to 24), because the index is not checked.
  const std::optional<bool> flag = record.flag(QString::fromLatin1(design_.columns[size_t(column)].component + 3));
  // A flag that reads as neither true nor false leaves the cell empty rather than printing No.
  if (!flag) return {};
  return *flag ? SiText() : NoText();
}

HelpTopic ReportExportHelp(const ReportExportDesign& design) {
  // Every report type loads the same "esportazione" section; only the title differs between types.
  const HelpTopic topic = LoadHelpTopic(QStringLiteral(":/help/reports.txt"), QStringLiteral("esportazione"));
  // Only the loaded topic's paragraphs are kept, and its own title is replaced by the type's.
  return {QString::fromUtf8(design.helpTitle), topic.paragraphs};
}

void ReportExport::cmdGuidaClick() { HelpWindowFill(this, ReportExportHelp(report_)); }

void ReportExport::run(std::unique_ptr<ReportExport> window) { window->showModal(); }
