#pragma once
// The editor that quotes, receipts and invoices share: a window of two faces, the start panel
// where a year's archive is opened and the card of one document, an archive editor with a
// command bar. The card holds the issuing company (kept in the configuration file between
// runs), the client with the plant summary, the number and the terms, thirty rows on six pages
// of five, the VAT rate, the totals, notes and the last box, pending or paid. A kind of document
// gives its row of data (DocumentKind); the card, the record, the calculation, the fields and
// the commands are the same for all.
#include <QPoint>
#include <optional>

#include "common/ArchiveEditor.h"
#include "documents/DocumentKind.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The summaries of a kind that has them: each opener makes its window over the editor, the
// monthly and quarterly told the year (SummaryWindows in DocumentHandOffs.h builds them). A kind
// whose bar lists a summary gives all three.
struct DocumentSummaries {
  using Opener = void (*)(QWidget* editor);
  Opener monthly = nullptr;
  Opener quarterly = nullptr;
  Opener annual = nullptr;
};

class DocumentEditor : public ArchiveEditor {
  Q_OBJECT
 public:
  // Empties the card for a new document: the company, the terms and the VAT rate stay; page 1
  // shows; no position.
  void ClearForm();
  void btnApriClick();
  void cmdNuovoClick() override;
  // The calculation: false, with a warning naming the cell, when a cell holds no number or a
  // number too large, or an amount or total would not fit the record.
  bool cmdCalcolaClick();
  void cmdGuidaClick();
  void impClienteClick();
  // The article picker for row `row` (1 to 30), told the row's marker and its quantity.
  void impMagClick(int row);
  void impOggiClick();
  void btnCancDittaClick();
  void btnIvaDittaClick();
  void btnIvaClienteClick();
  void btnCodFiscDittaClick();
  void btnCodFiscClienteClick();
  // The kind's tools, each kind's own windows. Print calculates first, as Save does: a card that
  // does not compute or holds a figure the record would cut is not printed.
  void cmdStampaClick();
  virtual void cmdTrovaClick() = 0;
  virtual void cmdSospeseClick() = 0;
  virtual void cmdEsportaClick() = 0;
  // The commands receipts and invoices add: the quote import, told the kind's marker, and the
  // summaries of the year (the kind's DocumentSummaries). The editor checks nothing before and
  // computes nothing after.
  void cmdImportaClick();
  // The dialogs every kind shares: the start number, the logo, the plant summary.
  void cmdNumerazioneClick();
  void btnLogoClick();
  void cmdDatiImpiantoClick();
  // Shows page `page` of the rows (0 to 5) alone.
  void showPage(int page);
  int shownPage() const { return page_; }

  // The year's archive opened with Apri (lblFile), trimmed.
  QString archivePath() const override;
  const DocumentKind& kind() const { return kind_; }

 protected:
  // A kind without summaries; one whose bar lists them stops the window's creation.
  explicit DocumentEditor(const DocumentKind& kind);
  DocumentEditor(const DocumentKind& kind, const DocumentSummaries& summaries);
  // The start panel with the current year, the issuing company from the configuration file, an
  // empty card.
  void FormShow() override;
  // Keeps the issuing company in the configuration file and returns to the main menu.
  void FormClose() override;
  // Save calculates first: a card that does not compute is not saved.
  bool cardIsComplete() override;
  // Save refuses figures that the record would cut and writes the date as dd/mm/yyyy.
  bool prepareSave() override;
  void revealField(QWidget* field) override;
  void cardLoaded() override;
  // The kind's print window over this editor, shown modally and freed.
  virtual void openPrint() = 0;

 private:
  DocumentEditor(const DocumentKind& kind, std::optional<DocumentSummaries> summaries);
  void buildStartPanel();
  void arrange();
  void wireCommands();
  bool calculate(const QString& consequence);
  // False, with a warning ending in `consequence`, when a cell's figure or the rate would not fit
  // its field; the amounts and totals are the calculation's to refuse.
  bool figuresFit(const QString& consequence);
  // Shows the page of a row's field and gives it the focus, then warns.
  void refuseField(QWidget* field, const QString& text);

  const DocumentKind& kind_;
  const std::optional<DocumentSummaries> summaries_;
  QWidget* panAvvio = nullptr;
  QWidget* panContainer = nullptr;
  QLineEdit* txtAnno = nullptr;
  QLabel* lblFile = nullptr;
  QLabel* lblInizio = nullptr;
  QLabel* lblSolare = nullptr;
  int page_ = 0;
};

