/*
 * Builds the work-sheet menu from the kBlocks table, one framed block per report, each with a year
 * field and an "Apri archivio" button. FormShow fills every year with the current year. A click
 * validates that year, gives the block's editor window its archive path in lblFile and its
 * caption, then hands the block's marker to ChoiceMenu::choose. The markers from reportChoices,
 * the widget names from the constructor and the lookups in FormShow and btnAllegatoClick all
 * derive from the same block code, so they must stay in step.
 */
#include "app/TfrmLavoro.h"

#include <QLabel>
#include <QLineEdit>

#include "app/TfrmGuida.h"
#include "common/Controls.h"
#include "common/DataFolder.h"
#include "common/FieldEvents.h"
#include "common/FieldTable.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/TMisc.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"
#include "reports/ii/TfrmAllegatoII.h"
#include "reports/iii/TfrmAllegatoIII.h"
#include "reports/iv/TfrmAllegatoIV.h"
#include "reports/v/TfrmAllegatoV.h"

TfrmLavoro* frmLavoro = nullptr;

namespace {
// One row per report. The block code is the suffix of every widget name and of the ChoiceMenu
// marker. editor reads the report's global window each time it is called, so the pointer is taken
// at click time, not when the table is built.
struct ReportBlock {
  const char* block;  // titAllegatoII, intAllegatoII, txtAllegatoII, btnAllegatoII, marker "AllegatoII"
  const char* title;
  const char* description;
  const char* extension;
  const char* caption;  // followed by the year
  QWidget* (*editor)();
};

const ReportBlock kBlocks[] = {
    {"II", "ALLEGATO II", "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 1 (gruppi termici):", ".al2",
     " Velontra Pro - Emissione Allegato II - Anno ", []() -> QWidget* { return frmAllegatoII; }},
    {"III", "ALLEGATO III", "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 2 (gruppi frigo):", ".al3",
     " Velontra Pro - Emissione Allegato III - Anno ", []() -> QWidget* { return frmAllegatoIII; }},
    {"IV", "ALLEGATO IV", "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 3 (scambiatori):", ".al4",
     " Velontra Pro - Emissione Allegato IV - Anno ", []() -> QWidget* { return frmAllegatoIV; }},
    {"V", "ALLEGATO V", "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 4 (cogeneratori):", ".al5",
     " Velontra Pro - Emissione Allegato V - Anno ", []() -> QWidget* { return frmAllegatoV; }},
};

// Linear search by block code; an unknown code is a programming error and throws std::logic_error.
const ReportBlock& blockOf(const QString& block) {
  for (const ReportBlock& b : kBlocks)
    if (block == QLatin1String(b.block)) return b;
  throw std::logic_error("no report block " + block.toStdString());
}

// Each marker is "Allegato" plus the code, e.g. "AllegatoIII", paired with its editor getter;
// btnAllegatoClick passes the same string to choose.
std::vector<ChoiceMenu::Choice> reportChoices() {
  std::vector<ChoiceMenu::Choice> choices;
  for (const ReportBlock& b : kBlocks)
    choices.push_back({QStringLiteral("Allegato") + QLatin1String(b.block), b.editor});
  return choices;
}

// Wraps the data-folder path and the file name in double quotes as one string.
QString pdfCommand(const char* file) { return u'"' + DataFolder::path() + QLatin1String(file) + u'"'; }

// A year is four decimal digits, however the text got into the field.
bool isYear(const QString& text) { return text.size() == 4 && IsAllDigits(text); }
}  // namespace

TfrmLavoro::TfrmLavoro() : ChoiceMenu(QStringLiteral("frmLavoro"), reportChoices()) {
  setCaption(QStringLiteral(" Velontra Pro - Schede di Lavoro"));
  SetGradientBackground(this, QColor(0xD7, 0xD1, 0xFD), Qt::white);
  QWidget* panel = MakeCentredPanel(this, QStringLiteral("panContainer"), {995, 692});

  QLabel* info = MakeLabel(panel, "lblInformazioni",
                           QStringLiteral("Per redigere un Allegato, indicare l'anno solare di interesse e fare clic "
                                          "sul pulsante Apri archivio."),
                           {20, 18, 880, 36}, Fonts::verdana(15, true), QColor(0x1F, 0x3A, 0x7A));
  info->setAlignment(Qt::AlignCenter);
  addMenuImages(panel, {935, 14, 44, 44}, {943, 644, 36, 36}, [this] { imgGuidaClick(); });

  // previous holds the last block's button, so Tab runs year, button, next year and so on through
  // all four blocks.
  QWidget* previous = nullptr;
  // Blocks start at y 66 and step 134 (124 high plus a 10 gap): 66, 200, 334 and 468, the last
  // ending at 592, above the PDF links at 620.
  int y = 66;
  for (const ReportBlock& b : kBlocks) {
    const QString block = QString::fromLatin1(b.block);
    auto* frame = new QWidget(panel);
    frame->setObjectName(QStringLiteral("shpAllegato") + block);
    frame->setGeometry(40, y, 915, 124);
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setStyleSheet(
        QStringLiteral("#shpAllegato%1 { background: white; border: 1px solid #B8B0E8; border-radius: 10px; }")
            .arg(block));
    MakePicture(frame, "imgAllegato" + block, {18, 14, 96, 96}, Picture(QStringLiteral("lavoro")));
    MakeLabel(frame, "titAllegato" + block, QString::fromLatin1(b.title), {134, 10, 400, 30}, Fonts::arial(20, true),
              Colors::crimson());
    MakeLabel(frame, "intAllegato" + block, QString::fromLatin1(b.description), {134, 42, 770, 24},
              Fonts::verdana(13, true));
    MakeLabel(frame, "lblAnnoAllegato" + block, QStringLiteral("Anno:"), {134, 80, 60, 28}, Fonts::verdana(14));
    QLineEdit* year = MakeEdit(frame, "txtAllegato" + block, {196, 80, 93, 28}, Fonts::verdana(14, true));
    CommandButton* open = MakeButton(frame, "btnAllegato" + block, QStringLiteral("Apri archivio"), {310, 78, 160, 32});
    open->setFont(Fonts::verdana(13, true));
    // The year fields: gold glow, Enter to the block's button (which it does not press), digits,
    // Backspace, Delete and the side arrows only, cut to four characters; the year is selected by
    // the click that enters the field.
    AttachFieldBehaviour(year, QStringLiteral("effAllegato") + block, 4, open, KeyFilter::FigureDigits,
                         TypingRule::None);
    connect(open, &QPushButton::clicked, this, [this, block] { btnAllegatoClick(block); });
    if (previous) setTabOrder(previous, year);
    setTabOrder(year, open);
    previous = open;
    y += 134;
  }

  ClickLabel* btnLibretto = MakeImage(panel, "btnLibretto", {60, 620, 36, 36}, Picture(QStringLiteral("pdf")));
  lnkLibretto = MakeLink(panel, "lnkLibretto", QStringLiteral("ALLEGATO I - Libretto impianto"), {102, 626, 300, 24},
                         Fonts::tahoma(14));
  ClickLabel* btnNote = MakeImage(panel, "btnNote", {440, 620, 36, 36}, Picture(QStringLiteral("pdf")));
  lnkNote = MakeLink(panel, "lnkNote", QStringLiteral("Note per compilazione Allegati II, III, IV e V"),
                     {482, 626, 400, 24}, Fonts::tahoma(14));
  AttachLink(lnkLibretto, {btnLibretto}, [this] { lnkLibrettoClick(); });
  AttachLink(lnkNote, {btnNote}, [this] { lnkNoteClick(); });
}

void TfrmLavoro::FormShow() {
  // Each show resets every year field to the current year, discarding what was typed before.
  const QString year = Ui().today().toString(QStringLiteral("yyyy"));
  for (const ReportBlock& b : kBlocks)
    control<QLineEdit>(QStringLiteral("txtAllegato") + QLatin1String(b.block))->setText(year);
  FocusFigure(control<QLineEdit>(QStringLiteral("txtAllegatoII")));
}

void TfrmLavoro::btnAllegatoClick(const QString& block) {
  const ReportBlock& b = blockOf(block);
  QLineEdit* field = control<QLineEdit>(QStringLiteral("txtAllegato") + block);
  // The check runs on the raw text, so " 2024" with a blank fails; for text that passes, the trim
  // on the next step changes nothing.
  if (!isYear(field->text())) {
    ShowWarning(this, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    FocusFigure(field);
    return;
  }
  const QString year = TrimText(field->text());
  // The editor is fetched through the table's getter here, so it must exist by the time of the
  // click. Example: for block III and year 2024, lblFile receives the data folder followed by
  // "2024.al3".
  QWidget* editor = b.editor();
  Control<QLabel>(editor, QStringLiteral("lblFile"))->setText(DataFolder::path() + year + QLatin1String(b.extension));
  editor->setWindowTitle(QString::fromLatin1(b.caption) + year);
  // choose comes last, so the editor already holds its file and caption by then.
  choose(QStringLiteral("Allegato") + block);
}

void TfrmLavoro::lnkLibrettoClick() { TMisc::Open(pdfCommand("Libretto_impianto.pdf")); }

void TfrmLavoro::lnkNoteClick() { TMisc::Open(pdfCommand("Note_per_compilazione.pdf")); }

void TfrmLavoro::imgGuidaClick() {
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/app.txt"), QStringLiteral("lavoro")));
}
