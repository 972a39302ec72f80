#pragma once
// The data folder: the folder of the executable, with its trailing separator. Every archive,
// export and configuration file lives there, so the installation can be copied as it is.
#include <QString>

namespace DataFolder {
QString path();
// The path of a file in the data folder.
QString file(const QString& name);
// Tests point the program at a folder of their own.
void setPath(const QString& folder);
}  // namespace DataFolder
