#pragma once
// The print window of the control reports: asks for the number of copies and prints the card
// shown in its report editor as the type's one-page form, one job per copy. One design; a report
// type gives its window name, its caption (also the window's title), its picture and its page.
#include "common/FormPrintout.h"
#include "common/Forms.h"

class QLineEdit;
class CommandButton;

struct ReportPrintDesign {
  const char* objectName;  // frmStampaAllegatoII
  const char* caption;     // "Stampa Allegato II"
  const char* picture;     // the report type's picture, beside the title
  FormPage (*page)();
};

class ReportPrintWindow : public DialogForm {
  Q_OBJECT
 public:
  // The window over `editor`, whose controls the page reads by name when printed.
  ReportPrintWindow(const ReportPrintDesign& design, QWidget* editor);

  void btnAnnullaClick() { close(); }
  // Prints the card as it stands on screen, saved or not; the window closes after a print and
  // stays open when the print dialog is cancelled.
  void btnStampaClick();

 private:
  const ReportPrintDesign& design_;
  QWidget* editor_;
  QLineEdit* txtCopie;
  CommandButton* btnAnnulla;
  CommandButton* btnStampa;
};
