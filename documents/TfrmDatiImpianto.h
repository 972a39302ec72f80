#pragma once
// The plant-data dialog of the document editors: the plant summary of the document shown (type,
// cadastre code, serial number, maker, model, maximum power), which the editors keep in their
// hidden labels memImpianto to memPotenzaMax until the document is saved. Applica writes the
// trimmed values into the editor the opener's marker names, not into the owner; a marker of no
// editor writes nothing.
#include "common/Forms.h"

class QLabel;

class TfrmDatiImpianto : public DialogForm {
  Q_OBJECT
 public:
  explicit TfrmDatiImpianto(QWidget* owner);

  // What every document editor does: a new dialog owned by the editor with its marker and its
  // six values, trimmed, shown modally and freed.
  static void open(QWidget* owner, const QString& marker);

  void btnApplicaClick();
  void btnAnnullaClick() { close(); }

 protected:
  void FormShow() override;

 private:
  QLabel* lblMemory;
};
