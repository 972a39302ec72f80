#pragma once
// The yearly appointment archive: its record, where a year's archive lies, the months of the
// card, the line that lists an appointment, and when an appointment falls within its notice.
#include <QDate>
#include <QString>
#include <span>

#include "common/RecordLayout.h"
#include "common/RecordTemplate.h"

inline constexpr RecordField kScheduleRecord[] = {
    TextField("Giorno", 2),
    TextField("Mese", 10),
    TextField("Anno", 4),
    TextField("Data", 10),
    TextField("OreApp", 2),
    TextField("MinutiApp", 2),
    TextField("Ora", 5),
    TextField("Avviso", 3),
    TextField("Cliente", 50),
    TextField("Ragione", 120),
    TextField("Recapito", 50),
    TextField("Impianto", 50),
    TextField("Fabbricante", 50),
    TextField("Matricola", 30),
    TextField("Intervento", 250),
    TextField("Indirizzo", 250),
    TextField("GiornoRicontatta", 50),
    TextField("Fascia", 50),
    TextField("Note", 250),
    FlagField("Confermato"),
    FlagField("Ricontatta"),
};
static_assert(LayoutSize(kScheduleRecord) == 1263);

// An appointment in a list: client, contact, date and time in columns, then the work to do.
inline constexpr LinePiece kAppointmentLine[] = {
    {"{Cliente}", 35}, {"  "}, {"{Recapito}", 18}, {" Data: "}, {"{Data}", 10}, {" Ora: "}, {"{Ora}", 5}, {"  "},
    {"{Intervento}"},
};

// The archive of a year: the data folder, the year as typed, ".sca".
QString ScheduleArchivePath(const QString& year);
// A date's year as four digits.
QString YearText(const QDate& date);

// The month names as the card lists them, "Gennaio" to "Dicembre".
std::span<const char* const> MonthNames();
// The number of a month name, "01" to "12", with A to Z folded and blanks trimmed; empty for
// any other text.
QString MonthNumber(const QString& name);

// Whether `today` lies within the appointment's notice: from its Data less Avviso days up to its
// Data, both days included. A Data that is not a date or an Avviso that is not a whole number
// makes an appointment that is never due.
bool AppointmentDue(const Record& appointment, const QDate& today);
