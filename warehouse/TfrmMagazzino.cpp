/*
 * Builds the article editor on the generic ArchiveEditor: tables describe the card's sections and
 * boxes, the Tab and Enter chain with each box's capacity and number handling, the commands,
 * hints, the required code and the starting texts, and ArchiveEditor builds and runs them. The
 * class adds layout tuning, handlers that open the find, print, export, attachment, low-stock,
 * stock, web and help windows, and the price, VAT and value arithmetic of ArticleFigures.
 * prepareSave is the step before storing: it fills blanks, refuses any number that does not read,
 * rounds the stock figures, recomputes the derived price and value, and refuses any figure too
 * long for its field.
 */
#include "warehouse/TfrmMagazzino.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <memory>

#include "app/TfrmAllegaCartella.h"
#include "app/TfrmGuida.h"
#include "common/CardPrintout.h"
#include "common/Controls.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"
#include "warehouse/ArticleFigures.h"
#include "warehouse/ArticleRecord.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmSottoscorta.h"
#include "warehouse/TfrmTrovaMagazzino.h"

// Global pointer the stock dialog writes the new stock through; null until assigned.
TfrmMagazzino* frmMagazzino = nullptr;

namespace {
using K = CardItemKind;
using F = KeyFilter;
using R = TypingRule;

constexpr CardItem kArticle[] = {
    {K::Edit, "txtCodice", "Codice articolo:", 0, 0},
    {K::Edit, "txtTipologia", "Tipologia:", 0, 2},
    {K::Edit, "txtMarca", "Marca:", 1, 0},
    {K::Edit, "txtModello", "Modello:", 1, 2},
    {K::Edit, "txtDescrizione", "Descrizione:", 2, 0, 3},
    {K::Edit, "txtAccessori", "Accessori:", 3, 0, 3},
};
constexpr CardItem kSupply[] = {
    {K::Edit, "txtFornitore", "Fornitore:", 0, 0, 3},
    {K::Edit, "txtRecapiti", "Recapiti:", 1, 0, 3},
    {K::Edit, "txtData", "Data di acquisto:", 2, 0, 1, TypicalText::kDate},
    {K::Edit, "txtDocumento", "Estremi documento di acquisto:", 3, 0, 3},
    {K::Edit, "txtOrdine", "Modalità di ordine merce:", 4, 0, 3},
};
// The only section with buttons beside its boxes; the constructor recognises it by this array to
// give it different column stretches.
constexpr CardItem kStock[] = {
    {K::Edit, "txtGiacenza", "Giacenza:", 0, 0},
    {K::Button, "btnAggiungi", "+", 0, 2},
    {K::Button, "btnSottrai", "-", 0, 3},
    {K::Edit, "txtSottoscorta", "Avviso sottoscorta n.", 1, 0},
    {K::Label, "lblPezzi", "pezzi rimasti.", 1, 2, 2},
    {K::Edit, "txtCosto", "Costo:", 2, 0},
    {K::Edit, "txtValore", "Valore (costo x giacenza):", 3, 0},
    {K::Button, "btnValore", "Calcola valore", 3, 2, 2},
    {K::Edit, "txtPrezzo", "Prezzo:", 4, 0},
    {K::Edit, "txtPercIva", "Perc. IVA:", 5, 0},
    {K::Label, "lblPercento", "%", 5, 2},
    {K::Edit, "txtPrezzo_con_Iva", "Prezzo con IVA:", 6, 0},
    {K::Button, "btnCalcola", "Calcola", 6, 2},
    {K::Button, "btnScorpora", "Scorpora", 6, 3},
};
constexpr CardItem kPlace[] = {
    {K::Edit, "txtCollocazione", "Collocazione in magazzino:", 0, 0, 3},
    {K::Edit, "txtNote", "Note:", 1, 0, 3},
};
constexpr CardSection kCard[] = {
    {"shpSezione1", "Articolo", kArticle, 0, 0},
    {"shpSezione2", "Fornitore e acquisto", kSupply, 0, 1},
    {"shpSezione3", "Giacenza e prezzi", kStock, 1, 0},
    {"shpSezione4", "Collocazione e note", kPlace, 1, 1},
};

// A numeric box: its key filter (an amount takes one comma), its exit and the emptying of a long
// text by a new key. Either refuses a text brought in that is no number.
constexpr FieldDesign Amount(const char* control, const char* next) {
  return {control, 15, next, F::DigitsOneComma, R::None, &MoneyFieldExit, 15};
}
// A quantity's capacity follows its record field: 2 for the VAT rate, 15 for the stock and the
// low-stock threshold.
constexpr FieldDesign Quantity(const char* control, int capacity, const char* next) {
  return {control, capacity, next, F::Digits, R::None, &QuantityFieldExit, 15};
}

// Tab order and Enter chain, which closes on itself.
constexpr FieldDesign kFields[] = {
    {"txtCodice", 30, "txtTipologia"},
    {"txtTipologia", 250, "txtMarca"},
    {"txtMarca", 250, "txtModello"},
    {"txtModello", 250, "txtDescrizione"},
    {"txtDescrizione", 250, "txtAccessori"},
    {"txtAccessori", 250, "txtFornitore"},
    {"txtFornitore", 250, "txtRecapiti"},
    {"txtRecapiti", 250, "txtData"},
    {"txtData", 50, "txtDocumento"},
    {"txtDocumento", 250, "txtOrdine"},
    {"txtOrdine", 250, "txtGiacenza"},
    Quantity("txtGiacenza", 15, "txtSottoscorta"),
    Quantity("txtSottoscorta", 15, "txtCosto"),
    Amount("txtCosto", "txtValore"),
    Amount("txtValore", "txtPrezzo"),
    Amount("txtPrezzo", "txtPercIva"),
    Quantity("txtPercIva", 2, "txtPrezzo_con_Iva"),
    Amount("txtPrezzo_con_Iva", "txtCollocazione"),
    {"txtCollocazione", 250, "txtNote"},
    {"txtNote", 250, "txtCodice"},
};
// The buttons of the card come after its fields in the Tab order.
const char* const kCardButtons[] = {"btnAggiungi", "btnSottrai", "btnValore", "btnCalcola", "btnScorpora"};

// Nuovo, Duplica, Salva and Cancella have no handler in this class, while the other eight are
// connected in the constructor.
constexpr CommandDesign kCommands[] = {
    {"cmdNuovo", "Nuovo"},
    {"cmdDuplica", "Duplica"},
    {"cmdSalva", "Salva"},
    {"cmdTrova", "Trova"},
    {"cmdStampa", "Stampa"},
    {"cmdEsporta", "Esporta archivio"},
    {"cmdFile", "Allega file"},
    {"cmdWeb", "Cerca sul Web"},
    {"cmdSottoscorta", "Sottoscorta"},
    {"cmdElimina", "Cancella"},
    {"cmdGuida", "Guida"},
    {"cmdEsci", "Esci"},
};

constexpr HintDesign kHints[] = {
    {"cmdWeb", "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."},
    {"cmdSottoscorta", "Visualizza l'elenco dei materiali in esaurimento."},
    {"btnAggiungi", "Aggiorna la giacenza aggiungendo una certa quantità."},
    {"btnSottrai", "Aggiorna la giacenza sottraendo una certa quantità."},
    {"btnValore", "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
    {"btnCalcola", "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
    {"btnScorpora",
     "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base all'aliquota IVA indicata."},
};

constexpr RequiredField kRequired[] = {
    {"txtCodice", "Attenzione: per salvare la scheda è necessario indicare il codice articolo."},
};

// The amounts, the rate and the stock of a new card, which the blank card of Delete holds too.
constexpr DesignText kDesignTexts[] = {
    {"Costo", "0,00"},          {"Valore", "0,00"}, {"Prezzo", "0,00"},     {"PercIva", "0"},
    {"Prezzo_con_Iva", "0,00"}, {"Giacenza", "0"},  {"Sottoscorta", "0"},
};

const ArchiveEditorDesign kDesign{
    .objectName = "frmMagazzino",
    .caption = " Velontra Pro - Magazzino Articoli",
    .record = kArticleRecord,
    .fileName = kArticleFile,
    .card = kCard,
    .fields = kFields,
    .commands = kCommands,
    .hints = kHints,
    .required = kRequired,
    .firstField = "txtCodice",
    .blankTitleField = "Codice",
    .blankNoteField = "Note",
    .commandsOnRight = true,
    .whiteCommandColumn = true,
    .designTexts = kDesignTexts,
    .deleteRefusedText = "Attenzione: la cancellazione può essere applicata soltanto ad una scheda già registrata in archivio.",
    .deleteDoneText = "La cancellazione dei dati è stata completata con successo.\r\n\r\nSarà possibile in qualsiasi "
                      "momento utilizzare questa scheda vuota per inserire nuovi dati.",
};

// Each warning about numbers opens with this and then adds its own advice.
const char* const kInvalidValues = "Attenzione: valori non validi.\r\n\r\n";

// The address of the web search; the words follow, percent-encoded.
const char* const kSearchAddress = "https://www.google.com/search?q=";
}  // namespace

// The rows of the printed card, one label and one editor box each, in record order without
// Sottoscorta; built once on the first call and shared after that.
const std::vector<CardRow>& ArticleCardRows() {
  static const std::vector<CardRow> rows{
      {"Codice articolo:", CardValue::Joined, {Ctl("txtCodice")}},
      {"Tipologia:", CardValue::Joined, {Ctl("txtTipologia")}},
      {"Marca:", CardValue::Joined, {Ctl("txtMarca")}},
      {"Modello:", CardValue::Joined, {Ctl("txtModello")}},
      {"Descrizione:", CardValue::Joined, {Ctl("txtDescrizione")}},
      {"Accessori:", CardValue::Joined, {Ctl("txtAccessori")}},
      {"Fornitore:", CardValue::Joined, {Ctl("txtFornitore")}},
      {"Recapiti:", CardValue::Joined, {Ctl("txtRecapiti")}},
      {"Data acquisto:", CardValue::Joined, {Ctl("txtData")}},
      {"Documento acquisto:", CardValue::Joined, {Ctl("txtDocumento")}},
      {"Modalità ordine merce:", CardValue::Joined, {Ctl("txtOrdine")}},
      {"Giacenza:", CardValue::Joined, {Ctl("txtGiacenza")}},
      {"Costo:", CardValue::Joined, {Ctl("txtCosto")}},
      {"Valore (costo x giacenza):", CardValue::Joined, {Ctl("txtValore")}},
      {"Prezzo senza IVA:", CardValue::Joined, {Ctl("txtPrezzo")}},
      {"Perc. IVA:", CardValue::Joined, {Ctl("txtPercIva")}},
      {"Prezzo con IVA:", CardValue::Joined, {Ctl("txtPrezzo_con_Iva")}},
      {"Collocazione in magazzino:", CardValue::Joined, {Ctl("txtCollocazione")}},
      {"Note:", CardValue::Joined, {Ctl("txtNote")}},
  };
  return rows;
}

TfrmMagazzino::TfrmMagazzino() : ArchiveEditor(kDesign) {
  // The folder fields of the record, which no window edits: kept from load to save.
  MakeHiddenLabel(this, QStringLiteral("lblCartella"));
  MakeHiddenLabel(this, QStringLiteral("lblCartellaDesc"));

  // Painted before the card is read below, so the sizing that follows applies to the grey card.
  paintGreyCard();

  QWidget* card = control("panCard");
  auto* cardGrid = static_cast<QGridLayout*>(card->layout());
  // Stretching the grid row at index 4, past the two rows the sections use, keeps spare height
  // below the card instead of between sections.
  cardGrid->setRowStretch(int(std::size(kCard)), 1);
  cardGrid->setColumnStretch(0, 1);
  cardGrid->setColumnStretch(1, 1);
  card->setFont(Fonts::verdana(12));
  for (QLineEdit* e : card->findChildren<QLineEdit*>()) e->setFont(Fonts::verdana(12, true));
  // The text boxes share their section's width; the number boxes keep one width, with their
  // buttons beside them.
  for (const CardSection& s : kCard) {
    auto* grid = static_cast<QGridLayout*>(control(QString::fromLatin1(s.name))->layout());
    grid->setRowStretch(grid->rowCount(), 1);
    // Column 4, after the two button columns, takes the spare width, so the stock section's number
    // boxes and buttons stay packed to the left.
    if (s.items.data() == kStock) {
      grid->setColumnStretch(4, 1);
      continue;
    }
    // In the other sections the two edit columns share the width equally.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
  }
  // Every box with an exit is numeric: the 2-character rate gets 50 pixels, every other number box
  // 150.
  for (const FieldDesign& f : kFields)
    if (f.exit) box(f.control)->setFixedWidth(f.capacity == 2 ? 50 : 150);

  // The commands are pictures that act as buttons: they never take the focus, so Save reads a
  // field as the user left it. The buttons of the card take it, as buttons do.
  for (QAbstractButton* b : control("panComandi")->findChildren<QAbstractButton*>()) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
  }
  // The record arrows, which come from the base window, get the same treatment as the commands, so
  // moving between records never takes a box's focus either.
  for (const char* arrow : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
    control(QString::fromLatin1(arrow))->setFocusPolicy(Qt::NoFocus);
    control(QString::fromLatin1(arrow))->setCursor(Qt::PointingHandCursor);
  }
  QStringList tabOrder;
  for (const FieldDesign& f : kFields) tabOrder << QString::fromLatin1(f.control);
  for (const char* b : kCardButtons) tabOrder << QString::fromLatin1(b);
  // Tab runs through the fields in kFields order and then the five card buttons; Enter on the last
  // field wraps to the first, but Tab ends at btnScorpora.
  for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i) setTabOrder(control(tabOrder[i]), control(tabOrder[i + 1]));

  onClick("cmdTrova", [this] { cmdTrovaClick(); });
  onClick("cmdStampa", [this] { cmdStampaClick(); });
  onClick("cmdEsporta", [this] { cmdEsportaClick(); });
  onClick("cmdFile", [this] { cmdFileClick(); });
  onClick("cmdWeb", [this] { cmdWebClick(); });
  onClick("cmdSottoscorta", [this] { cmdSottoscortaClick(); });
  onClick("cmdGuida", [this] { cmdGuidaClick(); });
  onClick("btnAggiungi", [this] { btnAggiungiClick(); });
  onClick("btnSottrai", [this] { btnSottraiClick(); });
  onClick("btnCalcola", [this] { btnCalcolaClick(); });
  onClick("btnScorpora", [this] { btnScorporaClick(); });
  onClick("btnValore", [this] { btnValoreClick(); });
}

QLineEdit* TfrmMagazzino::box(const char* name) const { return control<QLineEdit>(QString::fromLatin1(name)); }

// Only boxes whose trimmed text is empty are filled, so a box holding only spaces counts as empty
// and a box holding a wrong number is left alone.
void TfrmMagazzino::fillEmpty(std::initializer_list<std::pair<const char*, const char*>> texts) {
  for (const auto& [name, text] : texts)
    if (TrimText(box(name)->text()).isEmpty()) box(name)->setText(QString::fromLatin1(text));
}

// Every command that fails on the file gets the same warning, whichever it was.
void TfrmMagazzino::accessFailure(EditorCommand) { ShowWarning(this, QString::fromUtf8(kAccessFailureText)); }

// The base clears its own attachment state; the two hidden folder labels, which carry record
// fields from load to save, are cleared with it.
void TfrmMagazzino::clearAttachments() {
  ArchiveEditor::clearAttachments();
  control<QLabel>(QStringLiteral("lblCartella"))->clear();
  control<QLabel>(QStringLiteral("lblCartellaDesc"))->clear();
}

void TfrmMagazzino::cmdTrovaClick() { TfrmTrovaMagazzino::open(this, QStringLiteral("magazzino")); }
void TfrmMagazzino::cmdStampaClick() { CardPrintout(this, QStringLiteral("SCHEDA ARTICOLO"), ArticleCardRows()); }
void TfrmMagazzino::cmdEsportaClick() {
  auto exporter = std::make_unique<TfrmExpMagazzino>(this);
  exporter->showModal();
}
void TfrmMagazzino::cmdFileClick() { AttachmentExchange::open(this, QStringLiteral("magazzino")); }
void TfrmMagazzino::cmdSottoscortaClick() {
  auto list = std::make_unique<TfrmSottoscorta>(this);
  list->showModal();
}
void TfrmMagazzino::cmdGuidaClick() {
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/warehouse.txt"), QStringLiteral("magazzino")));
}

void TfrmMagazzino::cmdWebClick() {
  // The brand is required; the model may be blank.
  const QString brand = TrimText(box("txtMarca")->text());
  if (brand.isEmpty()) {
    ShowWarning(this, QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il "
                                     "campo relativo alla marca dell'articolo."));
    box("txtMarca")->setFocus();
    return;
  }
  // The words travel percent-encoded in the address itself, handed over as an address: no
  // character of a brand or model can end the query or reach a shell.
  const QString words = TrimText(brand + u' ' + TrimText(box("txtModello")->text()));
  const QUrl address =
      QUrl::fromEncoded(QByteArray(kSearchAddress) + QUrl::toPercentEncoding(words), QUrl::StrictMode);
  // Only a false result from openExternal is reported as a failure.
  if (!Ui().openExternal(address))
    ShowWarning(this, QStringLiteral("Attenzione: il sistema non permette di collegarsi al motore di ricerca di "
                                     "Google.\n\r\n\rAccertarsi che la propria connessione a Internet funzioni "
                                     "correttamente."));
}

// A blank stock is written as 0 into the editor's own box before the dialog copies it, so the
// dialog always starts from a number.
void TfrmMagazzino::openStockDialog(bool add) {
  if (TrimText(box("txtGiacenza")->text()).isEmpty()) box("txtGiacenza")->setText(QStringLiteral("0"));
  auto dialog = std::make_unique<TfrmGiacenza>(this);
  dialog->prepare(add, TrimText(box("txtGiacenza")->text()));
  dialog->showModal();
}
void TfrmMagazzino::btnAggiungiClick() { openStockDialog(true); }
void TfrmMagazzino::btnSottraiClick() { openStockDialog(false); }

// Example: price 100,00 and rate 22 give 100 + 100 × 22 / 100 = 122,00, rounded to the cent by
// AmountText.
std::optional<QString> TfrmMagazzino::priceWithVat() const {
  const std::optional<Decimal> price = TextToNumber(box("txtPrezzo")->text());
  const std::optional<Decimal> rate = TextToNumber(box("txtPercIva")->text());
  // The price with VAT is only the result, but a text there that is no number fails as well.
  if (!price || !rate || !TextToNumber(box("txtPrezzo_con_Iva")->text())) return std::nullopt;
  try {
    return AmountText(ArticleFigures::PriceWithVat(*price, *rate));
  } catch (const DecimalError&) {
    return std::nullopt;
  }
}

// Same computation and formatting as the picker's, so the editor and an import store the value
// alike; nothing when cost or stock does not read.
std::optional<QString> TfrmMagazzino::stockValue() const {
  return ArticleFigures::StockValueText(box("txtCosto")->text(), box("txtGiacenza")->text());
}

// Resets all three price boxes, including those that did read, so no price is left that disagrees
// with the others, and moves focus to the price with VAT.
void TfrmMagazzino::refusePrices(const QString& advice) {
  ShowWarning(this, QString::fromUtf8(kInvalidValues) + advice);
  box("txtPrezzo")->setText(QStringLiteral("0,00"));
  box("txtPercIva")->setText(QStringLiteral("0"));
  box("txtPrezzo_con_Iva")->setText(QStringLiteral("0,00"));
  box("txtPrezzo_con_Iva")->setFocus();
}

void TfrmMagazzino::btnCalcolaClick() {
  // Blanks are read as zeros, so an empty card gives 0,00 instead of a warning.
  fillEmpty({{"txtPrezzo", "0,00"}, {"txtPercIva", "0"}, {"txtPrezzo_con_Iva", "0,00"}});
  if (const std::optional<QString> result = priceWithVat()) {
    box("txtPrezzo_con_Iva")->setText(*result);
    return;
  }
  refusePrices(QStringLiteral("Inserire correttamente il prezzo e l'aliquota IVA prima di premere il pulsante "
                               "Calcola."));
}

void TfrmMagazzino::btnScorporaClick() {
  // txtPrezzo is left out because it is the result and is overwritten.
  fillEmpty({{"txtPercIva", "0"}, {"txtPrezzo_con_Iva", "0,00"}});
  const std::optional<Decimal> rate = TextToNumber(box("txtPercIva")->text());
  const std::optional<Decimal> gross = TextToNumber(box("txtPrezzo_con_Iva")->text());
  if (rate && gross) {
    try {
      // Example: gross 122,00 at rate 22 gives 122 × 100 / 122 = 100,00, rounded once to the cent.
      const Decimal net = ArticleFigures::PriceWithoutVat(*gross, *rate);
      box("txtPrezzo")->setText(AmountText(net));
      // The rate is written back in NumberToText's form, so the box shows the number exactly as it
      // was read.
      box("txtPercIva")->setText(NumberToText(*rate));
      return;
    } catch (const DecimalError&) {
      // a rate of -100 or a price past every amount: as a text that is no number
    }
  }
  refusePrices(QStringLiteral("Inserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di premere il "
                               "pulsante Scorpora."));
}

void TfrmMagazzino::btnValoreClick() {
  // A blank value is filled only so the box is not blank if the computation fails.
  fillEmpty({{"txtCosto", "0,00"}, {"txtGiacenza", "0"}, {"txtValore", "0,00"}});
  if (const std::optional<QString> result = stockValue()) {
    box("txtValore")->setText(*result);
    return;
  }
  // The cost and the stock stay for the user to correct; only the value, which no longer
  // holds, is emptied.
  ShowWarning(this, QString::fromUtf8(kInvalidValues) +
                        QStringLiteral("Inserire correttamente il costo e la giacenza prima di premere il pulsante "
                                       "Calcola valore."));
  box("txtValore")->setText(QStringLiteral("0,00"));
}

// name + 3 skips the "txt" prefix: "txtCosto" finds the caption label "capCosto", whose text loses
// its colon to name "Costo" in the warning. Always returns false so callers can return it
// directly.
bool TfrmMagazzino::refuseSave(const char* name) {
  QString caption = control<QLabel>(QStringLiteral("cap") + QString::fromLatin1(name + 3))->text();
  if (caption.endsWith(u':')) caption.chop(1);
  ShowWarning(this, QString::fromUtf8(kInvalidValues) + QStringLiteral("Correggere il campo ") + caption +
                        QStringLiteral(" prima di salvare la scheda."));
  box(name)->setFocus();
  return false;
}

// Returns true only when every number reads and fits; on false, one warning is shown, focus is on
// the box at fault, and the boxes already normalised keep their new texts.
bool TfrmMagazzino::prepareSave() {
  fillEmpty({{"txtGiacenza", "0"},
             {"txtSottoscorta", "0"},
             {"txtPercIva", "0"},
             {"txtCosto", "0,00"},
             {"txtValore", "0,00"},
             {"txtPrezzo", "0,00"},
             {"txtPrezzo_con_Iva", "0,00"}});
  // A number that does not read stops Save: storing a reset or a guess would lose what the user
  // typed. The value is not read: Save computes it afresh.
  for (const char* name :
       {"txtGiacenza", "txtSottoscorta", "txtCosto", "txtPrezzo", "txtPercIva", "txtPrezzo_con_Iva"})
    if (!TextToNumber(box(name)->text())) return refuseSave(name);
  // Stock and threshold are stored as whole numbers, rounded to no decimals; the dereference holds
  // because the loop above has read each box.
  for (const char* name : {"txtGiacenza", "txtSottoscorta"})
    box(name)->setText(NumberToText(RoundToDecimals(*TextToNumber(box(name)->text()), 0)));

  // The derived figures are computed from the boxes as just normalised, so the stored value uses
  // the rounded stock.
  const std::optional<QString> price = priceWithVat();
  if (!price) return refuseSave("txtPrezzo_con_Iva");
  box("txtPrezzo_con_Iva")->setText(*price);
  const std::optional<QString> value = stockValue();
  // A value that cannot be computed is reported against txtValore, though its cause lies in the
  // cost or the stock.
  if (!value) return refuseSave("txtValore");
  box("txtValore")->setText(*value);

  // What the record cannot hold whole is not stored cut to another number.
  for (const FieldDesign& f : kFields)
    if (f.exit && !NumberTextFits(box(f.control)->text(), f.capacity)) return refuseSave(f.control);
  // Every numeric box now reads as a number and fits its record field whole.
  return true;
}
