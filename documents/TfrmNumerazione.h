#pragma once
// The numbering dialog of the document editors: the number from which a year's quotes, receipts
// or invoices are numbered and whether the year follows it, in the configuration section of the
// kind the opener's marker names ("preventivi": "Numerazione Preventivi").
#include "common/StartNumberDialog.h"

class TfrmNumerazione : public StartNumberDialog {
  Q_OBJECT
 public:
  explicit TfrmNumerazione(QWidget* owner);

  // What every document editor does: a new dialog owned by the editor, with the editor's marker
  // and the caption of its kind, shown modally and freed.
  static void open(QWidget* owner, const QString& marker);

 protected:
  QString section() const override;
  // The section read, the focus in the start number.
  void FormShow() override;
};
