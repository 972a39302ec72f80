#pragma once
// Dates are dd/mm/yyyy with "/", amounts use the decimal comma and printout footers show the
// time as HH:mm:ss, whatever the locale of the machine.
#include <QDate>
#include <QString>
#include <QTime>

namespace Formats {
QString dateText(const QDate& date);
QString timeText(const QTime& time);
// Reads day, month and year separated by "/" (one or two digits for day and month, four for the
// year); an invalid date is a null QDate.
QDate parseDate(const QString& text);
}  // namespace Formats

// The text reads as a real calendar date.
bool IsValidDate(const QString& text);
