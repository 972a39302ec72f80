#pragma once
#include <optional>
#include <vector>

#include "common/ArchiveEditor.h"

struct CardRow;
class QLineEdit;

// The article editor: one article of Magazzino.pro, its stock, prices and value, with the
// calculators beside the amounts and the stock buttons that open the stock adjust dialog.
class TfrmMagazzino : public ArchiveEditor {
  Q_OBJECT
 public:
  TfrmMagazzino();

  void cmdTrovaClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdFileClick();
  void cmdWebClick();
  void cmdSottoscortaClick();
  void cmdGuidaClick();
  void btnAggiungiClick();
  void btnSottraiClick();
  // The calculators: price with VAT, price without VAT, value of the stock.
  void btnCalcolaClick();
  void btnScorporaClick();
  void btnValoreClick();

 protected:
  // Fills, checks and rounds the numbers, runs the price and value calculators; refuses a card
  // whose numbers do not compute or would not survive being stored.
  bool prepareSave() override;
  void accessFailure(EditorCommand command) override;
  // The folder fields go with the attached files.
  void clearAttachments() override;

 private:
  QLineEdit* box(const char* name) const;
  void fillEmpty(std::initializer_list<std::pair<const char*, const char*>> texts);
  // The results of the price and value calculators, or nothing when they do not compute.
  std::optional<QString> priceWithVat() const;
  std::optional<QString> stockValue() const;
  // A price calculator's failure: the warning with its advice, then price, rate and price with
  // VAT reset and the focus on the price with VAT.
  void refusePrices(const QString& advice);
  // Save's refusal: names the box's caption and puts the focus on it.
  bool refuseSave(const char* box);
  void openStockDialog(bool add);
};

extern TfrmMagazzino* frmMagazzino;

// The rows of the printed article card.
const std::vector<CardRow>& ArticleCardRows();
