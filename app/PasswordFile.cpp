/*
 * Reads and writes the enciphered password as an INI value, building a fresh IniFile on the
 * data-folder path for each call.
 */
#include "app/PasswordFile.h"

#include "common/DataFolder.h"
#include "common/IniFile.h"

namespace PasswordFile {
QString path() { return DataFolder::file(QStringLiteral("unins000.dll")); }
QString readStored() { return IniFile(path()).readString(QStringLiteral("Accesso"), QStringLiteral("Valore")); }
void writeStored(const QString& hex) { IniFile(path()).writeString(QStringLiteral("Accesso"), QStringLiteral("Valore"), hex); }
}  // namespace PasswordFile
