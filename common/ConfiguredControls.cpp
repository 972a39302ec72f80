#include "common/ConfiguredControls.h"

#include <QStringList>
#include <QWidget>

#include "common/Application.h"
#include "common/Errors.h"
#include "common/FieldTable.h"
#include "common/Forms.h"
#include "common/IniFile.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"

void ConfiguredControls::fill(QWidget* window) const {
  const QString section = QString::fromUtf8(section_);
  QStringList values;
  try {
    const IniFile ini = ConfigurationFile();
    for (const ConfiguredKey& k : keys_) values << ini.readString(section, QString::fromUtf8(k.key));
  } catch (const AccessError&) {
    ShowError(window, QString::fromUtf8(kUnexpectedErrorText));
    return;
  }
  for (qsizetype i = 0; i < values.size(); ++i)
    SetFieldText(Control(window, QString::fromLatin1(keys_[std::size_t(i)].control)), values[i]);
}

void ConfiguredControls::store(QWidget* window) const {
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
