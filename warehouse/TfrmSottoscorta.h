#pragma once
#include "common/ListWindow.h"

// The low-stock list: the articles whose stock has fallen to or below their threshold, as soon
// as it is shown; a double-click loads the chosen article into the article editor.
class TfrmSottoscorta : public ListWindow {
  Q_OBJECT
 public:
  explicit TfrmSottoscorta(QWidget* owner);

 protected:
  void FormShow() override;
  void pick(const Record& record, int position) override;
};
