#include "common/ConfiguredControls.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "common/Application.h"
#include "common/Errors.h"
#include "common/FieldTable.h"
#include "common/Forms.h"
#include "common/IniFile.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

namespace {
// The window's record of a show whose read of the section failed: the texts its controls held
// right after that show. It is the window's, not the table's: several windows share one table.
QByteArray UnreadMark(const char* section) { return QByteArrayLiteral("unreadConfiguration:") + section; }
}  // namespace

QStringList ConfiguredControls::texts(QWidget* window) const {
  QStringList texts;
  for (const ConfiguredKey& k : keys_) texts << FieldText(Control(window, QString::fromLatin1(k.control)));
  return texts;
}

void ConfiguredControls::fill(QWidget* window) const {
  const QString section = QString::fromUtf8(section_);
  QStringList values;
  try {
    const IniFile ini = ConfigurationFile();
    for (const ConfiguredKey& k : keys_) values << ini.readString(section, QString::fromUtf8(k.key));
  } catch (const AccessError&) {
    window->setProperty(UnreadMark(section_), texts(window));
    ShowError(window, QString::fromUtf8(kUnexpectedErrorText));
    return;
  }
  window->setProperty(UnreadMark(section_), QVariant());
  for (qsizetype i = 0; i < values.size(); ++i)
    SetFieldText(Control(window, QString::fromLatin1(keys_[std::size_t(i)].control)), values[i]);
}

void ConfiguredControls::store(QWidget* window) const {
  // The controls still hold what they held before a failed read: written back, they would
  // replace the block the user was never shown.
  const QVariant unread = window->property(UnreadMark(section_));
  if (unread.isValid() && unread.toStringList() == texts(window)) return;
  QList<QPair<QString, QString>> values;
  for (const ConfiguredKey& k : keys_)
    values.append({QString::fromUtf8(k.key), TrimText(FieldText(Control(window, QString::fromLatin1(k.control))))});
  try {
    ConfigurationFile().writeStrings(QString::fromUtf8(section_), values);
  } catch (const AccessError&) {
    ShowError(window, QString::fromUtf8(kUnexpectedErrorText));
  }
}

QStringList ConfiguredControls::fieldNames() const {
  QStringList names;
  for (const ConfiguredKey& k : keys_) names << QString::fromLatin1(k.control).mid(3);
  return names;
}
