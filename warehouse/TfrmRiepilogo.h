#pragma once
#include "common/ListWindow.h"

class ClickLabel;
class QLabel;

// The inventory: the articles of one type (the text typed into the inventory menu), or all of
// them, with cost, stock and value, and the total value of what is listed. The inventory menu
// creates it for each inventory and shows it modally over itself; it loads nothing anywhere.
class TfrmRiepilogo : public ListWindow {
  Q_OBJECT
 public:
  explicit TfrmRiepilogo(QWidget* owner);

  void btnEsciClick() { close(); }
  // The list with the total under it, its own question and title.
  void btnStampaClick() override;
  void imgGuidaClick();
  // A line of the inventory is only read.
  void lstRecordsDblClick() override {}

 protected:
  void FormShow() override;
  void FormClose() override;
  void pick(const Record&, int) override {}

 private:
  QLabel* titTipologia;
  QLabel* lblTotale;
  QLabel* panInfo;
};
