#pragma once
#include "common/Forms.h"

class ClickLabel;

// The splash window, opened from the main menu's copyright mark: the product, its maker and
// the maker's web site.
class TfrmSplash : public DialogForm {
  Q_OBJECT
 public:
  explicit TfrmSplash(QWidget* owner);

  void btnChiudiClick();
  void lnkWebClick();

 protected:
  void FormShow() override;

 private:
  ClickLabel* lnkWeb;
};
