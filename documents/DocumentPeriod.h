#pragma once
// Where a stored document date falls, for the summaries and the income charts.
#include <QString>

struct DocumentPeriod {
  bool dated = false;  // false when the stored date is blank: such a document is in no period
  QString month;       // "01".."12" for a readable date, else the text's characters 4-5
  QString year;        // four digits for a readable date, else the text's characters 7-10
  // 1..12 when `month` is a real month code, else 0.
  int monthNumber() const;
};

// A date the editor's check reads ("5/3/2014" included) is placed by its parts; any other text
// by the fixed places of dd/mm/yyyy, so older hand-typed dates still count where they did.
DocumentPeriod DocumentPeriodOf(const QString& storedDate);
