#pragma once
// Synthetic article archives that look like real ones: codes, twenty types, brands and models,
// suppliers, amounts as the editor stores them, some negative stocks and 5 % blank cards.
#include <QString>

#include "common/Decimal.h"

struct GeneratedArticles {
  Decimal total;      // the exact sum of every stored value
  QString type;       // one of the types
  Decimal typeTotal;  // the exact sum of the values of that type
  int typeCount = 0;
};

// Writes `count` article records to `path`, the same for the same seed.
GeneratedArticles GenerateArticleArchive(const QString& path, int count, unsigned seed = 20261212);
