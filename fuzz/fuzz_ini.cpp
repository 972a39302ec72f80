// Arbitrary bytes as an INI file: reading never fails on content, and a write keeps the file
// readable with the new value in place.
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "common/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/f.ini");
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(reinterpret_cast<const char*>(data), qsizetype(size));
  }
  IniFile ini(path);
  (void)ini.readString(QStringLiteral("Accesso"), QStringLiteral("Valore"));
  (void)ini.readString(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome"));
  ini.writeString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("6E15"));
  if (ini.readString(QStringLiteral("accesso"), QStringLiteral("VALORE")) != QStringLiteral("6E15")) __builtin_trap();
  return 0;
}
