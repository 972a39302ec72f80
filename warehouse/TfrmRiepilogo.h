#pragma once
#include "common/Forms.h"

class QLabel;
class QListWidget;

// The inventory window, created by the inventory menu for each inventory and shown modally
// over it. Until it is built it shows which articles the inventory would list.
class TfrmRiepilogo : public DialogForm {
  Q_OBJECT
 public:
  explicit TfrmRiepilogo(QWidget* owner);

  void btnEsciClick();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  QLabel* titTipologia;
  QListWidget* lstRecords;
};
