/*
 * Sets up the generic export window for the article archive. Each column ties a grid column to a
 * record field through a "{Field}" template with a caption and widths; the design names the
 * window, the record layout, the article file, the output file name and a title. The export itself
 * is ExportWindow's; this class adds only the help topic.
 */
#include "warehouse/TfrmExpMagazzino.h"

#include "app/TfrmGuida.h"
#include "warehouse/ArticleRecord.h"

namespace {
// The trailing true is set on the Accessori column alone; it is the column the class says the grid
// lets the user edit before exporting. Stock comes before cost here, unlike the record's own
// order.
constexpr ExportColumn kColumns[] = {
    {"colCodice", "Codice articolo", 150, "Codice articolo", 250, "{Codice}"},
    {"colTipologia", "Tipologia", 150, "Tipologia", 250, "{Tipologia}"},
    {"colMarca", "Marca", 150, "Marca", 250, "{Marca}"},
    {"colModello", "Modello", 150, "Modello", 250, "{Modello}"},
    {"colDescrizione", "Descrizione", 350, "Descrizione", 400, "{Descrizione}"},
    {"colAccessori", "Accessori", 350, "Accessori", 400, "{Accessori}", true},
    {"colFornitore", "Fornitore", 200, "Fornitore", 250, "{Fornitore}"},
    {"colRecapiti", "Recapiti", 250, "Recapiti", 250, "{Recapiti}"},
    {"colData", "Data acquisto", 100, "Data acquisto", 200, "{Data}"},
    {"colDocumento", "Estremi documento di acquisto", 350, "Estremi documento acquisto", 350, "{Documento}"},
    {"colOrdine", "Modalità ordine merce", 250, "Modalità ordine merce", 350, "{Ordine}"},
    {"colGiacenza", "Giacenza", 100, "Giacenza", 200, "{Giacenza}"},
    {"colCosto", "Costo", 100, "Costo", 200, "{Costo}"},
    {"colValore", "Valore", 100, "Valore", 200, "{Valore}"},
    {"colPrezzo", "Prezzo senza IVA", 100, "Prezzo senza IVA", 200, "{Prezzo}"},
    {"colPercIva", "Perc. IVA", 50, "Perc. IVA", 150, "{PercIva}"},
    {"colPrezzo_con_Iva", "Prezzo con IVA", 100, "Prezzo con IVA", 200, "{Prezzo_con_Iva}"},
    {"colCollocazione", "Collocazione in magazzino", 300, "Collocazione in magazzino", 350, "{Collocazione}"},
    {"colNote", "Note", 350, "Note", 400, "{Note}"},
};
// Nineteen columns: every text field of the record except Sottoscorta, Cartella and CartellaDesc,
// so adding a column means changing this count too.
static_assert(std::size(kColumns) == 19);

const ExportWindowDesign kDesign{
    "frmExpMagazzino", " Esporta archivio magazzino in Microsoft Excel", kArticleRecord, kArticleFile,
    "Magazzino.xls",   "Magazzino prodotti",                             kColumns,
};
}  // namespace

TfrmExpMagazzino::TfrmExpMagazzino(QWidget* owner) : ExportWindow(kDesign, owner) {}

void TfrmExpMagazzino::cmdGuidaClick() {
  // The help window shows the "esportazione" topic of the warehouse help resource.
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/warehouse.txt"), QStringLiteral("esportazione")));
}
