/*
 * Provides the helpers behind the appointment archive: the path of a year's file in the data
 * folder, a zero-padded year text, the month names with their numbers, and the notice test that
 * the due-appointments export uses.
 */
#include "schedule/ScheduleArchive.h"

#include "common/DataFolder.h"
#include "common/Formats.h"
#include "common/TextRoutines.h"

namespace {
constexpr const char* kMonths[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                   "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
}  // namespace

QString ScheduleArchivePath(const QString& year) { return DataFolder::file(year + QStringLiteral(".sca")); }

QString YearText(const QDate& date) { return QStringLiteral("%1").arg(date.year(), 4, 10, QChar(u'0')); }

std::span<const char* const> MonthNames() { return kMonths; }

// Each stored name is folded the same way as the input. For example, "  marzo " trims and folds to
// "marzo", matches index 2, and gives "03".
QString MonthNumber(const QString& name) {
  const QString folded = LowerAZ(TrimText(name));
  for (int m = 0; m < 12; ++m)
    if (folded == LowerAZ(QString::fromLatin1(kMonths[m]))) return QStringLiteral("%1").arg(m + 1, 2, 10, QChar(u'0'));
  return {};
}

// A past Data makes ahead negative, so the appointment is not due. With Avviso 3, a Data two days
// ahead gives 2 and is due, while five days ahead gives 5 and is not. A negative Avviso leaves no
// day due.
bool AppointmentDue(const Record& appointment, const QDate& today) {
  const QDate date = Formats::parseDate(appointment.text(QStringLiteral("Data")));
  bool whole = false;
  const int notice = appointment.text(QStringLiteral("Avviso")).toInt(&whole, 10);
  if (!date.isValid() || !whole) return false;
  const qint64 ahead = today.daysTo(date);
  return ahead >= 0 && ahead <= notice;
}
