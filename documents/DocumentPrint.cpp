#include "documents/DocumentPrint.h"

#include <QLabel>
#include <deque>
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

// The six texts of a row: the field's stem, where it stands and how it is aligned.
enum class Align { Left, Centred, Right };
struct RowText {
  const char* stem;
  double x1, x2;
  Align align;
};
constexpr RowText kRowTexts[] = {
    {"Quant", 10, 25, Align::Centred},     {"Codice", 25, 0, Align::Left},
    {"Desc", 56.8, 0, Align::Left},        {"Prezzo", 64, 154.2, Align::Right},
    {"PercSconto", 140, 182, Align::Centred}, {"Importo", 156, 185, Align::Right},
};

// Every text but the kind's own, in the order they are drawn after the rows' table heads.
constexpr FormElement kCompanyAndClient[] = {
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
    FormText(96, 69, "Pagamento:", kCourier10b),
    FormText(96, 72, "{Pagamento}", kCourier10),
    FormText(96, 76, "Banca d'appoggio:", kCourier10b),
    FormText(96, 79, "{Banca}", kCourier10),
    FormText(96, 82, "IBAN: {Iban}", kCourier10),
    FormText(12, 90.5, "Note:", kCourier10b),
    FormText(24, 90.5, "{Note}", kCourier10),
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
constexpr FormElement kTotalsAndPlant[] = {
    FormRight(12, 42, 231, "{TotImponibile}", kCourier12b),
    FormCentred(44, 57, 231, "{PercIva}", kCourier12b),
    FormRight(57, 87, 231, "{TotImposta}", kCourier12b),
    FormRight(89, 119, 231, "{TotIva}", kCourier12b),
    FormRight(121, 151, 231, "{TotEsente}", kCourier12b),
    FormRight(153, 185, 231, "{TotFattura}", kCourier12b),
    FormText(13, 238.5, "TIPOLOGIA IMPIANTO:", kTahoma8b),
    FormText(15, 241.5, "{Impianto}", kTahoma8),
    FormText(100.5, 238.5, "POTENZA TERMICA NOMINALE TOTALE MAX:", kTahoma8b),
    FormText(102.5, 241.5, "{PotenzaMax} (kW)", kTahoma8),
    FormText(13, 245.5, "CODICE CATASTO:", kTahoma8b),
    FormText(15, 248.5, "{Catasto}", kTahoma8),
    FormText(100.5, 245.5, "MATRICOLA:", kTahoma8b),
    FormText(102.5, 248.5, "{Matricola}", kTahoma8),
    FormText(13, 252.5, "FABBRICANTE:", kTahoma8b),
    FormText(15, 255.5, "{Fabbricante}", kTahoma8),
    FormText(100.5, 252.5, "MODELLO:", kTahoma8b),
    FormText(102.5, 255.5, "{Modello}", kTahoma8),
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
    page.push_back(FormFilled(94, 12, 187, 26, kPeachPuff));
    page.push_back(FormOutline(94, 12, 187, 26));
    page.push_back(FormOutline(94, 67, 187, 87));
    page.push_back(FormFilled(12, 89, 187, 89.1));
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
      page.push_back(FormOutline(12, top, 187, top + 7));
      page.push_back(FormOutline(99.5, top, 187, top + 7));
    }

    page.insert(page.end(), std::begin(kCompanyAndClient), std::end(kCompanyAndClient));
    page.push_back(FormText(96, 15, keep(std::string(words.numberHead) + "{NumFatt}"), kCourier12b));
    page.push_back(FormText(96, 20, "Data emissione: {Data}", kCourier12b));
    page.insert(page.end(), std::begin(kClient), std::end(kClient));
    for (int r = 1; r <= kDocumentRows; ++r) {
      const double y = 102 + 4 * (r - 1);
      for (const RowText& t : kRowTexts) {
        const char* pattern = keep("{" + std::string(t.stem) + RowSuffix(r).toStdString() + "}");
        switch (t.align) {
          case Align::Left: page.push_back(FormText(t.x1, y, pattern, kCourier9b)); break;
          case Align::Centred: page.push_back(FormCentred(t.x1, t.x2, y, pattern, kCourier9b)); break;
          case Align::Right: page.push_back(FormRight(t.x1, t.x2, y, pattern, kCourier9b)); break;
        }
      }
    }
    page.insert(page.end(), std::begin(kTotalHeads), std::end(kTotalHeads));
    page.push_back(FormText(words.totalHeadX, 225.5, words.totalHead, kCourier9b));
    page.insert(page.end(), std::begin(kTotalsAndPlant), std::end(kTotalsAndPlant));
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
