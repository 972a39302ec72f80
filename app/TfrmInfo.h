#pragma once
#include "common/Forms.h"

class ClickLabel;

// The about window, opened from the main menu: the product, the maker and its support mail.
class TfrmInfo : public DialogForm {
  Q_OBJECT
 public:
  explicit TfrmInfo(QWidget* owner);

  void btnChiudiClick();
  void lnkWebClick();

 private:
  ClickLabel* lnkWeb;
};
