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

class DocumentSearch : public SearchWindow {
  Q_OBJECT
 protected:
  DocumentSearch(const DocumentKind& kind, QWidget* owner);
  // The archive of the year that the kind's editor has open.
  QString archivePath() const override;
  // The whole document into the kind's editor, with its position, when the marker is the
  // kind's own; otherwise nothing.
  void pick(const Record& record, int position) override;

 private:
  const DocumentKind& kind_;
  PickTarget editor_;
};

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
