#include "documents/DocumentPrint.h"

#include <QLabel>
#include <deque>
#include <span>
#include <tuple>
#include <string>
#include <vector>

#include "common/ArchiveEditor.h"
#include "common/Controls.h"
#include "documents/DocumentEditor.h"
#include "documents/DocumentLogo.h"
#include "documents/DocumentRecord.h"

namespace {
constexpr FormFont kCourier12b{"Courier New", 12, true};
constexpr FormFont kCourier12{"Courier New", 12, false};
constexpr FormFont kCourier10b{"Courier New", 10, true};
constexpr FormFont kCourier10{"Courier New", 10, false};
constexpr FormFont kCourier9b{"Courier New", 9, true};
constexpr FormFont kTahoma8b{"Tahoma", 8, true};
constexpr FormFont kTahoma8{"Tahoma", 8, false};

constexpr std::uint32_t kPeachPuff = 0xFFFFDAB9;
constexpr std::uint32_t kOrange = 0xFFFFA500;

// The columns of the row table and of the totals, left to right.
constexpr double kRowColumns[] = {12, 24, 55.5, 138, 155.5, 167, 187};
constexpr double kTotalColumns[] = {12, 44, 57, 89, 121, 153, 187};
// Where the title band, the client's lines and the payment box start, at the right of the logo and
// of the company's lines, and the right edge that every box shares.
constexpr double kRightBlock = 94;
constexpr double kBoxesRight = 187;
// The plant block's two cells a row: the left one ends where the right one starts.
constexpr double kPlantCellsSplit = 99.5;

// The six texts of a row, one a column: the field's stem, where it stands, how it is aligned
// and whether it is a figure.
enum class Align { Left, Centred, Right };
struct RowText {
  const char* stem;
  double x1, x2;
  Align align;
  FormFit fit;
};
constexpr RowText kRowTexts[] = {
    {"Quant", 10, 25, Align::Centred, FormFit::Figures},      {"Codice", 25, 0, Align::Left, FormFit::Words},
    {"Desc", 56.8, 0, Align::Left, FormFit::Words},           {"Prezzo", 64, 154.2, Align::Right, FormFit::Figures},
    {"PercSconto", 140, 182, Align::Centred, FormFit::Figures}, {"Importo", 156, 185, Align::Right, FormFit::Figures},
};
static_assert(std::size(kRowTexts) + 1 == std::size(kRowColumns));

// The texts but the kind's own, in the order they are drawn after the rows' table heads, each
// group with the room its place leaves: the company's lines run to the payment box, the client's
// lines, the payment's and the note to the boxes' right edge.
constexpr FormElement kCompany[] = {
    FormText(12, 64, "{Ditta}", kCourier12b),
    FormText(12, 68, "{ViaDitta}", kCourier12b),
    FormText(12, 72, "{CapDitta} {CittaDitta} {ProvDitta}", kCourier12b),
    FormText(12, 76, "P.I. {IvaDitta}  C.F. {CodFiscDitta}", kCourier12b),
    FormText(12, 80, "{Libero01}", kCourier12),
    FormText(12, 84, "{Libero02}", kCourier12),
};
constexpr FormElement kClient[] = {
    FormText(94, 29, "Spettabile", kCourier12),
    FormText(94, 33, "{Cliente}", kCourier12b),
    FormText(94, 37, "{ViaCliente}", kCourier12b),
    FormText(94, 41, "{CapCliente} {CittaCliente} {ProvCliente}", kCourier12b),
    // Each keeps its place when the other is missing.
    FormOnlyWith(FormText(94, 47, "Codice fiscale: {CodFiscCliente}", kCourier12), "CodFiscCliente"),
    FormOnlyWith(FormText(94, 51, "Partita IVA:    {IvaCliente}", kCourier12), "IvaCliente"),
    FormText(94, 57, "Riferimenti:", kCourier12b),
    FormText(94, 61, "{Riferimenti}", kCourier12),
};
constexpr FormElement kPayment[] = {
    FormText(96, 69, "Pagamento:", kCourier10b),
    FormText(96, 72, "{Pagamento}", kCourier10),
    FormText(96, 76, "Banca d'appoggio:", kCourier10b),
    FormText(96, 79, "{Banca}", kCourier10),
    FormText(96, 82, "IBAN: {Iban}", kCourier10),
};
constexpr FormElement kNote[] = {
    FormText(12, 90.5, "Note:", kCourier10b),
    FormWords(FormText(24, 90.5, "{Note}", kCourier10), 24, kBoxesRight),
};
constexpr FormElement kRowHeads[] = {
    FormText(13, 96, "Quant.", kCourier10b),
    FormText(30, 96, "Codice art.", kCourier10b),
    FormText(87.2, 96, "Descrizione", kCourier10b),
    FormText(141.5, 96, "Prezzo", kCourier10b),
    FormText(157, 96, "% Sc.", kCourier10b),
    FormText(169.2, 96, "Imp. tot.", kCourier10b),
};
constexpr FormElement kTotalHeads[] = {
    FormText(15.3, 225.5, "TOTALE IMPONIBILE", kCourier9b),
    FormText(46, 225.5, "% IVA", kCourier9b),
    FormText(62.2, 225.5, "TOTALE IMPOSTA", kCourier9b),
    FormText(91.5, 225.5, "TOTALE IVA INCLUSA", kCourier9b),
    FormText(127, 225.5, "TOTALE ESENTE", kCourier9b),
};
// The totals' values, one a column of the totals.
constexpr FormElement kTotals[] = {
    FormRight(12, 42, 231, "{TotImponibile}", kCourier12b),
    FormCentred(44, 57, 231, "{PercIva}", kCourier12b),
    FormRight(57, 87, 231, "{TotImposta}", kCourier12b),
    FormRight(89, 119, 231, "{TotIva}", kCourier12b),
    FormRight(121, 151, 231, "{TotEsente}", kCourier12b),
    FormRight(153, 185, 231, "{TotFattura}", kCourier12b),
};
static_assert(std::size(kTotals) + 1 == std::size(kTotalColumns));
// The plant block: a label and its value in each cell, the left cells ending where the right ones
// start.
constexpr FormElement kPlant[] = {
    FormText(13, 238.5, "TIPOLOGIA IMPIANTO:", kTahoma8b),
    FormWords(FormText(15, 241.5, "{Impianto}", kTahoma8), 15, kPlantCellsSplit),
    FormText(100.5, 238.5, "POTENZA TERMICA NOMINALE TOTALE MAX:", kTahoma8b),
    FormFigures(FormText(102.5, 241.5, "{PotenzaMax} (kW)", kTahoma8), 102.5, kBoxesRight),
    FormText(13, 245.5, "CODICE CATASTO:", kTahoma8b),
    FormWords(FormText(15, 248.5, "{Catasto}", kTahoma8), 15, kPlantCellsSplit),
    FormText(100.5, 245.5, "MATRICOLA:", kTahoma8b),
    FormWords(FormText(102.5, 248.5, "{Matricola}", kTahoma8), 102.5, kBoxesRight),
    FormText(13, 252.5, "FABBRICANTE:", kTahoma8b),
    FormWords(FormText(15, 255.5, "{Fabbricante}", kTahoma8), 15, kPlantCellsSplit),
    FormText(100.5, 252.5, "MODELLO:", kTahoma8b),
    FormWords(FormText(102.5, 255.5, "{Modello}", kTahoma8), 102.5, kBoxesRight),
};
constexpr FormElement kClosingNotes[] = {
    FormText(12, 261, "Tutti gli importi sono espressi in euro e decimali di euro.", {"Tahoma", 10, false, true}),
    FormText(12, 266,
             "I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente per "
             "l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di pubblicit\u00e0.",
             {"Tahoma", 8, false, true}),
    FormText(12, 270.6, "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.", kTahoma8b),
};

// A kind's page, put together once from the shared pieces and the kind's words.
struct DocumentPageTable {
  explicit DocumentPageTable(const DocumentKind& kind) {
    const DocumentToolTexts& words = *kind.tools;
    // The logo first, then the 34 rectangles, then the texts.
    page.push_back(FormFitted(12, 12, 90, 60, "imgLogo"));
    page.push_back(FormOutline(10, 10, 189, 274));
    page.push_back(FormFilled(kRightBlock, 12, kBoxesRight, 26, kPeachPuff));
    page.push_back(FormOutline(kRightBlock, 12, kBoxesRight, 26));
    page.push_back(FormOutline(kRightBlock, 67, kBoxesRight, 87));
    page.push_back(FormFilled(12, 89, kBoxesRight, 89.1));
    for (std::size_t c = 0; c + 1 < std::size(kRowColumns); ++c) {
      page.push_back(FormOutline(kRowColumns[c], 95, kRowColumns[c + 1], 100));
      page.push_back(FormOutline(kRowColumns[c], 100, kRowColumns[c + 1], 222));
    }
    const std::size_t last = std::size(kTotalColumns) - 2;
    for (const auto& [top, bottom, fill] : {std::tuple{224.0, 229.0, kOrange}, std::tuple{229.0, 236.0, kPeachPuff}})
      for (std::size_t c = 0; c <= last; ++c) {
        if (c == last) page.push_back(FormFilled(kTotalColumns[c], top, kTotalColumns[c + 1], bottom, fill));
        page.push_back(FormOutline(kTotalColumns[c], top, kTotalColumns[c + 1], bottom));
      }
    for (double top : {238.0, 245.0, 252.0}) {
      page.push_back(FormOutline(12, top, kBoxesRight, top + 7));
      page.push_back(FormOutline(kPlantCellsSplit, top, kBoxesRight, top + 7));
    }

    // Each text keeps to the room its place leaves.
    const auto within = [this](std::span<const FormElement> texts, double left, double right) {
      for (const FormElement& e : texts) page.push_back(FormWords(e, left, right));
    };
    within(kCompany, 12, kRightBlock);
    page.push_back(FormFigures(FormText(96, 15, keep(std::string(words.numberHead) + "{NumFatt}"), kCourier12b),
                               kRightBlock, kBoxesRight));
    page.push_back(FormFigures(FormText(96, 20, "Data emissione: {Data}", kCourier12b), kRightBlock, kBoxesRight));
    within(kClient, kRightBlock, kBoxesRight);
    within(kPayment, kRightBlock, kBoxesRight);
    page.insert(page.end(), std::begin(kNote), std::end(kNote));
    page.insert(page.end(), std::begin(kRowHeads), std::end(kRowHeads));
    // A row's texts, each in its column's cell.
    for (int r = 1; r <= kDocumentRows; ++r) {
      const double y = 102 + 4 * (r - 1);
      for (std::size_t c = 0; c < std::size(kRowTexts); ++c) {
        const RowText& t = kRowTexts[c];
        const char* pattern = keep(QStringLiteral("{%1%2}").arg(QLatin1String(t.stem), RowSuffix(r)).toStdString());
        const FormElement text = t.align == Align::Left      ? FormText(t.x1, y, pattern, kCourier9b)
                                 : t.align == Align::Centred ? FormCentred(t.x1, t.x2, y, pattern, kCourier9b)
                                                             : FormRight(t.x1, t.x2, y, pattern, kCourier9b);
        page.push_back(FormWithin(text, kRowColumns[c], kRowColumns[c + 1], t.fit));
      }
    }
    page.insert(page.end(), std::begin(kTotalHeads), std::end(kTotalHeads));
    page.push_back(FormText(words.totalHeadX, 225.5, words.totalHead, kCourier9b));
    for (std::size_t c = 0; c < std::size(kTotals); ++c)
      page.push_back(FormFigures(kTotals[c], kTotalColumns[c], kTotalColumns[c + 1]));
    page.insert(page.end(), std::begin(kPlant), std::end(kPlant));
    page.insert(page.end(), std::begin(kClosingNotes), std::end(kClosingNotes));
  }

  const char* keep(std::string text) { return strings.emplace_back(std::move(text)).c_str(); }

  std::deque<std::string> strings;
  std::vector<FormElement> page;
};
}  // namespace

FormPage DocumentPage(const DocumentKind& kind) { return DesignTables<DocumentPageTable>(kind).page; }

DocumentPrintWindow::DocumentPrintWindow(const DocumentKind& kind, DocumentEditor* editor)
    : FormPrintWindow({kind.tools->printWindow, kind.tools->printCaption, kind.tools->printTitle, kind.marker,
                       "imgFattura", "lavoro", kind.tools->printHead ? *kind.tools->printHead : kStandardPrintHead},
                      editor),
      kind_(kind),
      document_(editor) {
  // The picture printed, hidden as on the window it was designed for.
  MakeHiddenLabel(this, QStringLiteral("imgLogo"));
}

void DocumentPrintWindow::FormShow() { logo_ = CurrentLogo(); }

void DocumentPrintWindow::print(const QString& copies) {
  // What Save would store: every value by its field, trimmed, the plant summary included.
  const Record record = document_->cardRecord();
  FormSource source{[&record](const QString& field) { return record.text(field); }};
  source.picture = [this](const QString&) { return logo_; };
  PrintForm(this, source, DocumentPage(kind_), copies,
            QString::fromUtf8(kind_.tools->jobName) + record.text(QStringLiteral("NumFatt")));
}
