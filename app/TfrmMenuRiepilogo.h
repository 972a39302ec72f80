#pragma once
#include "common/SectionForm.h"

class CommandButton;
class QLabel;
class QLineEdit;

// The inventory menu: the article type to inventory (empty for all). The inventory windows
// open over it one after the other; closing it returns to the main menu.
class TfrmMenuRiepilogo : public SectionForm {
  Q_OBJECT
 public:
  TfrmMenuRiepilogo();

  void btnVisualizzaClick();
  void btnVisualizzaMouseDown();
  void imgEsciClick();
  void imgGuidaClick();

 protected:
  void FormShow() override;

 private:
  QLineEdit* txtTipologia;
  CommandButton* btnVisualizza;
  QLabel* lblAttendere;
};

extern TfrmMenuRiepilogo* frmMenuRiepilogo;
