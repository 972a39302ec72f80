#pragma once
#include "app/ChoiceMenu.h"

class ClickLabel;

// The work-sheet menu: the year of the control-report archive to open, one block per report.
// "Apri archivio" gives the report editor its archive and caption; the menu's close opens it.
class TfrmLavoro : public ChoiceMenu {
  Q_OBJECT
 public:
  TfrmLavoro();

  // Opens the archive of a block: "II", "III", "IV" or "V".
  void btnAllegatoClick(const QString& block);
  void lnkLibrettoClick();
  void lnkNoteClick();
  void imgGuidaClick();

 protected:
  void FormShow() override;

 private:
  ClickLabel* lnkLibretto;
  ClickLabel* lnkNote;
};

extern TfrmLavoro* frmLavoro;
