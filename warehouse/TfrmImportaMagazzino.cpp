/*
 * Implements the article picker on top of SearchWindow, which runs the search and the list; this
 * class adds the detail labels under the list, the quantity box and the two imports. Changing the
 * selected line reads the article at its stored position into visible and hidden labels. An import
 * finds the target row first, checks the quantity, rereads the article and checks it still builds
 * its listed line; for a lowering import it checks and computes the new stock and value before one
 * write at the same position. The document row is filled only after that file step succeeds, and
 * the picker then closes.
 */
#include "warehouse/TfrmImportaMagazzino.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <memory>

#include "common/Controls.h"
#include "common/Errors.h"
#include "common/FieldTable.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"
#include "warehouse/ArticleFigures.h"
#include "warehouse/ArticleRecord.h"
#include "warehouse/ArticleRowFill.h"
#include "warehouse/TfrmTrovaMagazzino.h"

namespace {
const SearchWindowDesign kDesign{
    {"frmImportaMagazzino", " Importa articoli da magazzino", "Articoli in magazzino", kArticleRecord, kArticleFile,
     kArticleSearchLine},
    StandardSearchInstructions(),
    kArticleSearchCriteria,
};

// The quantity holds what a document row's quantity holds.
constexpr int kQuantityLimit = 6;

const char* const kSelectFirst =
    "Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.";
// Appended to another warning to point at the import that leaves the stock alone; it opens with
// its own line breaks for that reason.
const char* const kWithoutUpdate =
    "\n\r\n\rUtilizzare il pulsante per importare l'articolo senza aggiornare la giacenza.";
const char* const kChangedSinceSearch =
    "Attenzione: l'articolo selezionato \u00e8 stato modificato dopo la ricerca.\n\r\n\rRipetere la ricerca.";
const char* const kInvalidQuantity = "Attenzione: la quantit\u00e0 da scaricare non \u00e8 valida.";
const char* const kStockNotNumber = "Attenzione: la giacenza dell'articolo non \u00e8 un valore numerico.";
const char* const kAboveStock =
    "Attenzione: la quantit\u00e0 da scaricare non pu\u00f2 essere superiore alla giacenza in magazzino.\n\r\n\r"
    "Indicare una quantit\u00e0 inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare "
    "la giacenza.";
// Used when the new stock or value would not fit its record field, or the new stock could not be
// computed at all.
const char* const kFiguresTooLong =
    "Attenzione: la nuova giacenza o il nuovo valore dell'articolo sono troppo lunghi per essere archiviati.";

// Leaving the quantity: its number rounded to 4 decimals in its shortest form, kept however long
// (a pasted "1,5e10"), so that the import weighs the number typed against the stock; a blank
// text stays; a text that is no number, which only the program can leave there (a paste or a
// drop of one is refused), takes nothing from stock.
QString quantityExit(const QString& text, int limit) { return PlainNumberFieldExit(text, limit, QStringLiteral("0")); }

// The bold value labels the selection fills, empty until a line is chosen.
QLabel* valueLabel(QWidget* parent, const char* name, const QRect& geometry) {
  return MakeLabel(parent, QString::fromLatin1(name), QString(), geometry, Fonts::verdana(12, true));
}
}  // namespace

// layout_ belongs to the base, which is fully built before line_, so line_ can take it here; line_
// rebuilds a list line from a record for the import's check against the listed line.
TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget* owner)
    : SearchWindow(kDesign, owner), line_(layout_, kArticleSearchLine) {
  // The list panel: a click on a line shows its article below the list, beside the import.
  auto* band = new QWidget(panContainer);
  band->setObjectName(QStringLiteral("shpRigo03"));
  band->setGeometry(16, 146, 801, 24);
  band->setAutoFillBackground(true);
  QPalette navy = band->palette();
  navy.setColor(QPalette::Window, QColor(0x48, 0x3D, 0x8B));
  band->setPalette(navy);
  // lblRigo03 comes from the base window and is moved onto the new band; show is needed because a
  // widget given a new parent in Qt is hidden.
  auto* rigo03 = control<QLabel>(QStringLiteral("lblRigo03"));
  rigo03->setParent(band);
  rigo03->setText(QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic."));
  rigo03->setGeometry(8, 2, 785, 20);
  SetTextColor(rigo03, Qt::white);
  rigo03->show();
  // The list and its count are moved up under the band to leave room for the detail labels below.
  lstRecords->setGeometry(16, 172, 801, 172);
  lblTrovate->setGeometry(16, 348, 600, 22);

  const QFont caption = Fonts::tahoma(12);
  MakeLabel(panContainer, "titCodice", QStringLiteral("Codice articolo:"), {16, 378, 150, 22}, caption);
  lblCodice = valueLabel(panContainer, "lblCodice", {166, 378, 310, 22});
  MakeLabel(panContainer, "titDesc", QStringLiteral("Descrizione:"), {16, 402, 150, 22}, caption);
  lblDescrizione = valueLabel(panContainer, "lblDescrizione", {166, 402, 310, 22});
  MakeLabel(panContainer, "titGiacenza", QStringLiteral("Giacenza attuale:"), {16, 426, 150, 22}, caption);
  lblGiacenza = valueLabel(panContainer, "lblGiacenza", {166, 426, 310, 22});
  MakeLabel(panContainer, "titQuant", QStringLiteral("Quantit\u00e0 da scaricare:"), {16, 452, 150, 22}, caption);
  txtQuant = MakeEdit(panContainer, QStringLiteral("txtQuant"), {166, 449, 100, 28}, Fonts::verdana(12, true));
  txtQuant->setText(QStringLiteral("0"));
  auto* btnAggiorna = MakeButton(panContainer, QStringLiteral("btnAggiorna"),
                                 QStringLiteral("Importa articolo e aggiorna giacenza"), {490, 378, 327, 34});
  auto* btnNonAggiornare = MakeButton(panContainer, QStringLiteral("btnNonAggiornare"),
                                      QStringLiteral("Importa articolo senza aggiornare giacenza"), {490, 420, 327, 34});
  // Position, cost and value are kept in hidden labels, all starting at "0", so btnValoreClick has
  // numbers to read before any line is chosen.
  lblPosizione = MakeHiddenLabel(panContainer, QStringLiteral("lblPosizione"));
  lblCosto = MakeHiddenLabel(panContainer, QStringLiteral("lblCosto"));
  lblValore = MakeHiddenLabel(panContainer, QStringLiteral("lblValore"));
  for (QLabel* l : {lblPosizione, lblCosto, lblValore}) l->setText(QStringLiteral("0"));
  // A hidden 1×1 button whose click still runs btnValoreClick.
  auto* btnValore = MakeButton(panContainer, QStringLiteral("btnValore"), QString(), {0, 0, 1, 1});
  btnValore->hide();

  // Digits and one comma; Enter moves to the import that lowers the stock, without pressing it.
  AttachFieldBehaviour(txtQuant, QStringLiteral("effQuant"), kQuantityLimit, btnAggiorna, KeyFilter::DigitsOneComma,
                       TypingRule::None, quantityExit, kQuantityLimit, true);
  // The Tab chain runs from the search text through the quantity and both imports to the list and
  // Find, linked pair by pair.
  const QList<QWidget*> order{txtTrova, txtQuant, btnAggiorna, btnNonAggiornare, btnStampa, btnChiudi, lstRecords, btnTrova};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  // Every change of the selected line shows its article: a click, an arrow key or find-next.
  connect(lstRecords->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { lstRecordsClick(); });
  connect(btnAggiorna, &QPushButton::clicked, this, [this] { btnAggiornaClick(); });
  connect(btnNonAggiornare, &QPushButton::clicked, this, [this] { btnNonAggiornareClick(); });
  connect(btnValore, &QPushButton::clicked, this, [this] { btnValoreClick(); });
}

// The picker lives only for this call and is freed when showModal returns; a blank quantity keeps
// the "0" the constructor set.
void TfrmImportaMagazzino::open(QWidget* owner, const QString& marker, const QString& quantity) {
  auto picker = std::make_unique<TfrmImportaMagazzino>(owner);
  picker->setCallerMarker(marker);
  if (!TrimText(quantity).isEmpty()) picker->txtQuant->setText(TrimText(quantity));
  picker->showModal();
}

// Positions are 1-based: position 1 is the file's first record, hence the seek to position - 1; a
// position past the file's last record shows nothing new.
void TfrmImportaMagazzino::lstRecordsClick() {
  const int row = selectedRow();
  if (row < 0) return;
  const int position = item(row).position;
  try {
    RecordFile file(archivePath(), layout_.size());
    if (position > file.count()) return;
    file.seek(position - 1);
    const Record article(layout_, file.read());
    file.close();
    lblCodice->setText(article.text(QStringLiteral("Codice")));
    lblDescrizione->setText(article.text(QStringLiteral("Descrizione")));
    lblGiacenza->setText(article.text(QStringLiteral("Giacenza")));
    lblCosto->setText(article.text(QStringLiteral("Costo")));
    lblValore->setText(article.text(QStringLiteral("Valore")));
    lblPosizione->setText(QString::number(position));
  } catch (const AccessError&) {
    // The labels keep the article shown before.
  }
}

// Blank labels read as their zeros first; if cost or stock still does not read, all three go back
// to zero rather than keep a value that matches neither. Example: cost "2,50" and stock "12" give
// "30,00".
void TfrmImportaMagazzino::btnValoreClick() {
  const std::pair<QLabel*, const char*> blanks[] = {{lblCosto, "0,00"}, {lblGiacenza, "0"}, {lblValore, "0,00"}};
  for (const auto& [label, blank] : blanks)
    if (TrimText(label->text()).isEmpty()) label->setText(QString::fromLatin1(blank));
  if (const std::optional<QString> value = ArticleFigures::StockValueText(lblCosto->text(), lblGiacenza->text())) {
    lblValore->setText(*value);
    return;
  }
  lblCosto->setText(QStringLiteral("0,00"));
  lblGiacenza->setText(QStringLiteral("0"));
  lblValore->setText(QStringLiteral("0,00"));
}

void TfrmImportaMagazzino::btnAggiornaClick() { importArticle(true); }
void TfrmImportaMagazzino::btnNonAggiornareClick() { importArticle(false); }

void TfrmImportaMagazzino::refuse(const QString& text) { ShowWarning(this, text); }

void TfrmImportaMagazzino::importArticle(bool lowerStock) {
  const int row = selectedRow();
  // Without a selected line nothing is checked and the file is not opened.
  if (row < 0) return refuse(QString::fromUtf8(kSelectFirst));
  // The row is found before the file is touched: a marker that names no row writes nothing.
  const std::optional<ArticleRowCells> cells = ArticleRowCellsOf(callerMarker());
  // A marker naming no row closes the picker without a warning, before quantity or file are
  // checked.
  if (!cells) {
    close();
    return;
  }
  // Stays empty for the import that keeps the stock, and is only read under lowerStock.
  std::optional<Decimal> quantity;
  if (lowerStock) {
    // A negative quantity would raise the stock.
    quantity = TextToNumber(txtQuant->text());
    if (!quantity || quantity->isNegative()) return refuse(QString::fromUtf8(kInvalidQuantity));
  }

  const ListItem listed = item(row);
  std::optional<Record> article;
  try {
    RecordFile file(archivePath(), layout_.size());
    // A position beyond the file's end leaves article empty, which the next check treats as a
    // changed article.
    if (listed.position <= file.count()) {
      file.seek(listed.position - 1);
      article.emplace(layout_, file.read());
    }
    // Rebuilding the list line from the record read now and comparing trimmed texts refuses an
    // article whose listed fields changed since the search.
    if (!article || TrimText(line_.build(*article)) != TrimText(listed.line))
      return refuse(QString::fromUtf8(kChangedSinceSearch));
    if (lowerStock) {
      const std::optional<Decimal> stock = TextToNumber(article->text(QStringLiteral("Giacenza")));
      if (!stock) return refuse(QString::fromUtf8(kStockNotNumber) + QString::fromUtf8(kWithoutUpdate));
      // A quantity equal to the stock is allowed and leaves 0; example: stock 10, quantity 4 gives
      // 6.
      if (*stock < *quantity) return refuse(QString::fromUtf8(kAboveStock));
      QString newStock;
      try {
        // A difference that cannot be held leaves newStock empty, which the fit check below
        // refuses.
        newStock = NumberToText(*stock - *quantity);
      } catch (const DecimalError&) {
      }
      // A cost that is no number does not stop the import: the stock is worth nothing then.
      const QString value =
          ArticleFigures::StockValueText(article->text(QStringLiteral("Costo")), newStock).value_or(QStringLiteral("0,00"));
      // Stored cut, the figures would be other numbers.
      const int stockCapacity = layout_.field(QStringLiteral("Giacenza")).capacity;
      // Capacities come from the layout, 15 each for Giacenza and Valore, so the check follows any
      // layout change.
      const int valueCapacity = layout_.field(QStringLiteral("Valore")).capacity;
      if (newStock.isEmpty() || !NumberTextFits(newStock, stockCapacity) || !NumberTextFits(value, valueCapacity))
        return refuse(QString::fromUtf8(kFiguresTooLong) + QString::fromUtf8(kWithoutUpdate));
      // The record changes only in memory up to this write, the import's single write, at the
      // article's own position.
      article->setText(QStringLiteral("Giacenza"), newStock);
      article->setText(QStringLiteral("Valore"), value);
      file.seek(listed.position - 1);
      file.write(article->bytes());
    }
    file.close();
  } catch (const AccessError&) {
    // A file that cannot be opened, read or written stops the import before the document row is
    // touched.
    return refuse(QString::fromUtf8(kAccessFailureText));
  }
  // Stored: the row may take the article now.
  lblGiacenza->setText(article->text(QStringLiteral("Giacenza")));
  lblValore->setText(article->text(QStringLiteral("Valore")));
  ArticleRowFill(*cells, *article);
  close();
}
