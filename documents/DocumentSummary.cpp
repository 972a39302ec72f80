/*
 * Builds the month, quarter and year summary windows of receipts and invoices, and their printout.
 * The constructor takes the kind's list design for the period and builds the result panel. For
 * month and quarter it also builds a selection panel, and the result panel stays hidden until
 * Visualizza is pressed. summaryScan reads the archive through the list window's scan, keeps the
 * documents whose Data falls in the year and period, sums their four amounts, and fills the list,
 * the totals and the count line. The print button hands the shown texts to SummaryPrintout.
 */
#include "documents/DocumentSummary.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include "app/TfrmGuida.h"
#include "common/ArchiveEditor.h"
#include "common/Controls.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/LeftOutRecords.h"
#include "common/ListPrintout.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"
#include "documents/DocumentLists.h"
#include "documents/DocumentPeriod.h"
#include "documents/DocumentRecord.h"

// The three window rows are in SummaryPeriod order (month, quarter, year), because every lookup
// indexes windows with int(period).
const DocumentSummaryTexts kReceiptSummaries{
    .kind = &kReceiptKind,
    .windows = {{"frmRiepMensileRic", " Velontra Pro - Riepilogo mensile ricevute emesse", "Ricevute emesse nel mese di ",
                 "Ricevute emesse nel mese."},
                {"frmRiepTrimestraleRic", " Velontra Pro - Riepilogo trimestrale ricevute emesse",
                 "Ricevute emesse nel trimestre di ", "Ricevute emesse nel trimestre."},
                {"frmRiepAnnualeRic", " Velontra Pro - Riepilogo annuale ricevute emesse", "Ricevute emesse nell'anno ",
                 "Ricevute emesse nell'anno solare."}},
    .countEnd = " ricevute.",
    .helpTopic = "ricevute",
};

const DocumentSummaryTexts kInvoiceSummaries{
    .kind = &kInvoiceKind,
    .windows = {{"frmRiepMensile", " Velontra Pro - Riepilogo mensile fatture emesse", "Fatture emesse nel mese di ",
                 "Fatture emesse nel mese."},
                {"frmRiepTrimestrale", " Velontra Pro - Riepilogo trimestrale fatture emesse",
                 "Fatture emesse nel trimestre di ", "Fatture emesse nel trimestre."},
                {"frmRiepAnnuale", " Velontra Pro - Riepilogo annuale fatture emesse", "Fatture emesse nell'anno ",
                 "Fatture emesse nell'anno solare."}},
    .countEnd = " fatture.",
    .helpTopic = "fatture",
};

namespace {
// Index 0 is January, so a month's combo index plus one is its month number, which is the value
// summaryScan compares against.
constexpr const char* kMonthNames[12] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                         "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

// The choices of a period's selection list: the months, or the quarters as their three months.
QStringList SelectionItems(SummaryPeriod period) {
  QStringList items;
  // Every period except Month gives quarters; only the month and quarter windows call this. For a
  // quarter, first takes the values 0, 3, 6 and 9, which gives four items, and item i is quarter
  // i+1.
  const int months = period == SummaryPeriod::Month ? 1 : 3;
  for (int first = 0; first < 12; first += months) {
    QStringList names;
    for (int m = first; m < first + months; ++m) names << QString::fromLatin1(kMonthNames[m]);
    // Each item is passed through UpperAZ here, and periodTitle passes it through LowerAZ again
    // when it builds the title.
    items << UpperAZ(names.join(QStringLiteral(", ")));
  }
  return items;
}

// The fields summed, in the order of the totals.
constexpr const char* kAmountFields[DocumentSummary::kTotals] = {"TotImponibile", "TotImposta", "TotEsente",
                                                                 "TotFattura"};
// The screen captions; kTotalNames below differs from kAmountFields in its last entry (Totale
// against TotFattura), because it names controls, not record fields.
constexpr const char* kTotalCaptions[DocumentSummary::kTotals] = {"Imponibile:", "Imposta:", "Esente:", "TOTALE:"};
// The totals' captions and values are inf and lbl with these names.
constexpr const char* kTotalNames[DocumentSummary::kTotals] = {"TotImponibile", "TotImposta", "TotEsente", "Totale"};
// On paper each caption is padded to 14 characters, so the values line up.
constexpr const char* kPrintedCaptions[DocumentSummary::kTotals] = {"Imponibile:   ", "Imposta:      ",
                                                                    "Esente:       ", "TOTALE:       "};

// A kind's three list designs, put together once from its words.
struct SummaryTables {
  // Index p is int(SummaryPeriod), so designs[1] is the quarter window's design.
  explicit SummaryTables(const DocumentSummaryTexts& texts) {
    for (int p = 0; p < 3; ++p) {
      const SummaryWindowTexts& w = texts.windows[p];
      // The banner is the caption after its last " - "; " Velontra Pro - Riepilogo mensile
      // ricevute emesse" gives "Riepilogo mensile ricevute emesse". printTitle points into
      // banners, so the bytes must live as long as the designs do.
      banners[p] = QString::fromUtf8(w.caption).section(QStringLiteral(" - "), -1).toUtf8();
      designs[p] = {.objectName = w.window, .caption = w.caption, .printTitle = banners[p].constData(),
                    .record = kDocumentRecord, .archiveFile = "", .line = DocumentListLine(*texts.kind),
                    .landscape = true, .informationNotices = true, .lineFontSize = 12,
                    .printQuestion = "Si vuole stampare il presente riepilogo?", .fileOrder = true,
                    .findEnterStays = true};
    }
  }
  QByteArray banners[3];  // the words of the caption after the program's name
  ListWindowDesign designs[3];
};

// An 833×529 panel centred in the window. Without setAutoFillBackground the palette's light grey
// Window colour would not be painted.
QWidget* MakePanel(QWidget* window, const QString& name) {
  QWidget* panel = MakeCentredPanel(window, name, {833, 529});
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, QColor(0xF4, 0xF4, 0xF4));
  panel->setPalette(pal);
  return panel;
}

const QColor kDarkRed(0x8B, 0x00, 0x00);
const QColor kDarkCyan(0x00, 0x8B, 0x8B);
}  // namespace

// Each closing line joins a padded caption with totals[i]. totals.value(i) gives empty text for a
// missing entry, so a short list prints bare captions.
void SummaryPrintout(QWidget* owner, const QString& title, const QStringList& lines, const QStringList& totals) {
  ListPrintoutOptions options;
  options.question = QStringLiteral("Si vuole stampare il presente riepilogo?");
  options.informationNotice = true;
  options.landscape = true;
  for (int i = 0; i < DocumentSummary::kTotals; ++i)
    options.closingLines << QString::fromLatin1(kPrintedCaptions[i]) + totals.value(i);
  ListPrintout(owner, QStringLiteral("Tipologia riepilogo: ") + title, lines, options);
}

// The minimum size is fixed at the design's size before the maximum is lifted, so the maximised
// window never shrinks below its layout.
DocumentSummary::DocumentSummary(const DocumentSummaryTexts& texts, SummaryPeriod period, QWidget* owner)
    : ListWindow(DesignTables<SummaryTables>(texts).designs[int(period)], owner), texts_(texts), period_(period) {
  // Opens maximised, its panels centred.
  setMinimumSize(size());
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowState(Qt::WindowMaximized);
  buildResult();
  // The selection panel is built after the result panel, and the result panel is hidden, so month
  // and quarter open on the selection. The year window shows its result panel at once.
  if (period_ != SummaryPeriod::Year) {
    buildSelection();
    panContainer->hide();
  }
}

void DocumentSummary::buildResult() {
  showOnlyCommands(QStringLiteral("Stampa riepilogo"));
  lstRecords->setGeometry(16, 176, 801, 224);

  MakeLabel(panContainer, "lblTipologia", QStringLiteral("Tipologia riepilogo:"), {16, 148, 170, 24}, Fonts::tahoma(12));
  titTipologia = MakeLabel(panContainer, "titTipologia", QString::fromUtf8(texts_.windows[int(period_)].designTitle),
                           {186, 148, 631, 24}, Fonts::verdana(12, true), Colors::crimson());
  // The totals form a 2×2 grid: i=0 at (16,408), i=1 at (440,408), i=2 at (16,434), i=3 at
  // (440,434). Each value sits 100 pixels right of its caption.
  for (int i = 0; i < kTotals; ++i) {
    const int x = i % 2 == 0 ? 16 : 440;
    const int y = i < 2 ? 408 : 434;
    const QString name = QString::fromLatin1(kTotalNames[i]);
    MakeLabel(panContainer, QStringLiteral("inf") + name, QString::fromLatin1(kTotalCaptions[i]), {x, y, 100, 22},
              Fonts::tahoma(12));
    values_[i] = MakeLabel(panContainer, QStringLiteral("lbl") + name, QStringLiteral("0,00"), {x + 100, y, 277, 22},
                           Fonts::verdana(12, true), kDarkRed);
    values_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // The count line starts at zero with the kind's ending, for example "Il presente riepilogo
  // contiene 0 ricevute.".
  panInfo = MakeLabel(panContainer, "panInfo",
                      QStringLiteral("Il presente riepilogo contiene 0") + QString::fromUtf8(texts_.countEnd),
                      {16, 462, 600, 24}, Fonts::verdana(12), kDarkCyan);
  ClickLabel* imgGuida = MakeImage(panContainer, QStringLiteral("imgGuida"), {777, 10, 44, 44}, Picture(QStringLiteral("guida")));
  connect(imgGuida, &ClickLabel::clicked, this, [this] { imgGuidaClick(); });
}

void DocumentSummary::buildSelection() {
  panSelezione = MakePanel(this, QStringLiteral("panSelezione"));
  MakePicture(panSelezione, QStringLiteral("imgTitolo"), {8, 6, 817, 54},
              TextPicture({817, 54}, QString::fromUtf8(design_.printTitle), Fonts::verdana(22, true),
                          QColor(0x1F, 0x3A, 0x7A)));
  // year() reads this label whenever it exists, so its text at the moment Visualizza is pressed is
  // the year summarised.
  lblAnno = MakeLabel(panSelezione, "lblAnno", QStringLiteral("ANNO"), {0, 100, 833, 80}, Fonts::verdana(40, true),
                      QColor(0x1F, 0x3A, 0x7A));
  lblAnno->setAlignment(Qt::AlignCenter);
  QLabel* lblApri = MakeLabel(panSelezione, "lblApri",
                              period_ == SummaryPeriod::Month
                                  ? QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")
                                  : QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza."),
                              {0, 200, 833, 24}, Fonts::tahoma(12));
  lblApri->setAlignment(Qt::AlignCenter);
  cboSelezione = new QComboBox(panSelezione);
  cboSelezione->setObjectName(QStringLiteral("cboSelezione"));
  cboSelezione->setGeometry(241, 240, 350, 32);
  cboSelezione->setFont(Fonts::verdana(12, true));
  // The item order carries meaning: summaryScan turns currentIndex()+1 into the month or quarter
  // number.
  cboSelezione->addItems(SelectionItems(period_));
  CommandButton* btnVisualizza =
      MakeButton(panSelezione, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"), {351, 290, 130, 34});
  ClickLabel* icoGuida = MakeImage(panSelezione, QStringLiteral("icoGuida"), {16, 469, 44, 44}, Picture(QStringLiteral("guida")));
  ClickLabel* icoEsci = MakeImage(panSelezione, QStringLiteral("icoEsci"), {773, 469, 44, 44}, Picture(QStringLiteral("esci")));
  connect(btnVisualizza, &QPushButton::clicked, this, [this] { btnVisualizzaClick(); });
  connect(icoGuida, &ClickLabel::clicked, this, [this] { imgGuidaClick(); });
  connect(icoEsci, &ClickLabel::clicked, this, [this] { btnEsciClick(); });
}

// The owner must carry a label named lblFile, whose trimmed text is the archive read.
QString DocumentSummary::archivePath() const {
  return TrimText(Control<QLabel>(parentWidget(), QStringLiteral("lblFile"))->text());
}

// lblAnno exists only in month and quarter windows; the annual window takes the owner's txtAnno.
// The trimmed text is compared exactly with the year read from each document's date.
QString DocumentSummary::year() const {
  if (lblAnno) return TrimText(lblAnno->text());
  return TrimText(Control<QLineEdit>(parentWidget(), QStringLiteral("txtAnno"))->text());
}

// For example "Fatture emesse nel mese di " + "marzo" + " " + the year. The annual window has no
// combo, so its title is the prefix followed by the year.
QString DocumentSummary::periodTitle() const {
  QString title = QString::fromUtf8(texts_.windows[int(period_)].titlePrefix);
  if (cboSelezione) title += LowerAZ(TrimText(cboSelezione->currentText())) + u' ';
  return title + year();
}

void DocumentSummary::FormShow() {
  ListWindow::FormShow();
  // With a selection, showing only resets the choice to the first item; nothing is scanned until
  // Visualizza is pressed.
  if (cboSelezione) {
    cboSelezione->setCurrentIndex(0);
    return;
  }
  // The annual summary has nothing to choose: it lists the year as soon as it is shown.
  summaryScan();
  txtTrova->setFocus();
  WarnLeftOutRecords(this, leftOut_);
}

bool DocumentSummary::summaryScan() {
  const QString year = this->year();
  titTipologia->setText(periodTitle());
  // chosen is 1 to 12 for a month and 1 to 4 for a quarter; the annual window's 0 is never
  // compared.
  const int chosen = cboSelezione ? cboSelezione->currentIndex() + 1 : 0;
  const PlacedField& date = layout_.field(QStringLiteral("Data"));
  const PlacedField* amounts[kTotals];
  for (int i = 0; i < kTotals; ++i) amounts[i] = &layout_.field(QString::fromLatin1(kAmountFields[i]));

  // Exact sums of the stored texts; a document whose four amounts do not all read (or whose sum
  // the decimal type cannot hold) adds nothing and is not listed.
  Decimal sums[kTotals];
  // The four new sums go into next and are copied only when all four succeed. With sums (100, 22,
  // 0, 122) and a record whose third amount does not read, add returns false and the sums stay
  // unchanged.
  const auto add = [&](const Record& r) {
    Decimal next[kTotals];
    for (int i = 0; i < kTotals; ++i) {
      const std::optional<Decimal> value = TextToNumber(r.text(*amounts[i]));
      if (!value) return false;
      try {
        next[i] = sums[i] + *value;
      } catch (const DecimalError&) {
        return false;
      }
    }
    std::copy(std::begin(next), std::end(next), std::begin(sums));
    return true;
  };
  // leftOut_ is reset on each scan, so the warning counts only this scan's documents.
  leftOut_ = 0;
  std::vector<ListItem> items;
  try {
    items = scan([&](const Record& r) {
      // Undated documents and documents of another year are dropped silently and are not counted
      // as left out.
      const DocumentPeriod placed = DocumentPeriodOf(r.text(date));
      if (!placed.dated || placed.year != year) return false;
      const int month = placed.monthNumber();
      if (period_ == SummaryPeriod::Month && month != chosen) return false;
      // Month 5 gives (5-1)/3+1 = 2, the second quarter. Month 0, no month read, matches no
      // quarter, but the annual window still keeps it.
      if (period_ == SummaryPeriod::Quarter && (month == 0 || (month - 1) / 3 + 1 != chosen)) return false;
      // Only a document inside the period whose amounts fail is counted in leftOut_.
      if (add(r)) return true;
      ++leftOut_;
      return false;
    });
  } catch (const AccessError&) {
    // A summary that could not read its archive whole shows no figures at all.
    showItems({});
    for (QLabel* value : values_) value->clear();
    panInfo->clear();
    leftOut_ = 0;
    ShowWarning(this, QString::fromUtf8(kAccessFailureText));
    return false;
  }
  showItems(std::move(items));
  for (int i = 0; i < kTotals; ++i)
    values_[i]->setText(QStringLiteral("€ ") + PadMoneyText(NumberToText(RoundToDecimals(sums[i], 4))));
  // count() is taken after showItems, so it is the number of lines actually listed.
  panInfo->setText(QStringLiteral("Il presente riepilogo contiene %1").arg(count()) + QString::fromUtf8(texts_.countEnd));
  return true;
}

void DocumentSummary::btnVisualizzaClick() {
  // The panels are swapped only after a successful scan; the warning about left-out documents
  // comes after the list is on screen.
  if (!summaryScan()) return;  // the selection stays, for another try
  panSelezione->hide();
  panContainer->show();
  txtTrova->setFocus();
  WarnLeftOutRecords(this, leftOut_);
}

void DocumentSummary::btnStampaClick() {
  QStringList totals;
  // The printout takes the totals and title as displayed, trimmed, so the paper always matches the
  // screen.
  for (QLabel* value : values_) totals << TrimText(value->text());
  SummaryPrintout(this, TrimText(titTipologia->text()), lines(), totals);
}

void DocumentSummary::imgGuidaClick() {
  // The kind's helpTopic selects its section of :/help/summaries.txt.
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/summaries.txt"), QString::fromLatin1(texts_.helpTopic)));
}
