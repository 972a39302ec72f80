#pragma once
// The lists of documents: the search of a kind's yearly archive and the list of its pending
// quotes or unpaid receipts and invoices. Both show a document as its DocumentListLine, read the
// archive the kind's editor has open and load the document chosen into that editor, whole, with
// its position. One design each for the three kinds; a kind gives its words (DocumentToolTexts).
#include <span>

#include "common/PickFill.h"
#include "common/SearchWindow.h"
#include "documents/DocumentKind.h"

// The one-line summary of a document: the kind's prefix, number and date, client, VAT number,
// references and the total as stored.
std::span<const LinePiece> DocumentListLine(const DocumentKind& kind);

// Who a search of documents serves. The kind's own search reads the archive its editor has open
// and loads the document chosen into it, whole, with its position. The quote import first asks
// for a year on a page of its own, searches that year's quotes and copies the quote chosen into
// the receipt or invoice editor its marker names (QuoteImportFill); it goes forward only, from
// the year to the criteria to the list.
enum class DocumentSearchUse { OwnEditor, QuoteImport };

class DocumentSearch : public SearchWindow {
  Q_OBJECT
 public:
  // The import's year page: a year of four digits opens the criteria on that year's archive;
  // anything else is refused with the four-digit warning and makes no path.
  void btnApriClick();
  void btnCloseClick() { close(); }

 protected:
  DocumentSearch(const DocumentKind& kind, QWidget* owner, DocumentSearchUse use = DocumentSearchUse::OwnEditor);
  void FormShow() override;
  // The archive of the year that the kind's editor has open; the import's, its own lblFile.
  QString archivePath() const override;
  // The whole document into the kind's editor, with its position, when the marker is the
  // kind's own; otherwise nothing. The import copies the quote by QuoteImportFill.
  void pick(const Record& record, int position) override;

 private:
  void buildYearPage();

  const DocumentKind& kind_;
  const DocumentSearchUse use_;
  PickTarget editor_;
  QWidget* panAnno = nullptr;
  QLineEdit* txtAnno = nullptr;
  QLabel* lblFile = nullptr;
};

// Copies a stored quote into the editor the marker names exactly: "ricevute" the receipts',
// "fatture" the invoices'; any other marker copies nothing. Everything but the number, the date
// and the last flag is written, all thirty rows included; a row's box follows its flag only when
// the flag reads Sì or No. Position, archive, focus and page of rows stay, and nothing is
// calculated: the stored totals show until the editor calculates again.
void QuoteImportFill(const QString& marker, const Record& quote);

class DocumentPendingList : public ListWindow {
  Q_OBJECT
 protected:
  DocumentPendingList(const DocumentKind& kind, QWidget* owner);
  QString archivePath() const override;
  // The documents whose last flag, trimmed, reads the kind's pending word exactly.
  bool listed(const Record& record) const override;
  // The whole document into the kind's editor, with its position; no marker is asked for.
  void pick(const Record& record, int position) override;

 private:
  const DocumentKind& kind_;
};
