#pragma once
// The summaries of a kind's yearly archive: the documents of a month, a quarter or the whole year,
// one list line each in file order, with the exact sums of their taxable amount, tax, exempt
// amount and total. One window for every kind and period; a kind gives its words as one row
// (DocumentSummaryTexts), a period its selection list. A summary only reads the archive.
#include <QStringList>

#include "common/ListWindow.h"
#include "documents/DocumentKind.h"

class ClickLabel;
class QComboBox;

enum class SummaryPeriod { Month, Quarter, Year };

// A kind's words for one period's window.
struct SummaryWindowTexts {
  const char* window;       // frmRiepMensileRic
  const char* caption;      // with its leading blank
  const char* titlePrefix;  // "Ricevute emesse nel mese di ", before the period and the year
  const char* designTitle;  // "Ricevute emesse nel mese.", the title before any summary
};

// A kind's words for its summaries: the kind (its list line), the three windows (month, quarter,
// year), the end of the count line and the help topic in :/help/summaries.txt.
struct DocumentSummaryTexts {
  const DocumentKind* kind;
  SummaryWindowTexts windows[3];
  const char* countEnd;  // " ricevute."
  const char* helpTopic;
};

extern const DocumentSummaryTexts kReceiptSummaries;
extern const DocumentSummaryTexts kInvoiceSummaries;

// The printout of a summary: the list printout with "Tipologia riepilogo: " and the title, and
// the four totals (texts with their "€ ") as a block under the list, the footer below them.
void SummaryPrintout(QWidget* owner, const QString& title, const QStringList& lines, const QStringList& totals);

class DocumentSummary : public ListWindow {
  Q_OBJECT
 public:
  // The four totals in the order they are shown and printed.
  static constexpr int kTotals = 4;

  // Lists the documents of the chosen month or quarter (of the year in lblAnno), or of the
  // year, and sums them. The title is set first, so an empty summary has one too. A document
  // dated in the period whose four amounts are not all numbers is left out and counted; the user
  // is told how many after the list is shown. An archive that cannot be read gives the access
  // warning and no figures: false.
  bool summaryScan();

  void btnVisualizzaClick();
  void btnEsciClick() { close(); }
  void imgGuidaClick();
  void btnStampaClick() override;
  // A summary's line loads nothing.
  void lstRecordsDblClick() override {}

 protected:
  // The kind's editor opens each summary with itself as owner: the archive is the one in its
  // lblFile, the annual summary's year the one in its txtAnno.
  DocumentSummary(const DocumentSummaryTexts& texts, SummaryPeriod period, QWidget* owner);

  void FormShow() override;
  QString archivePath() const override;
  void pick(const Record&, int) override {}

 private:
  QString year() const;
  QString periodTitle() const;
  void buildSelection();
  void buildResult();

  const DocumentSummaryTexts& texts_;
  const SummaryPeriod period_;
  QWidget* panSelezione = nullptr;
  QComboBox* cboSelezione = nullptr;
  QLabel* lblAnno = nullptr;
  QLabel* titTipologia;
  QLabel* values_[kTotals];
  QLabel* panInfo;
  int leftOut_ = 0;  // of the last scan
};
