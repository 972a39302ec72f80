#pragma once
#include "common/SectionForm.h"

// What the quote, receipt and invoice editors share until they are built: the window the main
// menu opens, with its caption, and the client block and plant labels the client pick writes.
class DocumentEditorPlaceholder : public SectionForm {
  Q_OBJECT
 public:
  // `marker` is what the editor's client search is told: "preventivi", "ricevute", "fatture".
  DocumentEditorPlaceholder(const QString& name, const QString& caption, const QString& title, const QString& marker);

  // The client search, whose pick fills the client block.
  void impClienteClick();

 protected:
  void FormShow() override;

 private:
  QString caption_;
  QString marker_;
};
