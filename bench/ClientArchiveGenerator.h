#pragma once
// Synthetic client archives that look like real ones: names, streets, towns and telephone
// numbers of realistic length, about a third of the optional fields empty, short notes.
#include <QString>

// Writes `count` client records to `path`, the same for the same seed.
void GenerateClientArchive(const QString& path, int count, unsigned seed = 20261212);
