/*
 * Builds each kind's designs for the document search, the quote import and the pending list, and
 * runs those three windows over them. DocumentListTables assembles the summary line, the ten
 * criteria and the three window designs from the kind's DocumentToolTexts. The kind's own search
 * and the pending list read the archive that the kind's editor has open, found by the editor's
 * object name. The import instead reads the archive whose path its year page stores in lblFile. A
 * pick either loads the record into the kind's editor or, for the import, copies the quote through
 * QuoteImportFill.
 */
#include "documents/DocumentLists.h"

#include <deque>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>

#include "common/ArchiveEditor.h"
#include "common/Controls.h"
#include "common/DataFolder.h"
#include "common/FieldEvents.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"
#include "common/WindowSet.h"
#include "common/YearPanel.h"
#include "documents/DocumentEditor.h"
#include "documents/DocumentRecord.h"

namespace {
// The record's last flag. The pending list compares it with the kind's pending word, and the
// import leaves the document's own flag in place.
const char* const kFlagField = "Saldata";

// The ten criteria in two columns, the references and the notes across the panel; the order is
// the Enter chain. The number's label is the kind's.
SearchCriterion NumberCriterion(const DocumentKind& kind) {
  // The number criterion heads the Enter chain at the first row and column. Its caption is the
  // only one that varies by kind, so it cannot sit in the constexpr table below.
  return {"txtNumFatt", kind.numberCaption, "{NumFatt}", "effCampo01", 0, 0};
}
// The last two numbers place each criterion by row and column, so the fields alternate between the
// two columns.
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
  // The order matters. The criteria are filled before search takes them, and search is complete
  // before quoteImport copies it, so the import differs only in the three members set after the
  // copy.
  explicit DocumentListTables(const DocumentKind& kind) {
    const DocumentToolTexts& words = *kind.tools;
    // The kind's prefix, then number and date, client, VAT number, references and the stored
    // total, each field after its fixed caption.
    line = {
        {words.linePrefix},   {"{NumFatt} del {Data}", 25}, {"  Cliente: "}, {"{Cliente}", 35},
        {"  P.I. "},          {"{IvaCliente}", 11},         {"  Rif. "},     {"{Riferimenti}", 40},
        {"  TOTALE: "},       {"{TotFattura}"},
    };
    criteria.push_back(NumberCriterion(kind));
    criteria.insert(criteria.end(), std::begin(kOtherCriteria), std::end(kOtherCriteria));
    // archiveFile is left empty because these windows give their archive through archivePath.
    search = {.list = {.objectName = words.searchWindow, .caption = words.searchCaption,
                       .printTitle = words.searchTitle, .record = kDocumentRecord, .archiveFile = "",
                       .line = line, .landscape = true,
                       .printQuestion = "Si vuole stampare il presente riepilogo?"},
              .instructions = StandardSearchInstructions(), .criteria = criteria};
    // The import is the kind's own search with its own window name and caption. pickChecksLine is
    // set only here.
    quoteImport = search;
    quoteImport.list.objectName = "frmImportaPreventivi";
    quoteImport.list.caption = " Importa dati da preventivo in archivio";
    quoteImport.list.pickChecksLine = true;
    // The pending list shows the same line, but only for records that listed accepts, and in file
    // order.
    pending = {.objectName = words.pendingWindow, .caption = words.pendingCaption,
               .printTitle = words.pendingCaption, .record = kDocumentRecord, .archiveFile = "", .line = line,
               .listedFlag = kFlagField, .landscape = true, .printQuestion = "Si vuole stampare il presente elenco?",
               .fileOrder = true};
  }

  std::vector<LinePiece> line;
  std::vector<SearchCriterion> criteria;
  SearchWindowDesign search{};
  SearchWindowDesign quoteImport{};
  ListWindowDesign pending{};
};

// Empty when the kind's editor is not open or is not an ArchiveEditor, so the window then has no
// archive path.
QString EditorArchive(const DocumentKind& kind) {
  auto* editor = qobject_cast<ArchiveEditor*>(WindowSet::find(QString::fromLatin1(kind.objectName)));
  return editor ? editor->archivePath() : QString();
}
}  // namespace

std::span<const LinePiece> DocumentListLine(const DocumentKind& kind) {
  return DesignTables<DocumentListTables>(kind).line;
}

// The design is chosen before the base is built, so the import window carries its own name and
// caption from the start. editor_ is the pick target naming the kind's marker and editor.
DocumentSearch::DocumentSearch(const DocumentKind& kind, QWidget* owner, DocumentSearchUse use)
    : SearchWindow(use == DocumentSearchUse::QuoteImport ? DesignTables<DocumentListTables>(kind).quoteImport
                                                         : DesignTables<DocumentListTables>(kind).search,
                   owner),
      kind_(kind),
      use_(use),
      editor_{kind.marker, kind.objectName, {}, true} {
  // Only the import gets the year page, which covers the start panel until a year is opened.
  if (use_ == DocumentSearchUse::QuoteImport) buildYearPage();
}

void DocumentSearch::buildYearPage() {
  // The page takes panContainer's palette so it matches the rest of the window.
  panAnno = MakeCentredPanel(this, QStringLiteral("panAnno"), {833, 529});
  panAnno->setAutoFillBackground(true);
  panAnno->setPalette(panContainer->palette());
  const QColor navy(0x1F, 0x3A, 0x7A);
  MakeLabel(panAnno, "lblTitoloAnno", QStringLiteral("Importa dati da archivio annuale preventivi."), {16, 16, 801, 40},
            Fonts::verdana(20, true), navy)
      ->setAlignment(Qt::AlignCenter);
  // The two bars: white words on the title's colour, across the page.
  const auto bar = [&](const char* name, const QString& text, int y) {
    QLabel* l = MakeLabel(panAnno, QString::fromLatin1(name), text, {16, y, 801, 30}, Fonts::tahoma(12, true), Qt::white);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, navy);
    l->setPalette(p);
    l->setAlignment(Qt::AlignCenter);
  };
  bar("lblBarra01", QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un preventivo."),
      76);
  // The picture is looked up by the kind's marker.
  MakePicture(panAnno, QStringLiteral("imgPreventivi"), {170, 170, 90, 90}, Picture(QLatin1String(kind_.marker)));
  // The year box and its open button come together from MakeYearEntry.
  const YearEntry entry = MakeYearEntry(panAnno, {290, 160});
  txtAnno = entry.year;
  QPushButton* btnApri = entry.open;
  bar("lblBarra02", QString::fromUtf8("N.B. Ciascun documento può importare i dati da un solo preventivo."), 320);
  auto* btnClose = MakeButton(panAnno, QStringLiteral("btnClose"), QStringLiteral("Chiudi"), {16, 489, 127, 32});
  // Searching needs a year first.
  MakeButton(panAnno, QStringLiteral("btnCercaAnno"), QStringLiteral("Cerca"), {690, 489, 127, 32})->setEnabled(false);
  // This hidden label holds the chosen archive path, which archivePath reads back trimmed.
  lblFile = MakeHiddenLabel(panAnno, QStringLiteral("lblFile"));
  // The start panel is hidden and the year page raised so that the year comes first; btnApriClick
  // reverses both.
  panAvvio->hide();
  panAnno->raise();
  connect(btnApri, &QPushButton::clicked, this, [this] { btnApriClick(); });
  connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

void DocumentSearch::FormShow() {
  SearchWindow::FormShow();
  if (use_ != DocumentSearchUse::QuoteImport) return;
  // Each time the import shows, the year box is reset to the current year and takes the focus.
  txtAnno->setText(Ui().today().toString(QStringLiteral("yyyy")));
  FocusFigure(txtAnno);
}

void DocumentSearch::btnApriClick() {
  // On refusal nothing changes: the year page stays up and lblFile keeps any earlier path.
  const std::optional<QString> year = TypedYear(this, txtAnno);
  if (!year) return;
  // The archive is made by the search that first opens it, not here.
  lblFile->setText(DataFolder::file(*year + QLatin1String(kind_.extension)));
  panAnno->hide();
  panAvvio->show();
  // Focus goes to the first criterion's edit, the number, so that Enter follows the criteria
  // order.
  control(QString::fromLatin1(search_.criteria.front().edit))->setFocus();
}

QString DocumentSearch::archivePath() const {
  return use_ == DocumentSearchUse::QuoteImport ? TrimText(lblFile->text()) : EditorArchive(kind_);
}

// The import ignores the record's position, since the quote is copied into another kind's
// document.
void DocumentSearch::pick(const Record& record, int position) {
  if (use_ == DocumentSearchUse::QuoteImport)
    QuoteImportFill(callerMarker(), record);
  else
    PickFill({&editor_, 1}, callerMarker(), record, position);
}

// Only the receipt and invoice markers match. The editor is found by name, so nothing is copied
// when it is closed.
void QuoteImportFill(const QString& marker, const Record& quote) {
  for (const DocumentKind* kind : {&kReceiptKind, &kInvoiceKind}) {
    if (marker != QLatin1String(kind->marker)) continue;
    // The document keeps its own number, date and last flag; a row's box keeps its tick when
    // the quote's flag reads neither Sì nor No.
    if (auto* editor = qobject_cast<DocumentEditor*>(WindowSet::find(QString::fromLatin1(kind->objectName))))
      editor->copyRecord(quote, {{QStringLiteral("NumFatt"), QStringLiteral("Data"), QString::fromLatin1(kFlagField)}, true});
    // Stops at the first kind whose marker matches.
    return;
  }
}

DocumentPendingList::DocumentPendingList(const DocumentKind& kind, QWidget* owner)
    : ListWindow(DesignTables<DocumentListTables>(kind).pending, owner), kind_(kind) {}

QString DocumentPendingList::archivePath() const { return EditorArchive(kind_); }

bool DocumentPendingList::listed(const Record& record) const {
  // An exact comparison, so a flag that differs from the pending word only in case is not listed.
  return record.text(QString::fromLatin1(kFlagField)) == QString::fromUtf8(kind_.tools->pendingFlag);
}

void DocumentPendingList::pick(const Record& record, int position) {
  // Nothing is loaded if the editor has closed since the list opened.
  if (auto* editor = qobject_cast<ArchiveEditor*>(WindowSet::find(QString::fromLatin1(kind_.objectName))))
    editor->loadRecord(record, position);
}
