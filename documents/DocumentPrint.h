#pragma once
// The print of a quote, receipt or invoice: the one-page form of the document shown in its
// editor, with the issuing company's logo, as many copies as asked, each a job of its own. One
// page table and one window for the three kinds; a kind gives its words (DocumentToolTexts).
// The page reads the document as the record the editor would save (DocumentRecord), by field
// name, and the logo read from Logo.bmp when the window is shown.
#include <QImage>

#include "common/FormPrintWindow.h"
#include "common/FormPrintout.h"
#include "documents/DocumentKind.h"

class DocumentEditor;

// The page of a kind: texts name the fields of the document record, the logo is "imgLogo".
FormPage DocumentPage(const DocumentKind& kind);

class DocumentPrintWindow : public FormPrintWindow {
  Q_OBJECT
 public:
  // The logo the window will print.
  const QImage& logo() const { return logo_; }

 protected:
  DocumentPrintWindow(const DocumentKind& kind, DocumentEditor* editor);
  // Reads Logo.bmp afresh; the default picture when it cannot be used.
  void FormShow() override;
  void print(const QString& copies) override;

 private:
  const DocumentKind& kind_;
  DocumentEditor* document_;
  QImage logo_;
};
