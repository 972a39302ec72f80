#include "common/Formats.h"

#include <QRegularExpression>

#include "common/TextRoutines.h"

namespace Formats {
QString dateText(const QDate& d) {
  return QStringLiteral("%1/%2/%3")
      .arg(d.day(), 2, 10, QChar(u'0'))
      .arg(d.month(), 2, 10, QChar(u'0'))
      .arg(d.year(), 4, 10, QChar(u'0'));
}

QString timeText(const QTime& t) {
  return QStringLiteral("%1:%2:%3")
      .arg(t.hour(), 2, 10, QChar(u'0'))
      .arg(t.minute(), 2, 10, QChar(u'0'))
      .arg(t.second(), 2, 10, QChar(u'0'));
}

QDate parseDate(const QString& text) {
  static const QRegularExpression re(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
  const auto m = re.match(TrimText(text));
  if (!m.hasMatch()) return {};
  return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}
}  // namespace Formats

bool IsValidDate(const QString& text) { return Formats::parseDate(text).isValid(); }
