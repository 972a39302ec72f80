#pragma once
#include "common/SectionForm.h"

// What the two income charts share until they are built: the window the statistics menu
// opens, showing its year panel with the current year.
class IncomeChartPlaceholder : public SectionForm {
  Q_OBJECT
 public:
  IncomeChartPlaceholder(const QString& name, const QString& caption, const QString& title);

 protected:
  void FormShow() override;
};
