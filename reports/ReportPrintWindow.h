#pragma once
// The print window of the control reports: the form print window over a report editor, printing
// the card shown as the type's one-page form. A report type gives its window name, its caption
// (also the window's title), its picture and its page.
#include "common/FormPrintWindow.h"
#include "common/FormPrintout.h"

struct ReportPrintDesign {
  const char* objectName;  // frmStampaAllegatoII
  const char* caption;     // "Stampa Allegato II"
  const char* picture;     // the report type's picture, beside the title
  FormPage (*page)();
};

class ReportPrintWindow : public FormPrintWindow {
  Q_OBJECT
 public:
  // The window over `editor`, whose controls the page reads by name when printed.
  ReportPrintWindow(const ReportPrintDesign& design, QWidget* editor);

 protected:
  void print(const QString& copies) override;

 private:
  const ReportPrintDesign& design_;
};
