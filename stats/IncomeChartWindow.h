#pragma once
// The income chart of a year, from invoices or from receipts: one window design, the archive and
// the words of each given by its row. A year panel takes the year; Apri reads that year's
// archive and shows the twelve monthly totals as bars or a pie, which the user can print.
#include <array>

#include "common/SectionForm.h"
#include "stats/MonthlyIncome.h"

class IncomeChartView;
class QLabel;
class QLineEdit;
class QWidget;

struct IncomeChartDesign {
  const char* name;
  const char* caption;
  const char* extension;    // of the yearly archive: ".fat", ".ric"
  const char* heading;      // the year panel's heading
  const char* title;        // the chart panel's title; Apri appends the year and "."
  const char* designTitle;  // the title before any year is shown
  const char* explanation;  // under the title
};

class IncomeChartWindow : public SectionForm {
  Q_OBJECT
 public:
  explicit IncomeChartWindow(const IncomeChartDesign& design);

  IncomeChartView* chart() const { return ChartStats; }

  void btnApriClick();
  void btnBarreClick();
  void btnTortaClick();
  void btnStampaClick();
  void imgGuidaClick();

 protected:
  void FormShow() override;

 private:
  void buildYearPanel();
  void buildChartPanel();
  void showMonths(const std::array<QString, kMonths>& texts);

  const IncomeChartDesign& design_;
  QWidget* panAvvio;
  QWidget* panContainer;
  QLineEdit* txtAnno;
  QLabel* lblFile;
  QLabel* lblTitolo;
  QLabel* panInfo;
  IncomeChartView* ChartStats;
};
