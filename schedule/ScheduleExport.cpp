/*
 * Builds four schedule export windows from one ScheduleExport class, driven by a table of
 * families. Each family pairs a window design with a Choice that decides which yearly archive is
 * read and which records pass. FormShow fixes today's date and the schedule's calendar day before
 * the base window shows, and archivePath and selected read those two values. The three date-based
 * windows add a last key column that computedCell fills; the whole-archive export leaves it out.
 */
#include "schedule/ScheduleExport.h"

#include "app/TfrmGuida.h"
#include "common/Formats.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"
#include "schedule/ScheduleArchive.h"
#include "schedule/TfrmScadenzario.h"

namespace {
// Which records a window shows, and from which archive.
enum class Choice {
  Archive,  // every record of the archive the schedule has open
  Due,      // the current year's appointments within their notice
  Day,      // the calendar day's appointments, from the archive of its year
  Month,    // the calendar month's appointments, from the archive of its year
};

constexpr ExportColumn kColumns[] = {
    {"colData", "Data scadenza", 150, "Data scadenza", 150, "{Data}"},
    {"colOraApp", "Ora appuntamento", 150, "Ora appuntamento", 150, "{Ora}"},
    {"colCliente", "Cognome e nome Cliente", 250, "Cognome e nome Cliente", 250, "{Cliente}"},
    {"colRagione", "Ragione Sociale", 250, "Ragione Sociale", 250, "{Ragione}"},
    {"colRecapito", "Recapito preferenziale", 250, "Recapito preferenziale", 250, "{Recapito}"},
    {"colImpianto", "Tipologia impianto", 250, "Tipologia impianto", 250, "{Impianto}"},
    {"colFabbricante", "Fabbricante e modello", 250, "Fabbricante e modello", 250, "{Fabbricante}"},
    {"colMatricola", "Matricola", 250, "Matricola", 250, "{Matricola}"},
    {"colIntervento", "Intervento da effettuare", 300, "Intervento da effettuare", 300, "{Intervento}"},
    {"colUbicazione", "Ubicazione impianto", 300, "Ubicazione impianto", 300, "{Indirizzo}"},
    {"colConfermato", "Appuntamento confermato", 200, "Appuntamento confermato", 200, "{Confermato}"},
    {"colGiornoRicontatta", "Ricontattare in data", 250, "Ricontattare in data", 250, "{GiornoRicontatta}"},
    {"colFascia", "Fascia oraria", 250, "Fascia oraria", 250, "{Fascia}"},
    {"colNote", "Note", 300, "Note", 300, "{Note}"},
    // Month, day, hour and minute: within a year its order is the appointments' order in time.
    {"colCodice", "Codice univoco", 150, "Codice univoco", 150, nullptr, true},
};
// The key is the last column. computedCell answers only for this index, and kArchiveColumns drops
// it, so the whole-archive window never has a key column.
constexpr int kKeyColumn = int(std::size(kColumns)) - 1;
const std::span<const ExportColumn> kArchiveColumns = std::span(kColumns).first(std::size(kColumns) - 1);

// The three date-based designs differ only in name, caption, file and sheet. They all use the full
// column list, key included.
constexpr ExportWindowDesign DateWindow(const char* name, const char* caption, const char* file, const char* sheet) {
  return {name, caption, kScheduleRecord, nullptr, file, sheet, kColumns, true, "colCodice"};
}
}  // namespace

// The fixed setup of one export window: its design, the Choice that picks the archive and filters
// its records, and the topic that cmdGuidaClick looks up in the schedule help.
struct ScheduleExportFamily {
  ExportWindowDesign design;
  Choice choice;
  const char* helpKey;
};

namespace {
// The four constructors at the end take these rows by index: 0 archive, 1 due, 2 day, 3 month.
// Reordering the rows changes which window gets which setup.
const ScheduleExportFamily kFamilies[] = {
    {{"frmExpScadenzario", " Esporta archivio scadenzario manutenzioni", kScheduleRecord, nullptr,
      "Scadenzario_Manutenzioni.xls", "Scadenzario manutenzioni", kArchiveColumns},
     Choice::Archive,
     "esportazione"},
    {DateWindow("frmExpImminenti", " Scadenze imminenti", "Scadenze_Imminenti.xls", "Scadenze imminenti"), Choice::Due,
     "scadenze"},
    {DateWindow("frmExpGiornaliere", " Scadenze del giorno", "Scadenze_Giornaliere.xls", "Scadenze del giorno"),
     Choice::Day, "scadenze"},
    {DateWindow("frmExpMensili", " Scadenze del mese", "Scadenze_Mensili.xls", "Scadenze del mese"), Choice::Month,
     "scadenze"},
};
}  // namespace

ScheduleExport::ScheduleExport(const ScheduleExportFamily& family, QWidget* owner)
    : ExportWindow(family.design, owner), family_(family) {}

// Both values are taken once per showing, so a window that stays open keeps the day it was shown
// with, even across midnight or a change of calendar day.
void ScheduleExport::FormShow() {
  today_ = Ui().today();
  // Written with "/" whatever the system's date separator: as Save writes Data.
  calendarDay_ = Formats::dateText(frmScadenzario->calendarDate());
  ExportWindow::FormShow();
}

// Archive follows whatever file the schedule window has open. Due always reads the current year's
// file, whatever year the schedule shows. Day and Month read the file of the year taken from the
// calendar day's text.
QString ScheduleExport::archivePath() const {
  switch (family_.choice) {
    case Choice::Archive: return frmScadenzario->archivePath();
    case Choice::Due: return ScheduleArchivePath(YearText(today_));
    case Choice::Day:
    case Choice::Month: break;
  }
  return ScheduleArchivePath(TrimText(MidChars(calendarDay_, 7, 4)));
}

// Day compares the stored Data text with the calendar day exactly, so both must be written the
// same way. Month maps the Mese name through MonthNumber and checks Anno, against the month and
// year parts of the calendar day. A Mese that names no month gives an empty number and never
// matches.
bool ScheduleExport::selected(const Record& record) const {
  switch (family_.choice) {
    case Choice::Archive: return true;
    case Choice::Due: return AppointmentDue(record, today_);
    case Choice::Day: return record.text(QStringLiteral("Data")) == calendarDay_;
    case Choice::Month: break;
  }
  return MonthNumber(record.text(QStringLiteral("Mese"))) == MidChars(calendarDay_, 4, 2) &&
         record.text(QStringLiteral("Anno")) == MidChars(calendarDay_, 7, 4);
}

// Any index other than the key's gives an empty cell. The key joins the month part of Data with
// Giorno, OreApp and MinutiApp, each two characters wide in the record. String order then follows
// time order within a year, provided each part is zero-padded.
QString ScheduleExport::computedCell(int column, const Record& record) const {
  if (column != kKeyColumn) return {};
  return MidChars(record.text(QStringLiteral("Data")), 4, 2) + record.text(QStringLiteral("Giorno")) +
         record.text(QStringLiteral("OreApp")) + record.text(QStringLiteral("MinutiApp"));
}

// Each family opens its own topic of the schedule help by its helpKey. The three date-based
// windows share the "scadenze" topic.
void ScheduleExport::cmdGuidaClick() {
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/schedule.txt"), QString::fromLatin1(family_.helpKey)));
}

TfrmExpScadenzario::TfrmExpScadenzario(QWidget* owner) : ScheduleExport(kFamilies[0], owner) {}
TfrmExpImminenti::TfrmExpImminenti(QWidget* owner) : ScheduleExport(kFamilies[1], owner) {}
TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* owner) : ScheduleExport(kFamilies[2], owner) {}
TfrmExpMensili::TfrmExpMensili(QWidget* owner) : ScheduleExport(kFamilies[3], owner) {}
