#pragma once
// The windows of the document tools that are not built yet. Each is opened as its caller will
// open the real window (a new window owned by the editor, shown modally, freed) and already
// carries the hidden labels the editor writes into: lblMemory, the caller's marker, and lblAnno,
// the year a summary lists. So the editor's side of each hand-off works now; the window itself
// only says that it is not available yet.
#include "common/Forms.h"

class QLabel;

class DocumentToolPlaceholder : public DialogForm {
  Q_OBJECT
 public:
  DocumentToolPlaceholder(const QString& name, const QString& caption, QWidget* owner);

  void btnChiudiClick() { close(); }
  QLabel* memory() const { return lblMemory; }
  QLabel* year() const { return lblAnno; }

 private:
  QLabel* lblMemory;
  QLabel* lblAnno;
};
