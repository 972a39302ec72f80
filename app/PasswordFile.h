#pragma once
// The password file beside the executable: an INI file despite its name, holding the enciphered
// password in section "Accesso", key "Valore".
#include <QString>

namespace PasswordFile {
QString path();
// The stored hexadecimal text, empty when the file or key is missing; throws AccessError.
QString readStored();
// Throws AccessError when the file cannot be written.
void writeStored(const QString& hex);
}  // namespace PasswordFile
