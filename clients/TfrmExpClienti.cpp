/*
 * Describes the export of the client archive to the file Clienti.xls as a table of columns and a
 * design handed to ExportWindow, which does the work. The window reads Clienti.pro through the
 * kClientRecord layout. ClientExportColumns publishes the same column table. The window's own help
 * button opens the export topic of the client help.
 */
#include "clients/TfrmExpClienti.h"

#include "app/TfrmGuida.h"
#include "clients/ClientRecord.h"

namespace {
// Each column carries two caption-and-width pairs and a template whose {Field} names are filled
// from the record, such as "{Comune} {Prov}". colTitolo has no template and takes
// kResponsibilityTitles instead.
constexpr ExportColumn kColumns[] = {
    {"colCognome", "Cognome Cliente", 200, "Cognome Cliente", 200, "{Cognome}"},
    {"colNome", "Nome", 200, "Nome", 200, "{Nome}"},
    {"colRagione", "Ragione Sociale", 250, "Ragione Sociale", 250, "{Ragione}"},
    {"colRecapito", "Recapito preferenziale", 180, "Recapito preferenziale", 200, "{Recapito}"},
    {"colIndirizzo", "Indirizzo", 250, "Indirizzo e numero civico", 250, "{Indirizzo} {Num}"},
    {"colComune", "Città", 250, "Comune", 250, "{Comune} {Prov}"},
    {"colCap", "CAP", 80, "CAP", 80, "{Cap}"},
    {"colTitolo", "Titolo di responsabilità", 250, "Titolo di responsabilità", 250, nullptr, false, false,
     kResponsibilityTitles},
    {"colTelCasa", "Tel. casa", 150, "Tel. casa", 200, "{TelCasa}"},
    {"colTelUff", "Tel. ufficio", 150, "Tel. ufficio", 200, "{TelUff}"},
    {"colTelCel", "Tel. cellulare", 150, "Tel. cellulare", 200, "{TelCel}"},
    {"colFax", "Fax", 150, "Fax", 200, "{Fax}"},
    {"colEmail", "E-mail", 250, "E-mail", 250, "{Email}"},
    {"colCodFisc", "Codice fiscale", 200, "Codice fiscale", 250, "{CodFisc}"},
    {"colCarta", "Carta di credito n.", 250, "Carta di credito n.", 250, "{Carta}"},
    {"colScadeCarta", "Data scadenza", 150, "Data scadenza", 250, "{ScadeCarta}"},
    {"colPartitaIva", "Partita IVA", 150, "Partita IVA", 250, "{PartitaIva}"},
    {"colIban", "IBAN", 250, "IBAN", 300, "{Iban}"},
    {"colImpianto", "Tipologia impianto", 250, "Tipologia impianto", 250, "{Impianto}"},
    {"colCatasto", "Codice catasto", 250, "Codice catasto", 250, "{Catasto}"},
    {"colMatricola", "Matricola", 180, "Matricola", 200, "{Matricola}"},
    {"colFabbricante", "Fabbricante e modello", 250, "Fabbricante e modello", 250, "{Fabbricante} {Modello}", true},
    {"colPotenzaMax", "Potenza termica nominale totale max", 250, "Potenza termica nominale totale max", 280,
     "{PotenzaMax}", true},
    {"colQuestioni", "Questioni in sospeso", 350, "Questioni in sospeso", 350, "{Questioni}"},
    {"colNote", "Note", 350, "Note", 350, "{Note}"},
};
// This fixes the count at 25, so adding or removing a column stops the build until the number
// changes.
static_assert(std::size(kColumns) == 25);

// In order, the fields give the window name, the caption, the record layout, the file read, the
// output file name, the title "Anagrafica Clienti" and the columns.
const ExportWindowDesign kDesign{
    "frmExpClienti", " Esporta archivio Clienti in Microsoft Excel", kClientRecord, kClientFile, "Clienti.xls",
    "Anagrafica Clienti", kColumns,
};
}  // namespace

// The span points at the namespace-scope constexpr table, so it stays valid for the whole run.
std::span<const ExportColumn> ClientExportColumns() { return kColumns; }

TfrmExpClienti::TfrmExpClienti(QWidget* owner) : ExportWindow(kDesign, owner) {}

// Opens the "esportazione" topic of the client help resource.
void TfrmExpClienti::cmdGuidaClick() {
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/clients.txt"), QStringLiteral("esportazione")));
}
