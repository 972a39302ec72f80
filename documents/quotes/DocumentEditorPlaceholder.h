#pragma once
#include "app/SectionForm.h"

// What the quote, receipt and invoice editors share until they are built: the window the main
// menu opens, with its caption, and the client block and plant labels the client pick writes.
class DocumentEditorPlaceholder : public SectionForm {
  Q_OBJECT
 public:
  DocumentEditorPlaceholder(const QString& name, const QString& caption, const QString& title);

 protected:
  void FormShow() override;

 private:
  QString caption_;
};
