#pragma once
// The maker of the program and where users reach it: the one place that names them.
#include <QString>

namespace Maker {
inline QString name() { return QStringLiteral("Velontra Software"); }
inline QString product() { return QStringLiteral("Velontra Pro"); }
inline QString version() { return QStringLiteral("1.0"); }
// Shown as it is by the splash window; opened as a web address.
inline QString webSite() { return QStringLiteral("www.example.com"); }
inline QString supportMail() { return QStringLiteral("assistenza@example.com"); }
}  // namespace Maker
