/*
 * Runs an income statistics section. The year panel takes a year, and the open button scans that
 * year's archive, puts the rounded monthly totals into twelve hidden labels and the chart view,
 * then swaps the year panel for the chart panel. The design passed in supplies the name, captions,
 * titles and file extension. The chart panel's buttons switch between bars and pie, print or close
 * the window, and FormShow returns to the year panel on every show.
 */
#include "stats/IncomeChartWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>

#include "app/TfrmGuida.h"
#include "common/Controls.h"
#include "common/DataFolder.h"
#include "common/Errors.h"
#include "common/FieldEvents.h"
#include "common/Fonts.h"
#include "common/Hints.h"
#include "common/ImageControls.h"
#include "common/LeftOutRecords.h"
#include "common/NumberText.h"
#include "common/Printing.h"
#include "common/UiServices.h"
#include "common/YearPanel.h"
#include "stats/IncomeChartView.h"

namespace {
// Hint texts are keyed by control name, and AttachHints ties them to the panInfo bar.
const HintDesign kHints[] = {
    {"btnBarre", "Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."},
    {"btnTorta", "Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."},
    {"btnStampa", "Stampa il grafico corrente."},
    {"btnEsci", "Esci da questo ambiente di lavoro."},
    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
};

// Both the creation of the hidden labels and showMonths go through this function, so their names
// always agree.
QString MonthLabel(int month) { return QStringLiteral("mem") + QString::fromLatin1(kMonthPoints[month].label); }

// Prints the chart on display, one landscape page per copy, fitted to the printable area.
void ChartPrintout(QWidget* owner, IncomeChartView* chart) {
  // At HighResolution, the printer's width and height are the device pixels that the chart is
  // scaled into.
  QPrinter printer(QPrinter::HighResolution);
  const int copies = AskPrintCopies(owner, QStringLiteral("Si vuole stampare il presente grafico statistico?"), printer);
  // A negative count ends the printout here with nothing printed.
  if (copies < 0) return;
  // Landscape is set after the question, so every page printed is landscape.
  printer.setPageOrientation(QPageLayout::Landscape);
  PrintJobs(owner, printer, copies, [&](QPainter& p) {
    // paint fits and centres the same display list on the page, keeping the chart's proportions.
    chart->paint(p, QRectF(0, 0, printer.width(), printer.height()));
  });
}
}  // namespace

IncomeChartWindow::IncomeChartWindow(const IncomeChartDesign& design)
    : SectionForm(QString::fromLatin1(design.name)), design_(design) {
  setCaption(QString::fromUtf8(design.caption));
  SetGradientBackground(this, QColor(0xD7, 0xD1, 0xFD), Qt::white);
  buildYearPanel();
  buildChartPanel();
}

void IncomeChartWindow::buildYearPanel() {
  const YearPanel p = BuildYearPanel(this, QString::fromUtf8(design_.heading), Picture(QStringLiteral("statistiche")));
  panAvvio = p.panel;
  txtAnno = p.year;
  lblFile = p.file;
  connect(p.open, &QPushButton::clicked, this, [this] { btnApriClick(); });
  connect(p.help, &ClickLabel::clicked, this, [this] { imgGuidaClick(); });
  connect(p.exit, &ClickLabel::clicked, this, [this] { close(); });
}

void IncomeChartWindow::buildChartPanel() {
  // The panel is 995 by 692 and starts hidden, so only the year panel shows until a year is
  // opened.
  panContainer = MakeCentredPanel(this, QStringLiteral("panContainer"), {995, 692});
  panContainer->hide();
  lblTitolo = MakeLabel(panContainer, "lblTitolo", QString::fromUtf8(design_.designTitle), {20, 8, 880, 30},
                        Fonts::verdana(18, true), QColor(0x48, 0x3D, 0x8B));
  MakeLabel(panContainer, "lblSpiegazione", QString::fromUtf8(design_.explanation), {20, 40, 900, 20}, Fonts::verdana(11));
  MakeLabel(panContainer, "lblIstruzione",
            QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e per "
                       "mandarlo in stampa."),
            {20, 60, 900, 20}, Fonts::verdana(11));
  auto* guida = MakeImage(panContainer, QStringLiteral("cmdGuida"), {935, 10, 44, 44}, Picture(QStringLiteral("guida")));
  ChartStats = new IncomeChartView(panContainer);
  // At this size the view's canvas is 955 by 528, since that is larger than the least canvas the
  // view allows.
  ChartStats->setGeometry(20, 88, 955, 528);
  const struct {
    const char* name;
    const char* caption;
    int x;
  } buttons[] = {{"btnTorta", "Visualizza grafico a torta", 20},
                 {"btnBarre", "Visualizza grafico a barre", 270},
                 {"btnStampa", "Stampa grafico", 520},
                 {"btnEsci", "Esci", 770}};
  // made is filled in table order, so made[0] to made[3] are Torta, Barre, Stampa and Esci in the
  // connects below. Reordering the table changes which handler each button gets.
  QList<CommandButton*> made;
  for (const auto& b : buttons)
    made << MakeButton(panContainer, QString::fromLatin1(b.name), QString::fromUtf8(b.caption), {b.x, 624, 205, 34});
  panInfo = MakeLabel(panContainer, "panInfo", QStringLiteral("Grafico statistico delle vendite annuali."),
                      {20, 664, 955, 22}, Fonts::verdana(11));
  panInfo->setFrameShape(QFrame::Panel);
  panInfo->setFrameShadow(QFrame::Sunken);
  // These are twelve hidden labels, one per month, which showMonths fills with the month's value
  // as text.
  for (int m = 0; m < kMonths; ++m) MakeHiddenLabel(panContainer, MonthLabel(m));

  connect(made[0], &QPushButton::clicked, this, [this] { btnTortaClick(); });
  connect(made[1], &QPushButton::clicked, this, [this] { btnBarreClick(); });
  connect(made[2], &QPushButton::clicked, this, [this] { btnStampaClick(); });
  connect(made[3], &QPushButton::clicked, this, [this] { close(); });
  connect(guida, &ClickLabel::clicked, this, [this] { imgGuidaClick(); });
  AttachHints(this, panInfo, kHints, {panContainer, ChartStats});
}

void IncomeChartWindow::FormShow() {
  // Each show starts again from the year; the kind of chart chosen last stays.
  txtAnno->setText(Ui().today().toString(QStringLiteral("yyyy")));
  // Clearing the points leaves the chart empty until a year is opened again.
  ChartStats->clearPoints();
  panContainer->hide();
  panAvvio->show();
  FocusFigure(txtAnno);
}

void IncomeChartWindow::showMonths(const std::array<QString, kMonths>& texts) {
  for (int m = 0; m < kMonths; ++m) control<QLabel>(MonthLabel(m))->setText(texts[m]);
}

void IncomeChartWindow::btnApriClick() {
  // When TypedYear gives no year, the window stays on the year panel.
  const std::optional<QString> year = TypedYear(this, txtAnno);
  if (!year) return;
  // The file name is kept in lblFile, and the scan below reads it back from there.
  lblFile->setText(DataFolder::file(*year + QLatin1String(design_.extension)));
  // The title is the design's title followed by the year and a full stop.
  lblTitolo->setText(QString::fromUtf8(design_.title) + *year + u'.');
  std::array<QString, kMonths> texts;
  // The labels show 0 for every month before the scan, so a failed read leaves zeros there instead
  // of the previous year's values.
  texts.fill(QStringLiteral("0"));
  showMonths(texts);
  MonthlyIncome income;
  try {
    income = ScanMonthlyIncome(lblFile->text(), *year);
  } catch (const AccessError&) {
    // No chart from an archive that could not be read whole; the year stays to try again.
    ShowWarning(this, QString::fromUtf8(kAccessFailureText));
    FocusFigure(txtAnno);
    return;
  }
  // The totals are rounded once and used for both the labels and the chart, so both show the same
  // whole-euro values.
  const std::array<Decimal, kMonths> rounded = income.rounded();
  for (int m = 0; m < kMonths; ++m) texts[m] = NumberToText(rounded[m]);
  showMonths(texts);
  // setPoints keeps the current kind, so the last chosen view stays after a new year is opened.
  ChartStats->setPoints(rounded);
  panAvvio->hide();
  panContainer->show();
  // Records that the scan left out are reported only after the chart panel is on screen.
  WarnLeftOutRecords(this, income.leftOut);
}

// Pressing the button for the kind already shown changes nothing, since setKind returns early.
void IncomeChartWindow::btnBarreClick() { ChartStats->setKind(IncomeChartView::Kind::Bars); }
void IncomeChartWindow::btnTortaClick() { ChartStats->setKind(IncomeChartView::Kind::Pie); }
void IncomeChartWindow::btnStampaClick() { ChartPrintout(this, ChartStats); }

void IncomeChartWindow::imgGuidaClick() { HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/stats.txt"), QStringLiteral("statistiche"))); }
