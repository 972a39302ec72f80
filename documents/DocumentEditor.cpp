#include "documents/DocumentEditor.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CheckDialogHandOff.h"
#include "app/TfrmGuida.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/Application.h"
#include "common/CardBinding.h"
#include "common/ConfiguredControls.h"
#include "common/Controls.h"
#include "common/DataFolder.h"
#include "common/Errors.h"
#include "common/FieldEvents.h"
#include "common/Fonts.h"
#include "common/Formats.h"
#include "common/ImageControls.h"
#include "common/IniFile.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"
#include "common/YearPanel.h"
#include "documents/DocumentCalculation.h"
#include "documents/DocumentFields.h"
#include "documents/DocumentHandOffs.h"
#include "documents/DocumentRecord.h"
#include "documents/TfrmDatiImpianto.h"
#include "documents/TfrmImportaPreventivi.h"
#include "documents/TfrmLogo.h"
#include "documents/TfrmNumerazione.h"
#include "warehouse/TfrmImportaMagazzino.h"


namespace {
using K = CardItemKind;
using F = KeyFilter;
using R = TypingRule;

constexpr int kPages = 6;
constexpr int kRowsPerPage = kDocumentRows / kPages;
constexpr char kPageLetters[] = "ABCDEF";

const char* const kNotComputed = "I totali non sono stati calcolati.";
const char* const kNotSaved = "La scheda non \u00e8 stata salvata.";
const char* const kNotPrinted = "Il documento non \u00e8 stato stampato.";
// The issuing company kept between runs: the configuration key of each control, in the order
// they are read and written.
constexpr ConfiguredKey kCompanyKeys[] = {
    {"Nome", "txtDitta"},         {"Indirizzo", "txtViaDitta"},         {"CAP", "txtCapDitta"},
    {"Comune", "txtCittaDitta"},  {"Provincia", "txtProvDitta"},        {"Partita IVA", "txtIvaDitta"},
    {"Codice Fiscale", "txtCodFiscDitta"}, {"Campo Libero 1", "txtLibero01"}, {"Campo Libero 2", "txtLibero02"},
    {"Pagamento", "txtPagamento"}, {"Banca Appoggio", "txtBanca"},       {"Iban", "txtIban"},
    {"Aliquota Iva", "txtPercIva", true},
};
constexpr ConfiguredControls kIssuingCompany{"Ditta Emittente", kCompanyKeys};
// The company block proper: what its clearing button empties. The terms and the rate stay.
constexpr int kCompanyBlock = 9;

constexpr CardItem kCompany[] = {
    {K::Edit, "txtDitta", "Ditta emittente:", 0, 0, 3},
    {K::Button, "btnLogo", "Logo", 0, 4},
    {K::Button, "btnCancDitta", "\u2717", 0, 5},
    {K::Edit, "txtViaDitta", "Via e numero civico:", 1, 0, 3},
    {K::Edit, "txtCapDitta", "CAP:", 2, 0, 1},
    {K::Edit, "txtCittaDitta", "Citt\u00e0:", 3, 0, 3},
    {K::Province, "txtProvDitta", "Prov.", 2, 2, 1},
    {K::Edit, "txtIvaDitta", "Partita IVA:", 4, 0, 3},
    {K::Button, "btnIvaDitta", "\u2713", 4, 4},
    {K::Edit, "txtCodFiscDitta", "Codice fiscale:", 5, 0, 3, TypicalText::kFiscalCode},
    {K::Button, "btnCodFiscDitta", "\u2713", 5, 4},
    {K::Edit, "txtLibero01", "Campo libero 1:", 6, 0, 3},
    {K::Edit, "txtLibero02", "Campo libero 2:", 7, 0, 3},
};

constexpr CardItem kClient[] = {
    {K::Label, "capCliente", "Cognome e nome o ragione sociale Cliente:", 0, 0, 5},
    {K::Edit, "txtCliente", nullptr, 1, 0, 4},
    {K::Button, "impCliente", "", 1, 4},
    {K::Edit, "txtViaCliente", "Via e numero civico:", 2, 0, 3},
    {K::Edit, "txtCapCliente", "CAP:", 3, 0, 1},
    {K::Edit, "txtCittaCliente", "Citt\u00e0:", 4, 0, 3},
    {K::Province, "txtProvCliente", "Prov.", 3, 2, 1},
    {K::Edit, "txtIvaCliente", "Partita IVA:", 5, 0, 3},
    {K::Button, "btnIvaCliente", "\u2713", 5, 4},
    {K::Edit, "txtCodFiscCliente", "Codice fiscale:", 6, 0, 3, TypicalText::kFiscalCode},
    {K::Button, "btnCodFiscCliente", "\u2713", 6, 4},
    {K::Edit, "txtRiferimenti", "Riferimenti:", 7, 0, 3},
    {K::Button, "cmdDatiImpianto", "Dati impianto", 8, 1},
};

// The header fields: capacity, Enter's next field, keys and case. Enter goes round one loop
// through the company, the client, the number and terms and the notes.
constexpr FieldDesign kHeaderFields[] = {
    {"txtDitta", 50, "txtViaDitta"},
    {"txtViaDitta", 50, "txtCapDitta"},
    {"txtCapDitta", 12, "txtCittaDitta"},
    {"txtCittaDitta", 50, "txtProvDitta"},
    {"txtProvDitta", 2, "txtIvaDitta", F::All, R::TrimUpperAlsoOnExit},
    {"txtIvaDitta", 11, "txtCodFiscDitta", F::Digits},
    {"txtCodFiscDitta", 16, "txtLibero01", F::All, R::TrimUpper},
    {"txtLibero01", 50, "txtLibero02"},
    {"txtLibero02", 50, "txtCliente"},
    {"txtCliente", 50, "txtViaCliente"},
    {"txtViaCliente", 50, "txtCapCliente"},
    {"txtCapCliente", 12, "txtCittaCliente"},
    {"txtCittaCliente", 50, "txtProvCliente"},
    {"txtProvCliente", 2, "txtIvaCliente", F::All, R::TrimUpperAlsoOnExit},
    {"txtIvaCliente", 11, "txtCodFiscCliente", F::Digits},
    {"txtCodFiscCliente", 16, "txtRiferimenti", F::All, R::TrimUpper},
    {"txtRiferimenti", 50, "txtNumFatt"},
    {"txtNumFatt", 30, "txtData"},
    {"txtData", 20, "txtPagamento"},
    {"txtPagamento", 50, "txtBanca"},
    {"txtBanca", 50, "txtIban"},
    {"txtIban", 50, "txtNote", F::All, R::TrimUpper},
    {"txtNote", 250, "txtDitta"},
};

// The VAT rate, outside the loop: Enter leads from it into the loop at the notes.
constexpr NumericFieldDesign kNumberFields[] = {
    {"txtPercIva", 10, "txtNote", DocumentNumberExit},
};

// Each page arrow shows its page alone and gives the focus to the page's first quantity. The
// first page's back arrow and the last page's forward arrow do nothing: the pages do not wrap.
struct PageArrow {
  const char* arrow;
  int page;
  const char* focus;
};
constexpr PageArrow kPageArrows[] = {
    {"imgAvanti_A", 1, "txtQuant06"},   {"imgAvanti_B", 2, "txtQuant11"},   {"imgAvanti_C", 3, "txtQuant16"},
    {"imgAvanti_D", 4, "txtQuant21"},   {"imgAvanti_E", 5, "txtQuant26"},   {"imgIndietro_B", 0, "txtQuant01"},
    {"imgIndietro_C", 1, "txtQuant06"}, {"imgIndietro_D", 2, "txtQuant11"}, {"imgIndietro_E", 3, "txtQuant16"},
    {"imgIndietro_F", 4, "txtQuant21"},
};

// The cells of a row, hung on each of the thirty rows: capacity (that of the record's field),
// the cell of the same row Enter moves to, and for the number cells what leaving makes of the
// text. Codes and descriptions take any key and only cut.
struct RowCell {
  const char* stem;
  int capacity;
  const char* next;
  ExitRule exit = nullptr;
};
constexpr RowCell kRowCells[] = {
    {"txtQuant", 6, "txtCodice", DocumentNumberExit},
    {"txtCodice", 20, "txtDesc"},
    {"txtDesc", 55, "txtPrezzo"},
    {"txtPrezzo", 10, "txtPercSconto", DocumentPriceExit},
    {"txtPercSconto", 6, "chkEs", DocumentNumberExit},
};

constexpr HintDesign kSharedHints[] = {
    {"cmdCalcola", "Effettua il calcolo dei totali."},
    {"cmdDatiImpianto", "Apri la finestra per l'inserimento dei dati dell'impianto."},
    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci da questa schermata di lavoro."},
    {"btnCancDitta", "Cancella i dati della Ditta emittente."},
    {"btnCodFiscDitta", "Controlla il codice fiscale."},
    {"btnCodFiscCliente", "Controlla il codice fiscale."},
    {"btnIvaDitta", "Controlla il numero di partita IVA."},
    {"btnIvaCliente", "Controlla il numero di partita IVA."},
    {"btnLogo", "Carica il logo della Ditta emittente."},
    {"impCliente", "Importa i dati del Cliente dall'archivio anagrafico."},
    {"impOggi", "Inserisci la data corrente."},
};

QString pageName(int page) { return QStringLiteral("grpPage%1").arg(page + 1, 2, 10, QChar(u'0')); }
QString forwardArrow(int page) { return QStringLiteral("imgAvanti_") + QLatin1Char(kPageLetters[page]); }
QString backArrow(int page) { return QStringLiteral("imgIndietro_") + QLatin1Char(kPageLetters[page]); }
QString rowCell(const char* stem, int row) { return QLatin1String(stem) + RowSuffix(row); }

// The width of the widest figure of kFigureCapacity characters, positive or negative, in the
// font's widest digit: its advance or its ink, whichever is wider, in fractions of a pixel, since
// a rounded width hides an edge cut off.
qreal widestFigure(const QFont& font) {
  const QFontMetricsF metrics(font);
  QChar digit = u'0';
  for (char16_t d = u'1'; d <= u'9'; ++d)
    if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(digit)) digit = QChar(d);
  const QString digits(kFigureCapacity - 1, digit);
  qreal widest = 0;
  for (const QString& figure : {digits.left(kFigureCapacity - 3) + QLatin1Char(',') + digits.left(2),
                                QLatin1Char('-') + digits.left(kFigureCapacity - 4) + QLatin1Char(',') + digits.left(2)})
    widest = qMax(widest, qMax(metrics.horizontalAdvance(figure), metrics.tightBoundingRect(figure).width()));
  return widest;
}

// A figure box keeps its font while the widest figure the record holds fits it, and takes a smaller
// one otherwise: a figure cut at the box's edge would read as another number.
void keepFiguresWhole(QLabel* box) {
  const int room = box->contentsRect().width();
  QFont font = box->font();
  if (widestFigure(font) <= room) return;
  int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  do font.setPixelSize(--size);
  while (size > 1 && widestFigure(font) > room);
  box->setFont(font);
}

// A kind's tables, put together once from the shared ones and the kind's words; the editor
// keeps referring to them.
struct DocumentTables {
  explicit DocumentTables(const DocumentKind& kind) {
    number = {
        {K::Edit, "txtNumFatt", kind.numberCaption, 0, 0, 2},
        {K::Edit, "txtData", "Data emissione:", 1, 0, 1},
        {K::Button, "impOggi", "Oggi", 1, 2},
        {K::Edit, "txtPagamento", "Pagamento:", 2, 0, 2},
        {K::Edit, "txtBanca", "Banca d'appoggio:", 3, 0, 2},
        // Under its caption, across the panel: a whole IBAN needs the room.
        {K::EditUnderCaption, "txtIban", "IBAN:", 4, 0, 3, TypicalText::kIban},
    };
    card.push_back({"panDitta", "Ditta emittente", kCompany, 0, 0, 1, 1, "shpDitta"});
    card.push_back({"panCliente", "Cliente", kClient, 0, 1, 1, 1, "shpCliente"});
    card.push_back({"panNumFattura", "Documento", number, 0, 2, 1, 1, "shpNumFattura"});

    // Six pages of five rows in one place; the editor shows one at a time.
    pages.resize(kPages);
    for (int p = 0; p < kPages; ++p) {
      std::vector<CardItem>& items = pages[p];
      const std::string letter(1, kPageLetters[p]);
      items.push_back({K::Button, keep("imgIndietro_" + letter), "\u25c4", 0, 0});
      const char* headings[] = {"Quant.", "Codice articolo:", "Descrizione:", "Prezzo:", "% Sc.", "Importo tot.", "Es."};
      const char* stems[] = {"Quant", "Codice", "Desc", "Prezzo", "PercSconto", "Importo", "Es"};
      for (int c = 0; c < 7; ++c) items.push_back({K::Label, keep("cap" + std::string(stems[c]) + "_" + letter), headings[c], 0, c + 1});
      items.push_back({K::Button, keep("imgAvanti_" + letter), "\u25ba", 0, 8});
      for (int r = p * kRowsPerPage + 1; r <= (p + 1) * kRowsPerPage; ++r) {
        const std::string nn = RowSuffix(r).toStdString();
        const int at = r - p * kRowsPerPage;
        items.push_back({K::Label, keep("lblNum" + nn), keep(std::to_string(r) + "."), at, 0});
        items.push_back({K::Edit, keep("txtQuant" + nn), nullptr, at, 1});
        items.push_back({K::Edit, keep("txtCodice" + nn), nullptr, at, 2});
        items.push_back({K::Edit, keep("txtDesc" + nn), nullptr, at, 3});
        items.push_back({K::Edit, keep("txtPrezzo" + nn), nullptr, at, 4});
        items.push_back({K::Edit, keep("txtPercSconto" + nn), nullptr, at, 5});
        items.push_back({K::Label, keep("txtImporto" + nn), "0,00", at, 6});
        items.push_back({K::Check, keep("chkEs" + nn), "", at, 7});
        items.push_back({K::Button, keep("impMag" + nn), "", at, 8});
        for (const RowCell& c : kRowCells) {
          const char* cell = keep(c.stem + nn);
          const char* next = keep(c.next + nn);
          if (c.exit)
            rowNumbers.push_back({cell, c.capacity, next, c.exit, true});
          else
            rowTexts.push_back({cell, c.capacity, next});
        }
        hints.push_back({keep("impMag" + nn), "Importa i dati dell'articolo dal magazzino."});
        hints.push_back({keep("chkEs" + nn), "Contrassegna come articolo esente da IVA."});
      }
      const QString title = kind.look.pageHeading ? QString::fromUtf8(kind.look.pageHeading)
                                                  : QStringLiteral("Articoli da %1 a %2")
                                                        .arg(p * kRowsPerPage + 1)
                                                        .arg((p + 1) * kRowsPerPage);
      card.push_back({keep(pageName(p).toStdString()), keep(title.toStdString()), items, 1, 0, 1, 3,
                      keep("imgTitolo_" + letter)});
      if (p < kPages - 1) hints.push_back({keep("imgAvanti_" + letter), "Visualizza i prossimi cinque articoli."});
      if (p > 0) hints.push_back({keep("imgIndietro_" + letter), "Visualizza i cinque articoli precedenti."});
    }

    // Calcola comes after the rate and before the notes, as Tab goes.
    totals = {
        {K::Label, "capTotImponibile", "Tot. imponibile:", 0, 0},
        {K::Label, "txtTotImponibile", "0,00", 0, 1},
        {K::Label, "capPercIva", "IVA:", 0, 2},
        {K::Edit, "txtPercIva", nullptr, 0, 3},
        {K::Label, "lblPercento", "%", 0, 4},
        {K::Label, "capTotImposta", "Tot. imposta:", 0, 5},
        {K::Label, "txtTotImposta", "0,00", 0, 6},
        {K::Label, "capTotIva", "Tot. IVA inclusa:", 0, 7},
        {K::Label, "txtTotIva", "0,00", 0, 8},
        {K::Label, "capTotEsente", "Tot. esente:", 0, 9},
        {K::Label, "txtTotEsente", "0,00", 0, 10},
        {K::Button, "cmdCalcola", "Calcola", 1, 6},
        {K::Edit, "txtNote", "NOTE:", 1, 0, 4},
        {K::Check, "chkSaldata", kind.flagCaption, 1, 5},
        {K::Label, "capTotFattura", kind.totalCaption, 1, 7, 3},
        {K::Label, "txtTotFattura", "0,00", 1, 10},
    };
    card.push_back({"panTotali", "", totals, 2, 0, 1, 3, ""});

    hints.insert(hints.end(), kind.hints.begin(), kind.hints.end());
    hints.insert(hints.end(), std::begin(kSharedHints), std::end(kSharedHints));

    const auto saveCheck = [this](const char* control, const std::string& text, FieldCheck check = FieldCheck::Filled) {
      required.push_back({control, keep(text), check});
    };
    saveCheck("txtCliente",
              "Attenzione: per salvare la scheda \u00e8 necessario indicare il nome o la ragione sociale del cliente.");
    saveCheck("txtNumFatt", std::string("Attenzione: per salvare la scheda \u00e8 necessario indicare il numero ") +
                                kind.ofTheDocument + ".");
    saveCheck("txtData", std::string("Attenzione: per salvare la scheda \u00e8 necessario indicare la data ") +
                             kind.ofTheDocument + ".");
    saveCheck("txtData",
              "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda \u00e8 necessario indicare "
              "una data valida nel formato gg/mm/anno.",
              FieldCheck::ValidDate);

    design = {.objectName = kind.objectName, .caption = kind.caption, .record = kDocumentRecord, .fileName = "",
              .card = card, .fields = kHeaderFields, .commands = kind.commands, .hints = hints,
              .required = required, .firstField = "txtCliente", .blankTitleField = nullptr,
              .blankNoteField = nullptr, .commandBar = true, .saveAndFirstWarn = true, .container = QSize(995, 692),
              .windowTakesTab = true, .controlOf = DocumentControlOf};
  }

  // Texts made here live as long as the tables: a deque never moves what it holds.
  const char* keep(std::string text) { return strings.emplace_back(std::move(text)).c_str(); }

  std::deque<std::string> strings;
  std::vector<CardItem> number;
  std::vector<std::vector<CardItem>> pages;
  std::vector<CardItem> totals;
  std::vector<CardSection> card;
  std::vector<HintDesign> hints;
  std::vector<RequiredField> required;
  std::vector<FieldDesign> rowTexts;
  std::vector<NumericFieldDesign> rowNumbers;
  ArchiveEditorDesign design{};
};
}  // namespace

DocumentEditor::DocumentEditor(const DocumentKind& kind) : DocumentEditor(kind, std::nullopt) {}

DocumentEditor::DocumentEditor(const DocumentKind& kind, const DocumentSummaries& summaries)
    : DocumentEditor(kind, std::optional<DocumentSummaries>(summaries)) {}

DocumentEditor::DocumentEditor(const DocumentKind& kind, std::optional<DocumentSummaries> summaries)
    : ArchiveEditor(DesignTables<DocumentTables>(kind).design), kind_(kind), summaries_(summaries) {
  panContainer = control(QStringLiteral("panContainer"));
  const DocumentTables& tables = DesignTables<DocumentTables>(kind);
  ApplyNumericFields(this, kNumberFields, true);
  ApplyFieldTable(this, tables.rowTexts, true);
  ApplyNumericFields(this, tables.rowNumbers, true);
  lblInizio = MakeHiddenLabel(panContainer, QStringLiteral("lblInizio"));
  lblInizio->setText(QStringLiteral("1"));
  lblSolare = MakeHiddenLabel(panContainer, QStringLiteral("lblSolare"));
  lblSolare->setText(QStringLiteral("ANNO"));
  QWidget* client = control(QStringLiteral("panCliente"));
  for (const RecordField& f : kPlantSummaryBlock)
    MakeHiddenLabel(client, QStringLiteral("mem") + QLatin1String(f.name));
  arrange();
  buildStartPanel();
  panContainer->hide();
  wireCommands();
  showPage(0);
}

void DocumentEditor::arrange() {
  // Lavender to white behind the card; the hints on the kind's strip.
  const DocumentLook& look = kind_.look;
  applyCommandBarLook(QColor(0xE6, 0xE0, 0xF2), QColor::fromRgba(look.hintStrip), QColor::fromRgba(look.hintText));
  // The bar of a receipt or an invoice holds sixteen commands in the card's width: narrow margins.
  for (QPushButton* b : control(QStringLiteral("panComandi"))->findChildren<QPushButton*>())
    b->setFixedWidth(qMax(36, b->fontMetrics().horizontalAdvance(b->text()) + 10));
  // The two push buttons of the card take the focus; the other buttons act as pictures.
  for (const char* name : {"cmdCalcola", "cmdDatiImpianto"}) control(QString::fromLatin1(name))->setFocusPolicy(Qt::StrongFocus);
  // A card of three panels side by side in the window's width: small type.
  QWidget* card = control(QStringLiteral("panCard"));
  card->setFont(Fonts::tahoma(11));
  for (QLineEdit* e : card->findChildren<QLineEdit*>()) e->setFont(Fonts::verdana(10, true));
  for (QComboBox* c : card->findChildren<QComboBox*>()) {
    c->setFont(Fonts::verdana(10, true));
    c->setFixedWidth(58);
  }
  for (QGridLayout* g : card->findChildren<QGridLayout*>()) {
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(3);
  }
  auto* sections = static_cast<QGridLayout*>(card->layout());
  sections->setContentsMargins(0, 4, 0, 0);
  // No gap between rows of panels: the pages share one cell, and a grid does not always keep
  // the gap above a cell whose first panel is hidden, so the pages would jump as they change.
  sections->setHorizontalSpacing(6);
  sections->setVerticalSpacing(0);
  sections->setColumnStretch(0, 38);
  sections->setColumnStretch(1, 36);
  sections->setColumnStretch(2, 26);
  sections->setRowStretch(3, 1);

  const auto small = [this](const char* name, const QString& picture = {}) {
    auto* b = control<QPushButton>(QString::fromLatin1(name));
    b->setFixedSize(26, 22);
    if (!picture.isEmpty()) {
      b->setIcon(Picture(picture));
      b->setIconSize(QSize(18, 18));
    }
  };
  for (const char* name : {"btnCancDitta", "btnIvaDitta", "btnCodFiscDitta", "btnIvaCliente", "btnCodFiscCliente"})
    small(name);
  small("impCliente", QStringLiteral("clienti"));
  control(QStringLiteral("btnLogo"))->setFixedSize(40, 22);
  control(QStringLiteral("impOggi"))->setFixedSize(40, 22);
  control(QStringLiteral("txtCapDitta"))->setMinimumWidth(64);
  control(QStringLiteral("txtCapCliente"))->setMinimumWidth(64);
  control(QStringLiteral("txtData"))->setMinimumWidth(88);
  auto* number = control<QLabel>(QStringLiteral("capNumFatt"));
  number->setFont(Fonts::verdana(12, true));
  SetTextColor(number, Colors::crimson());

  const auto figure = [](QLabel* l, int width, QRgb box) {
    // A figure in its box, right-aligned.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor::fromRgba(box));
    l->setPalette(p);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFixedWidth(width);
    l->setContentsMargins(0, 0, 4, 0);
  };
  for (int r = 1; r <= kDocumentRows; ++r) {
    const QString nn = RowSuffix(r);
    control(QStringLiteral("txtQuant") + nn)->setFixedWidth(62);
    control(QStringLiteral("txtCodice") + nn)->setFixedWidth(170);
    control(QStringLiteral("txtPrezzo") + nn)->setFixedWidth(100);
    control(QStringLiteral("txtPercSconto") + nn)->setFixedWidth(62);
    figure(control<QLabel>(QStringLiteral("txtImporto") + nn), 110, look.rowAmounts);
    if (look.rowNumbers) {
      auto* number = control<QLabel>(QStringLiteral("lblNum") + nn);
      number->setFont(Fonts::verdana(11, true));
      number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      SetTextColor(number, QColor::fromRgba(look.rowNumbers));
    }
    small(rowCell("impMag", r).toLatin1().constData(), QStringLiteral("magazzino"));
  }
  for (int p = 0; p < kPages; ++p) {
    small(forwardArrow(p).toLatin1().constData());
    small(backArrow(p).toLatin1().constData());
  }
  for (const char* total : kTotalLabels)
    figure(control<QLabel>(QString::fromLatin1(total)), 90,
           qstrcmp(total, "txtTotFattura") == 0 ? look.documentTotal : look.totals);
  control(QStringLiteral("txtPercIva"))->setFixedWidth(70);
  control(QStringLiteral("cmdCalcola"))->setFixedHeight(24);
  auto* total = control<QLabel>(QStringLiteral("txtTotFattura"));
  total->setFont(Fonts::verdana(13, true));
  SetTextColor(total, QColor(0x80, 0x00, 0x00));
  auto* totalCaption = control<QLabel>(QStringLiteral("capTotFattura"));
  totalCaption->setFont(Fonts::verdana(12, true));
  totalCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetTextColor(totalCaption, QColor::fromRgba(look.totalCaption));
  // Last, in the fonts the boxes end up with.
  for (int r = 1; r <= kDocumentRows; ++r) keepFiguresWhole(control<QLabel>(rowCell("txtImporto", r)));
  for (const char* name : kTotalLabels) keepFiguresWhole(control<QLabel>(QString::fromLatin1(name)));
}

void DocumentEditor::buildStartPanel() {
  const YearPanel p = BuildYearPanel(this, QString::fromUtf8(kind_.title), Picture(QLatin1String(kind_.marker)));
  panAvvio = p.panel;
  txtAnno = p.year;
  lblFile = p.file;
  lblFile->setText(QStringLiteral("FilePath"));
  connect(p.open, &QPushButton::clicked, this, [this] { btnApriClick(); });
  connect(p.help, &ClickLabel::clicked, this, [this] { cmdGuidaClick(); });
  connect(p.exit, &ClickLabel::clicked, this, [this] { close(); });
}

void DocumentEditor::wireCommands() {
  onClick("cmdGuida", [this] { cmdGuidaClick(); });
  onClick("cmdCalcola", [this] { cmdCalcolaClick(); });
  onClick("impCliente", [this] { impClienteClick(); });
  onClick("impOggi", [this] { impOggiClick(); });
  onClick("btnCancDitta", [this] { btnCancDittaClick(); });
  onClick("btnIvaDitta", [this] { btnIvaDittaClick(); });
  onClick("btnIvaCliente", [this] { btnIvaClienteClick(); });
  onClick("btnCodFiscDitta", [this] { btnCodFiscDittaClick(); });
  onClick("btnCodFiscCliente", [this] { btnCodFiscClienteClick(); });
  onClick("cmdStampa", [this] { cmdStampaClick(); });
  onClick("cmdTrova", [this] { cmdTrovaClick(); });
  onClick("cmdSospese", [this] { cmdSospeseClick(); });
  onClick("cmdEsporta", [this] { cmdEsportaClick(); });
  onClick("cmdNumerazione", [this] { cmdNumerazioneClick(); });
  onClick("btnLogo", [this] { btnLogoClick(); });
  onClick("cmdDatiImpianto", [this] { cmdDatiImpiantoClick(); });
  for (const PageArrow& a : kPageArrows)
    onClick(a.arrow, [this, a] {
      showPage(a.page);
      control(QString::fromLatin1(a.focus))->setFocus();
    });
  for (int r = 1; r <= kDocumentRows; ++r) onClick(rowCell("impMag", r).toLatin1().constData(), [this, r] { impMagClick(r); });
  if (kind_.ownsCommand(QStringLiteral("cmdImporta"))) onClick("cmdImporta", [this] { cmdImportaClick(); });
  using Opener = DocumentSummaries::Opener;
  const std::pair<const char*, Opener DocumentSummaries::*> summaries[] = {
      {"cmdRiepMensile", &DocumentSummaries::monthly},
      {"cmdRiepTrimestrale", &DocumentSummaries::quarterly},
      // The annual summary reads the year from the editor's start panel itself.
      {"cmdRiepAnnuale", &DocumentSummaries::annual},
  };
  for (const auto& [name, opener] : summaries) {
    if (!kind_.ownsCommand(QLatin1String(name))) continue;
    // A listed summary without its window would be a dead command: it stops the window's creation.
    const Opener open = summaries_ ? (*summaries_).*opener : nullptr;
    if (!open) throw std::logic_error(std::string("no window for ") + name);
    onClick(name, [this, open] { open(this); });
  }
}

QString DocumentEditor::archivePath() const { return TrimText(lblFile->text()); }

void DocumentEditor::showPage(int page) {
  // The new page first, so that a focus leaving a hidden page finds a shown one.
  control(pageName(page))->show();
  for (int p = 0; p < kPages; ++p)
    if (p != page) control(pageName(p))->hide();
  page_ = page;
}

void DocumentEditor::revealField(QWidget* field) {
  for (int p = 0; p < kPages; ++p)
    if (control(pageName(p))->isAncestorOf(field)) showPage(p);
}

void DocumentEditor::ClearForm() {
  ClearCard(this, Record(layout()), DocumentControlOf, kIssuingCompany.fieldNames());
  showPage(0);
  clearPosition();
  control(QStringLiteral("txtCliente"))->setFocus();
}

void DocumentEditor::FormShow() {
  setCaption(QString::fromUtf8(kind_.caption));
  panAvvio->show();
  panContainer->hide();
  txtAnno->setText(Ui().today().toString(QStringLiteral("yyyy")));
  // On a failure the card is emptied all the same: no position of an earlier card may reach Save.
  kIssuingCompany.fill(this);
  ClearForm();
  FocusFigure(txtAnno);
}

// The company block of a loaded document or an imported quote is the one the user chose.
void DocumentEditor::cardLoaded() { kIssuingCompany.noteLoaded(this); }

void DocumentEditor::FormClose() {
  kIssuingCompany.store(this);
  ArchiveEditor::FormClose();
}

void DocumentEditor::btnApriClick() {
  const std::optional<QString> typed = typedYear(txtAnno);
  if (!typed) return;
  const QString year = *typed;
  // The archive is made by the first command that opens it, not here.
  lblFile->setText(DataFolder::file(year + QLatin1String(kind_.extension)));
  setCaption(QString::fromUtf8(kind_.caption) + QStringLiteral(" anno ") + year);
  panAvvio->hide();
  panContainer->show();
  ClearForm();
}

void DocumentEditor::cmdNuovoClick() {
  const QString section = QString::fromLatin1(kind_.numberingSection);
  try {
    const IniFile ini = ConfigurationFile();
    const QString start = ini.readString(section, QStringLiteral("Inizio"));
    const QString year = ini.readString(section, QStringLiteral("Indicazione Anno Solare"));
    lblInizio->setText(TrimText(start).isEmpty() ? QStringLiteral("1") : start);
    lblSolare->setText(year);
  } catch (const AccessError&) {
    // Numbering as if nothing were configured would issue a number twice.
    ShowError(this, QString::fromUtf8(kAccessFailureText));
    return;
  }
  try {
    const int stored = storedRecords();
    ClearForm();
    // The start and the sum are whole numbers of the integer range, or the command fails.
    const std::optional<int> next = NumberAfter(lblInizio->text(), stored);
    if (!next) throw ConversionError("start number");
    QString number = QString::number(*next);
    // The year of today, whatever the year of the archive.
    if (TrimText(lblSolare->text()) == SiText()) number += u'/' + Ui().today().toString(QStringLiteral("yyyy"));
    SetFieldText(control(QStringLiteral("txtNumFatt")), number);
    SetFieldText(control(QStringLiteral("txtData")), Formats::dateText(Ui().today()));
    control(QStringLiteral("txtCliente"))->setFocus();
  } catch (const std::exception&) {
    ShowError(this, QString::fromUtf8(kAccessFailureText));
  }
}

bool DocumentEditor::calculate(const QString& consequence) {
  DocumentTexts texts = ReadDocumentCard(this);
  const std::optional<UnreadableCell> failure = CalculateDocument(texts);
  WriteDocumentCard(this, texts);
  if (!failure) return true;
  const bool ofRow = failure->row > 0;
  QString what;
  switch (failure->fault) {
    case CalculationFault::NotANumber:
      what = ofRow ? QStringLiteral("Attenzione: la riga %1 contiene un valore non numerico.")
                   : QString::fromUtf8("Attenzione: l'aliquota IVA indicata non \u00e8 un valore numerico.");
      break;
    case CalculationFault::TooLarge:
      if (ofRow)
        what = QStringLiteral("Attenzione: i valori della riga %1 sono troppo grandi per essere calcolati.");
      else if (failure->control.isEmpty())
        what = QStringLiteral("Attenzione: i totali del documento sono troppo grandi per essere calcolati.");
      else
        what = QString::fromUtf8("Attenzione: l'aliquota IVA \u00e8 troppo grande per essere calcolata.");
      break;
    case CalculationFault::TooLongToStore:
      what = ofRow ? QString::fromUtf8("Attenzione: l'importo della riga %1 \u00e8 troppo grande per essere archiviato.")
                   : QStringLiteral("Attenzione: i totali del documento sono troppo grandi per essere archiviati.");
      break;
  }
  if (ofRow) what = what.arg(failure->row);
  refuseField(failure->control.isEmpty() ? nullptr : control(failure->control),
              what + QStringLiteral("\n\r\n\r") + consequence);
  return false;
}

bool DocumentEditor::cmdCalcolaClick() { return calculate(QString::fromUtf8(kNotComputed)); }

void DocumentEditor::refuseField(QWidget* field, const QString& text) {
  if (field) {
    revealField(field);
    field->setFocus();
  }
  ShowWarning(this, text);
}

bool DocumentEditor::cardIsComplete() {
  return calculate(QString::fromUtf8(kNotSaved)) && ArchiveEditor::cardIsComplete();
}

bool DocumentEditor::prepareSave() {
  if (!figuresFit(QString::fromUtf8(kNotSaved))) return false;
  // The summaries read the date at fixed places: always two digits for day and month.
  QWidget* date = control(QStringLiteral("txtData"));
  SetFieldText(date, Formats::dateText(Formats::parseDate(TrimText(FieldText(date)))));
  return true;
}

bool DocumentEditor::figuresFit(const QString& consequence) {
  const QString notSaved = QStringLiteral("\n\r\n\r") + consequence;
  // A figure the record would cut is not stored or printed: cut, it would be another number. The
  // amounts and totals are the calculation's, which has just refused any too long to store.
  for (int r = 1; r <= kDocumentRows; ++r) {
    for (const RowCell& c : kRowCells) {
      if (!c.exit) continue;  // a text is cut on storing, as it was always cut in its cell
      QWidget* cell = control(rowCell(c.stem, r));
      const QString text = TrimText(FieldText(cell));
      if (text.size() > c.capacity && !NumberTextFits(text, c.capacity)) {
        refuseField(cell, QStringLiteral("Attenzione: la riga %1 contiene un valore troppo lungo per essere "
                                         "archiviato.").arg(r) + notSaved);
        return false;
      }
    }
  }
  // A rate read from the configuration file has never left its box, so was never cut there.
  QWidget* rate = control(QStringLiteral("txtPercIva"));
  const QString rateText = TrimText(FieldText(rate));
  if (rateText.size() > kNumberFields[0].capacity && !NumberTextFits(rateText, kNumberFields[0].capacity)) {
    refuseField(rate, QString::fromUtf8("Attenzione: l'aliquota IVA indicata \u00e8 troppo lunga per essere "
                                        "archiviata.") + notSaved);
    return false;
  }
  return true;
}

void DocumentEditor::cmdStampaClick() {
  // Printed figures belong together: the amounts and totals of the rows as they stand now.
  const QString notPrinted = QString::fromUtf8(kNotPrinted);
  if (!calculate(notPrinted) || !figuresFit(notPrinted)) return;
  openPrint();
}

// The import writes the quote into this editor, found by the marker.
void DocumentEditor::cmdImportaClick() { OpenWithMarker<TfrmImportaPreventivi>(this, QString::fromLatin1(kind_.marker)); }

void DocumentEditor::cmdNumerazioneClick() { TfrmNumerazione::open(this, QString::fromLatin1(kind_.marker)); }
void DocumentEditor::btnLogoClick() { TfrmLogo::open(this); }
void DocumentEditor::cmdDatiImpiantoClick() { TfrmDatiImpianto::open(this, QString::fromLatin1(kind_.marker)); }

void DocumentEditor::cmdGuidaClick() {
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/documents.txt"), QStringLiteral("documenti")));
}

void DocumentEditor::impClienteClick() { TfrmTrovaClienti::open(this, QString::fromLatin1(kind_.marker)); }

void DocumentEditor::impMagClick(int row) {
  // The picker fills the row itself; the editor neither calculates nor moves afterwards.
  TfrmImportaMagazzino::open(this, QLatin1String(kind_.articleMarker) + RowSuffix(row),
                             TrimText(FieldText(control(rowCell("txtQuant", row)))));
}

void DocumentEditor::impOggiClick() {
  SetFieldText(control(QStringLiteral("txtData")), Formats::dateText(Ui().today()));
}

void DocumentEditor::btnCancDittaClick() {
  kIssuingCompany.clear(this, kCompanyBlock);
  control(QStringLiteral("txtDitta"))->setFocus();
}

namespace {
QString trimmedField(const QWidget* editor, const char* name) {
  return TrimText(FieldText(Control(editor, QString::fromLatin1(name))));
}
}  // namespace

void DocumentEditor::btnIvaDittaClick() { CheckDialogHandOff::vatNumber(this, trimmedField(this, "txtIvaDitta")); }
void DocumentEditor::btnIvaClienteClick() { CheckDialogHandOff::vatNumber(this, trimmedField(this, "txtIvaCliente")); }
void DocumentEditor::btnCodFiscDittaClick() {
  CheckDialogHandOff::fiscalCode(this, trimmedField(this, "txtCodFiscDitta"));
}
void DocumentEditor::btnCodFiscClienteClick() {
  CheckDialogHandOff::fiscalCode(this, trimmedField(this, "txtCodFiscCliente"));
}
