#pragma once
// The print window of the one-page forms (control reports, quotes, receipts, invoices): asks for
// the number of copies and prints what its editor shows as the form, one job per copy. One
// design; a form gives its window name, caption, title, pictures and its print.
#include "common/Forms.h"

class QLineEdit;
class CommandButton;

// Where the title and the three instruction lines stand, and the title's size.
struct FormPrintHead {
  int titleSize;
  int titleTop;
  int infoTop;   // of the first line
  int infoStep;  // from one line to the next
};
// Verdana 20 at y 26, the lines at 56, 74 and 92.
inline constexpr FormPrintHead kStandardPrintHead{20, 26, 56, 18};

struct FormPrintDesign {
  const char* objectName;  // frmStampaAllegatoII
  const char* caption;     // "Stampa Allegato II"
  const char* title;       // the window's title over the instructions
  const char* picture;     // beside the title
  // The picture beside the copies field and its name (the document windows keep imgLogo for
  // the logo they print).
  const char* decorationName;
  const char* decoration;
  FormPrintHead head = kStandardPrintHead;
};

class FormPrintWindow : public DialogForm {
  Q_OBJECT
 public:
  void btnAnnullaClick() { close(); }
  // Prints the card as it stands on screen, saved or not; the window closes after a print and
  // stays open when the print dialog is cancelled.
  void btnStampaClick();

 protected:
  // The window over `editor`, whose card it prints; the design is read here only.
  FormPrintWindow(const FormPrintDesign& design, QWidget* editor);
  // The print of the form with the copies text as typed (PrintForm).
  virtual void print(const QString& copies) = 0;

  QWidget* editor_;

 private:
  QLineEdit* txtCopie;
  CommandButton* btnAnnulla;
  CommandButton* btnStampa;
};
