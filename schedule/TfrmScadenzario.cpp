/*
 * Edits one year's appointment archive behind a start panel, and signals the current year's
 * appointments that are within their notice. The constructor builds the card from kDesign and
 * fills its drop-down lists, builds the start panel with buildStartPanel, and hides the card.
 * FormShow returns to the start panel and runs noticeCheck, which reads the current year's archive
 * and sets the pictures, the OK button and the sound. Apri stores the chosen archive's path in
 * lblFile and the year in lblAnno, then shows the card. Save checks the card with cardIsComplete,
 * which also builds lblData and lblOra. The lists and exports open modally through ShowTool and
 * read the path and the calendar's day back from this window.
 */
#include "schedule/TfrmScadenzario.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <memory>

#include "app/TfrmGuida.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/CardPrintout.h"
#include "common/Controls.h"
#include "common/DataFolder.h"
#include "common/Errors.h"
#include "common/FieldEvents.h"
#include "common/FieldTable.h"
#include "common/Fonts.h"
#include "common/Formats.h"
#include "common/ImageControls.h"
#include "common/PlantTypes.h"
#include "common/RecordFile.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"
#include "schedule/ScheduleArchive.h"
#include "schedule/ScheduleExport.h"
#include "schedule/ScheduleList.h"
#include "schedule/TfrmTrovaScadenzario.h"

// Starts null; ScheduleList's archivePath and pick call through it, so it must point at the live
// window before any list is opened.
TfrmScadenzario* frmScadenzario = nullptr;

namespace {
// FormShow and FormClose put this caption back; btnApriClick adds " anno " and the year to it.
const char* const kCaption = " Velontra Pro - Scadenzario Manutenzioni";
// Added after the month and nonexistent-date warnings in cardIsComplete.
const char* const kValidDate = "Per poter salvare la scheda è necessario indicare una data valida.";

using K = CardItemKind;
// The year is a label, not a list: Apri sets it and clearCard keeps it, so day and month are the
// only date entries.
constexpr CardItem kDate[] = {
    {K::Combo, "txtGiorno", "Giorno:", 0, 0},
    {K::Combo, "txtMese", "Mese:", 0, 2},
    {K::Label, "lblAnno", "ANNO", 0, 4},
};
constexpr CardItem kTime[] = {
    {K::Combo, "txtOreApp", "Ore:", 0, 0},
    {K::Label, "lblDuePunti", ":", 0, 2},
    {K::Combo, "txtMinutiApp", "Minuti:", 0, 3},
};
// The number of days of notice; the constructor fixes this edit at 60 pixels, and the txtAvviso
// field design allows three digits.
constexpr CardItem kNotice[] = {
    {K::Label, "lblAvvisa", "Avvisa n.", 0, 0},
    {K::Edit, "txtAvviso", nullptr, 0, 1, 0},
    {K::Label, "lblPreavviso", "giorni prima della scadenza.", 0, 2},
};
constexpr CardItem kClient[] = {
    {K::Edit, "txtCliente", "Cognome e nome Cliente:", 0, 0},
    {K::Edit, "txtRagione", "Ragione Sociale:", 1, 0},
    {K::Edit, "txtRecapito", "Recapito preferenziale:", 2, 0},
};
constexpr CardItem kPlant[] = {
    {K::Combo, "txtImpianto", "Tipologia impianto:", 0, 0},
    {K::Edit, "txtFabbricante", "Fabbricante e modello:", 1, 0},
    {K::Edit, "txtMatricola", "Matricola:", 2, 0},
};
constexpr CardItem kWork[] = {
    {K::Edit, "txtIntervento", "Intervento da effettuare:", 0, 0},
    {K::Edit, "txtIndirizzo", "Indirizzo e Comune ubicazione impianto:", 1, 0},
    {K::Check, "chkConfermato", "Appuntamento confermato", 2, 1},
};
constexpr CardItem kCallBack[] = {
    {K::Check, "chkRicontatta", "Cliente da ricontattare il giorno:", 0, 0},
    {K::Edit, "txtGiornoRicontatta", nullptr, 0, 1, 1},
    {K::Label, "lblFascia", "nella fascia oraria:", 0, 2},
    {K::Edit, "txtFascia", nullptr, 0, 3, 1},
    {K::Edit, "txtNote", "Note:", 1, 0, 1},
};
constexpr CardSection kCard[] = {
    {"shpData", " Data scadenza: ", kDate, 0, 0},
    {"shpOra", " Ora appuntamento: ", kTime, 0, 1},
    {"shpAvviso", "", kNotice, 1, 0, 1, 2, nullptr, true},
    {"shpCliente", "", kClient, 2, 0},
    {"shpImpianto", "", kPlant, 2, 1},
    {"shpIntervento", "", kWork, 3, 0, 1, 2},
    {"shpRicontatta", "", kCallBack, 4, 0, 1, 2, nullptr, true},
};

using F = KeyFilter;
// The Enter ring of the card; the four lists of the date and time take only their entries.
constexpr FieldDesign kFields[] = {
    {"txtGiorno", 0, "txtMese", F::ListOnly},
    {"txtMese", 0, "txtOreApp", F::ListOnly},
    {"txtOreApp", 0, "txtMinutiApp", F::ListOnly},
    {"txtMinutiApp", 0, "txtAvviso", F::ListOnly},
    // Read as whole days by the notice check: a text brought in that is not one is refused.
    {"txtAvviso", 3, "txtCliente", F::FigureDigits, TypingRule::None, nullptr, 0, &ReadsAsDigits},
    {"txtCliente", 50, "txtRagione"},
    {"txtRagione", 120, "txtRecapito"},
    {"txtRecapito", 50, "txtImpianto"},
    {"txtImpianto", 50, "txtFabbricante"},
    {"txtFabbricante", 50, "txtMatricola"},
    {"txtMatricola", 30, "txtIntervento"},
    {"txtIntervento", 250, "txtIndirizzo"},
    {"txtIndirizzo", 250, "txtGiornoRicontatta"},
    {"txtGiornoRicontatta", 50, "txtFascia"},
    {"txtFascia", 50, "txtNote"},
    {"txtNote", 250, "txtGiorno"},
};
// Tab follows the Enter ring, with the two boxes after the plant's address.
constexpr const char* kTabOrder[] = {
    "txtGiorno",      "txtMese",      "txtOreApp",     "txtMinutiApp",  "txtAvviso",     "txtCliente",
    "txtRagione",     "txtRecapito",  "txtImpianto",   "txtFabbricante", "txtMatricola", "txtIntervento",
    "txtIndirizzo",   "chkConfermato", "chkRicontatta", "txtGiornoRicontatta", "txtFascia", "txtNote",
};
// The five combo boxes whose picked entry clearListSelections forgets; txtImpianto is one of them,
// though clearDateAndTime leaves its text alone.
constexpr const char* kLists[] = {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp", "txtImpianto"};

// Each command named here has its focus policy set to Qt::NoFocus in the constructor.
constexpr CommandDesign kCommands[] = {
    {"cmdNuovo", "Nuovo"},
    {"cmdDuplica", "Duplica"},
    {"cmdSalva", "Salva"},
    {"cmdTrova", "Trova"},
    {"cmdStampa", "Stampa"},
    {"cmdEsporta", "Esporta archivio"},
    {"cmdImporta", "Importa Cliente"},
    {"cmdRicontatta", "Da ricontattare"},
    {"cmdConfermati", "Confermati"},
    {"cmdNonConfermati", "Non confermati"},
    {"cmdGuida", "Guida"},
    {"cmdEsci", "Esci"},
};

constexpr HintDesign kHints[] = {
    {"cmdImporta", "Importa i dati del Cliente dall'archivio anagrafico."},
    {"cmdRicontatta", "Visualizza l'elenco dei Clienti da ricontattare."},
    {"cmdConfermati", "Visualizza il riepilogo degli appuntamenti confermati."},
    {"cmdNonConfermati", "Visualizza il riepilogo degli appuntamenti non confermati."},
};

// The start panel has a txtAnno of its own: the card's year is the label beside the month.
QString CardControlOf(const QString& field) {
  // Only the start panel's field "Anno" is redirected, to lblAnno; every other field gets an empty
  // name.
  return field == QLatin1String("Anno") ? QStringLiteral("lblAnno") : QString();
}

// The container size is the same as the start panel's, so the two faces fill the same area.
const ArchiveEditorDesign kDesign{
    .objectName = "frmScadenzario",
    .caption = kCaption,
    .record = kScheduleRecord,
    .fileName = nullptr,
    .card = kCard,
    .fields = kFields,
    .commands = kCommands,
    .hints = kHints,
    .required = {},
    .firstField = "txtGiorno",
    .blankTitleField = nullptr,
    .blankNoteField = nullptr,
    .commandsOnRight = true,
    .container = {995, 692},
    .appendedText = "La scheda corrente è stata salvata in archivio.",
    .controlOf = CardControlOf,
};

// Save's first checks, in order: a text (trimmed) shorter than `atLeast` stops it.
struct CardCheck {
  // The control's name, looked up with control().
  const char* control;
  // The minimum length of the trimmed text; 1 means "present", 2 means "two digits".
  int atLeast;
  const char* message;
};
// Order matters: a presence check comes before the two-digit check on the same control, so an
// empty day gets the "indicate the day" message, while a day of "5" passes the first check and
// stops at the second. Hour and minutes are both checked for presence before either is checked for
// two digits.
constexpr CardCheck kChecks[] = {
    {"txtGiorno", 1, "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza."},
    {"txtGiorno", 2, "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza usando due cifre."},
    {"txtMese", 1, "Attenzione: per salvare la scheda è necessario indicare il mese della scadenza."},
    {"txtOreApp", 1, "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento."},
    {"txtMinutiApp", 1,
     "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento."},
    {"txtOreApp", 2,
     "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento usando due cifre."},
    {"txtMinutiApp", 2,
     "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento usando due cifre."},
    {"txtAvviso", 1, "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso."},
    {"txtCliente", 1, "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."},
};

// Zero-padded to width 2, so TwoDigits(0, 23) gives "00" through "23"; when from > to the list is
// empty.
QStringList TwoDigits(int from, int to) {
  QStringList out;
  for (int i = from; i <= to; ++i) out << QStringLiteral("%1").arg(i, 2, 10, QChar(u'0'));
  return out;
}

// The two notice pictures: appointments within their notice, or none.
QPixmap NoticePicture(const QSize& size, const QString& text, const QColor& colour, const QString& icon) {
  // Transparent background, so only the rounded rectangle shows.
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour.darker(130), 2));
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 14, 14);
  // For the 95-pixel height used here, side is 71: the icon sits at x 18, and the text starts at
  // 71 + 36 = 107 with a width of 634 - 71 - 48 = 515.
  const int side = size.height() - 24;
  p.drawPixmap(QRect(18, 12, side, side), Picture(icon).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  p.setPen(Qt::white);
  p.setFont(Fonts::verdana(19, true));
  p.drawText(QRect(side + 36, 0, size.width() - side - 48, size.height()), Qt::AlignVCenter | Qt::TextWordWrap, text);
  return picture;
}

// The image buttons under the calendar.
QPixmap CalendarButton(const QSize& size, const QString& text) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x41, 0x69, 0xE1), 1.5));
  p.setBrush(QColor(0xE8, 0xEE, 0xFF));
  p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 8, 8);
  // At a height of 44, side is 34, and the label gets the 165 - 34 - 14 = 117 pixels to the right
  // of the icon.
  const int side = size.height() - 10;
  p.drawPixmap(QRect(6, 5, side, side),
               Picture(QStringLiteral("scadenzario")).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  p.setPen(QColor(0x1F, 0x3A, 0x7A));
  p.setFont(Fonts::verdana(13, true));
  p.drawText(QRect(side + 10, 0, size.width() - side - 14, size.height()), Qt::AlignCenter, text);
  return picture;
}

// Each click makes a new window, and it is destroyed as soon as showModal returns, so nothing may
// keep a pointer to it.
template <class Window>
void ShowTool(QWidget* owner) {
  auto window = std::make_unique<Window>(owner);
  window->showModal();
}
}  // namespace

const std::vector<CardRow>& ScheduleCardRows() {
  // Built once on first call; the order of the entries is the order of the printed rows, and the
  // year comes from lblAnno rather than a list.
  static const std::vector<CardRow> rows{
      {"Data scadenza:", CardValue::Joined, {Ctl("txtGiorno"), Lit(" "), Ctl("txtMese"), Lit(" "), Ctl("lblAnno")}},
      {"Ora appuntamento:", CardValue::Joined, {Ctl("txtOreApp"), Lit(":"), Ctl("txtMinutiApp")}},
      {"Cognome e nome Cliente:", CardValue::Joined, {Ctl("txtCliente")}},
      {"Ragione Sociale:", CardValue::Joined, {Ctl("txtRagione")}},
      {"Recapito preferenziale:", CardValue::Joined, {Ctl("txtRecapito")}},
      {"Tipologia impianto:", CardValue::Joined, {Ctl("txtImpianto")}},
      {"Fabbricante e modello:", CardValue::Joined, {Ctl("txtFabbricante")}},
      {"Matricola:", CardValue::Joined, {Ctl("txtMatricola")}},
      {"Intervento da effettuare:", CardValue::Joined, {Ctl("txtIntervento")}},
      {"Ubicazione impianto:", CardValue::Joined, {Ctl("txtIndirizzo")}},
      {"Appuntamento confermato:", CardValue::YesNo, {Ctl("chkConfermato")}},
      {"Ricontattare in data:", CardValue::Joined, {Ctl("txtGiornoRicontatta")}},
      {"Fascia oraria:", CardValue::Joined, {Ctl("txtFascia")}},
      {"Note:", CardValue::Joined, {Ctl("txtNote")}},
  };
  return rows;
}

// Every control() lookup below relies on ArchiveEditor having already built the card from kDesign.
TfrmScadenzario::TfrmScadenzario() : ArchiveEditor(kDesign) {
  paintGreyCard();
  panContainer = control(QStringLiteral("panContainer"));
  lblAnno = control<QLabel>(QStringLiteral("lblAnno"));
  lblAnno->setFont(Fonts::tahoma(18, true));
  // Hidden holders of the date and time that cardIsComplete composes for saving.
  lblData = MakeHiddenLabel(panContainer, QStringLiteral("lblData"));
  lblOra = MakeHiddenLabel(panContainer, QStringLiteral("lblOra"));
  control(QStringLiteral("txtAvviso"))->setFixedWidth(60);
  // The sections keep their own heights; the room left stays under the last one.
  if (auto* sections = qobject_cast<QGridLayout*>(control(QStringLiteral("panCard"))->layout()))
    sections->setRowStretch(sections->rowCount(), 1);

  // Index -1 leaves the list with nothing picked after filling.
  const auto fill = [this](const char* name, const QStringList& items) {
    auto* list = control<QComboBox>(QString::fromLatin1(name));
    list->addItems(items);
    list->setCurrentIndex(-1);
  };
  QStringList months;
  for (const char* m : MonthNames()) months << QString::fromLatin1(m);
  QStringList plants;
  for (const char* t : PlantTypes()) plants << QString::fromUtf8(t);
  fill("txtGiorno", TwoDigits(1, 31));
  fill("txtMese", months);
  fill("txtOreApp", TwoDigits(0, 23));
  fill("txtMinutiApp", TwoDigits(0, 59));
  fill("txtImpianto", plants);
  // Leaves the day and month empty and the time at "00":"00", so a blank card starts at midnight.
  clearDateAndTime();
  // Chains each pair of neighbours in kTabOrder, so Tab follows the array from the day to the
  // notes.
  for (size_t i = 1; i < std::size(kTabOrder); ++i)
    setTabOrder(control(QString::fromLatin1(kTabOrder[i - 1])), control(QString::fromLatin1(kTabOrder[i])));

  // The commands are pictures in the original design: a click leaves the focus, and with it the
  // leaving rules of the field, where it was, so Save checks the texts as they stand.
  for (const CommandDesign& c : kCommands) control(QString::fromLatin1(c.name))->setFocusPolicy(Qt::NoFocus);
  // The record arrows lose focus too, for the same reason as the commands.
  for (const char* arrow : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"})
    control(QString::fromLatin1(arrow))->setFocusPolicy(Qt::NoFocus);

  // The card stays hidden until Apri opens a year.
  buildStartPanel();
  panContainer->hide();

  onClick("cmdStampa", [this] { cmdStampaClick(); });
  onClick("cmdTrova", [this] { cmdTrovaClick(); });
  onClick("cmdEsporta", [this] { cmdEsportaClick(); });
  onClick("cmdImporta", [this] { cmdImportaClick(); });
  onClick("cmdRicontatta", [this] { cmdRicontattaClick(); });
  onClick("cmdConfermati", [this] { cmdConfermatiClick(); });
  onClick("cmdNonConfermati", [this] { cmdNonConfermatiClick(); });
  // The card's Guida command and the start panel's imgGuida share one handler.
  onClick("cmdGuida", [this] { imgGuidaClick(); });
}

void TfrmScadenzario::buildStartPanel() {
  // Same size as the card's container, so switching faces does not change the window.
  panAvvio = MakeCentredPanel(this, QStringLiteral("panAvvio"), {995, 692});
  const QColor navy(0x1F, 0x3A, 0x7A);
  MakePicture(panAvvio, QStringLiteral("imgLogo"), {20, 14, 700, 60},
              TextPicture({700, 60}, QStringLiteral("Scadenzario Manutenzioni"), Fonts::verdana(28, true), navy));
  auto* guida = MakeImage(panAvvio, QStringLiteral("imgGuida"), {880, 20, 44, 44}, Picture(QStringLiteral("guida")));
  auto* esci = MakeImage(panAvvio, QStringLiteral("imgEsci"), {935, 20, 44, 44}, Picture(QStringLiteral("esci")));

  MakeLabel(panAvvio, "lblInfo05", QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."),
            {40, 110, 540, 24}, Fonts::verdana(13, true), navy);
  MakeLabel(panAvvio, "lblApri", QStringLiteral("Indicare l'anno solare e premere Apri."), {40, 136, 540, 22},
            Fonts::tahoma(13));
  txtAnno = MakeEdit(panAvvio, QStringLiteral("txtAnno"), {40, 168, 150, 52}, Fonts::verdana(28, true));
  btnApri = MakeButton(panAvvio, QStringLiteral("btnApri"), QStringLiteral("Apri"), {210, 176, 120, 38});
  // Digits only, the year selected by the click that enters it, cut to four characters; Enter
  // moves to Apri without pressing it.
  AttachFieldBehaviour(txtAnno, QStringLiteral("effAnno"), 4, btnApri, KeyFilter::FigureDigits, TypingRule::None);
  // The year field, then Apri, forms the start panel's own tab pair.
  setTabOrder(txtAnno, btnApri);

  MakeLabel(panAvvio, "lblInfo06", QStringLiteral("Visualizza le scadenze imminenti."), {40, 272, 540, 24},
            Fonts::verdana(13, true), navy);
  MakeLabel(panAvvio, "lblOK", QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."), {40, 298, 540, 22},
            Fonts::tahoma(13));
  btnOK = MakeButton(panAvvio, QStringLiteral("btnOK"), QStringLiteral("OK"), {40, 330, 120, 38});
  btnOK->setEnabled(false);  // until a notice check finds an appointment within its notice

  calAppuntamenti = new QCalendarWidget(panAvvio);
  calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
  calAppuntamenti->setGeometry(620, 110, 340, 250);
  calAppuntamenti->setGridVisible(true);
  calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  // Today's date is the starting choice for the day and month lists.
  calAppuntamenti->setSelectedDate(Ui().today());
  const char* const info[] = {"Selezionare una data dal calendario", "e fare clic sui pulsanti in calce per",
                              "visualizzare le scadenze relative a", "un giorno o a un mese dell'anno."};
  // Four lines stacked 22 pixels apart, named lblInfo01 to lblInfo04.
  for (int i = 0; i < 4; ++i)
    MakeLabel(panAvvio, QStringLiteral("lblInfo0%1").arg(i + 1), QString::fromLatin1(info[i]),
              {620, 368 + 22 * i, 340, 22}, Fonts::tahoma(13));
  auto* giorno = MakeImage(panAvvio, QStringLiteral("btnGiorno"), {620, 462, 165, 44},
                           CalendarButton({165, 44}, QStringLiteral("Giorno")));
  auto* mese = MakeImage(panAvvio, QStringLiteral("btnMese"), {795, 462, 165, 44},
                         CalendarButton({165, 44}, QStringLiteral("Mese")));

  // imgPresenti and imgAssenti share one rectangle; noticeCheck shows at most one of them.
  imgPresenti = MakePicture(panAvvio, QStringLiteral("imgPresenti"), {180, 560, 634, 95},
                            NoticePicture({634, 95}, QStringLiteral("Sono presenti scadenze imminenti: premere OK."),
                                          QColor(0xC6, 0x28, 0x28), QStringLiteral("warning")));
  imgAssenti = MakePicture(panAvvio, QStringLiteral("imgAssenti"), {180, 560, 634, 95},
                           NoticePicture({634, 95}, QStringLiteral("Nessuna scadenza imminente."),
                                         QColor(0x2E, 0x7D, 0x32), QStringLiteral("scadenzario")));
  // Until the first notice check, only the "none" picture shows.
  imgPresenti->hide();
  // Holds the path of the archive opened with Apri; empty until then, so archivePath returns an
  // empty string.
  lblFile = MakeHiddenLabel(panAvvio, QStringLiteral("lblFile"));

  connect(btnApri, &QPushButton::clicked, this, [this] { btnApriClick(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(giorno, &ClickLabel::clicked, this, [this] { btnGiornoClick(); });
  connect(mese, &ClickLabel::clicked, this, [this] { btnMeseClick(); });
  connect(guida, &ClickLabel::clicked, this, [this] { imgGuidaClick(); });
  connect(esci, &ClickLabel::clicked, this, [this] { imgEsciClick(); });
}

// The whole-archive export, the lists and the search depend on this being set by Apri first.
QString TfrmScadenzario::archivePath() const { return TrimText(lblFile->text()); }

QDate TfrmScadenzario::calendarDate() const { return calAppuntamenti->selectedDate(); }

// Every showing returns to the start panel and repeats the notice check, so the sound can start
// again on each showing.
void TfrmScadenzario::FormShow() {
  setCaption(QString::fromLatin1(kCaption));
  panAvvio->show();
  panContainer->hide();
  // The year field starts at the current year, ready for Apri.
  txtAnno->setText(YearText(Ui().today()));
  FocusFigure(txtAnno);
  noticeCheck();
}

void TfrmScadenzario::noticeCheck() {
  // Always the current year's archive, whatever year the card has open.
  const QDate today = Ui().today();
  bool due = false;
  try {
    // The record size comes from the layout, so the file is read in fixed-size records of that
    // layout.
    RecordFile file(ScheduleArchivePath(YearText(today)), layout().size());
    const int n = file.count();
    for (int i = 0; i < n; ++i)
      if (AppointmentDue(Record(layout(), file.read()), today)) due = true;
    file.close();
  } catch (const AccessError&) {
    // An archive that cannot be read tells nothing: neither picture, no list to open.
    imgPresenti->hide();
    imgAssenti->hide();
    btnOK->setEnabled(false);
    ShowWarning(this, QString::fromUtf8(kAccessFailureText));
    return;
  }
  // Exactly one picture shows, and OK opens the list only when there is something to list.
  imgPresenti->setVisible(due);
  imgAssenti->setVisible(!due);
  btnOK->setEnabled(due);
  if (due) playNotice();
}

// The sound is played only if Avviso.mp3 exists in the data folder and can be read.
void TfrmScadenzario::playNotice() {
  const QString path = DataFolder::file(QStringLiteral("Avviso.mp3"));
  const QFileInfo sound(path);
  if (!sound.isFile() || !sound.isReadable()) return;  // no sound, and no word about it
  Ui().playSound(path);
  // Set only after the sound has started, so FormClose stops only a sound this window started.
  soundStarted_ = true;
}

// Resets to the start panel and stops the sound before the base class closes the window.
void TfrmScadenzario::FormClose() {
  setCaption(QString::fromLatin1(kCaption));
  panAvvio->show();
  panContainer->hide();
  if (soundStarted_) Ui().stopSound();
  soundStarted_ = false;
  ArchiveEditor::FormClose();
}

// typedYear gives no value when the year field does not hold a usable year, and then nothing
// changes.
void TfrmScadenzario::btnApriClick() {
  const std::optional<QString> typed = typedYear(txtAnno);
  if (!typed) return;
  const QString year = *typed;
  // From here on, archivePath returns this year's archive path.
  lblFile->setText(ScheduleArchivePath(year));
  lblAnno->setText(year);
  setCaption(QString::fromLatin1(kCaption) + QStringLiteral(" anno ") + year);
  panAvvio->hide();
  panContainer->show();
  // The card opens blank, with the date and time cleared as clearCard does.
  cmdNuovoClick();
}

// setCurrentIndex(-1) can also clear the edit text, so each text is saved first and put back; a
// month typed as "Aprile" stays "Aprile", just no longer marked as picked.
void TfrmScadenzario::clearListSelections() {
  for (const char* name : kLists) {
    auto* list = control<QComboBox>(QString::fromLatin1(name));
    const QString text = list->currentText();
    list->setCurrentIndex(-1);
    list->setEditText(text);
  }
}

void TfrmScadenzario::clearDateAndTime() {
  clearListSelections();
  SetFieldText(control("txtGiorno"), QString());
  SetFieldText(control("txtMese"), QString());
  SetFieldText(control("txtOreApp"), QStringLiteral("00"));
  SetFieldText(control("txtMinutiApp"), QStringLiteral("00"));
}

// The base clearCard empties every control, including these labels, so the year and the two
// composed labels are saved first and restored after.
void TfrmScadenzario::clearCard() {
  // The year stays the archive's; the date and time labels are composed afresh by Save.
  const QString year = lblAnno->text();
  const QString date = lblData->text();
  const QString time = lblOra->text();
  clearListSelections();
  ArchiveEditor::clearCard();
  lblAnno->setText(year);
  lblData->setText(date);
  lblOra->setText(time);
  // Last step, so the time is "00" even if the base clear left it empty.
  clearDateAndTime();
}

// A duplicate keeps the client, plant and work and only needs a new date and time.
void TfrmScadenzario::clearForDuplicate() { clearDateAndTime(); }

// Runs the kChecks in order, then builds the time and the date and validates the date; it returns
// at the first failure after a warning and after focusing the control at fault.
bool TfrmScadenzario::cardIsComplete() {
  // The texts are compared as typed, not by which list entry is picked.
  clearListSelections();
  const auto trimmed = [this](const char* name) { return TrimText(FieldText(control(QString::fromLatin1(name)))); };
  for (const CardCheck& c : kChecks) {
    if (trimmed(c.control).size() < c.atLeast) {
      ShowWarning(this, QString::fromUtf8(c.message));
      control(QString::fromLatin1(c.control))->setFocus();
      return false;
    }
  }
  // Hours "09" and minutes "30" give "09:30"; this runs only after both have passed the two-digit
  // checks.
  lblOra->setText(trimmed("txtOreApp") + u':' + trimmed("txtMinutiApp"));
  // An empty result means the month text matches none of the names in the list.
  const QString month = MonthNumber(FieldText(control("txtMese")));
  if (month.isEmpty()) {
    ShowWarning(this, QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r") +
                          QString::fromUtf8(kValidDate));
    control("txtMese")->setFocus();
    return false;
  }
  // Composed as day/month/year from the trimmed texts and the archive's year; a day of 31 in a
  // 30-day month fails IsValidDate, and the warning quotes the composed date.
  lblData->setText(trimmed("txtGiorno") + u'/' + month + u'/' + TrimText(lblAnno->text()));
  if (!IsValidDate(lblData->text())) {
    ShowPlain(this, QStringLiteral("Attenzione: la data ") + TrimText(lblData->text()) +
                        QStringLiteral(" non esiste.\n\r\n\r") + QString::fromUtf8(kValidDate));
    control("txtGiorno")->setFocus();
    return false;
  }
  return true;
}

// Opens the client search with the "scadenzario" tag, to bring a client's data into this card.
void TfrmScadenzario::cmdImportaClick() { TfrmTrovaClienti::open(this, QStringLiteral("scadenzario")); }

void TfrmScadenzario::cmdStampaClick() {
  // Prints the rows of ScheduleCardRows under the title "SCHEDA SCADENZA".
  CardPrintout(this, QStringLiteral("SCHEDA SCADENZA"), ScheduleCardRows());
}

void TfrmScadenzario::cmdTrovaClick() { TfrmTrovaScadenzario::open(this); }
// Whole-archive export of the year opened with Apri.
void TfrmScadenzario::cmdEsportaClick() { ShowTool<TfrmExpScadenzario>(this); }
// OK lists the appointments within their notice; it is enabled only when noticeCheck has found
// one.
void TfrmScadenzario::btnOKClick() { ShowTool<TfrmExpImminenti>(this); }
// The calendar's two buttons list the chosen day or its month, using calendarDate.
void TfrmScadenzario::btnGiornoClick() { ShowTool<TfrmExpGiornaliere>(this); }
void TfrmScadenzario::btnMeseClick() { ShowTool<TfrmExpMensili>(this); }
// The three lists filter the open archive by the Confermato or Ricontatta flag.
void TfrmScadenzario::cmdConfermatiClick() { ShowTool<TfrmConfermati>(this); }
void TfrmScadenzario::cmdNonConfermatiClick() { ShowTool<TfrmNonConfermati>(this); }
void TfrmScadenzario::cmdRicontattaClick() { ShowTool<TfrmRichiama>(this); }

void TfrmScadenzario::imgGuidaClick() {
  // Help text for this window, loaded from the resources.
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/schedule.txt"), QStringLiteral("scadenzario")));
}
