#pragma once
// The three kinds of document that share one editor, one record and one calculation: quotes,
// receipts and invoices. A kind is a row of data: its archive's extension, its captions and
// words, its numbering section, the markers it hands to the windows it opens, its command bar
// and its hints. Nothing else differs between the kinds' editors but the commands a kind adds.
#include <QRgb>
#include <QString>
#include <span>

#include "common/CardLayout.h"
#include "common/Hints.h"
#include "documents/DocumentTools.h"

// How a kind's card looks where the kinds differ; the editor paints every kind from its row.
struct DocumentLook {
  const char* pageHeading;  // the heading of every page of rows; nullptr: the rows it holds
  QRgb rowNumbers;          // the row numbers, bold; 0: plain, in the card's text colour
  QRgb rowAmounts;          // the boxes of the row amounts
  QRgb documentTotal;       // the box of the document total
  QRgb totals;              // the boxes of the other four totals
  QRgb totalCaption;        // the document total's caption
  QRgb hintStrip;           // the status strip
  QRgb hintText;            // the hints on it, Tahoma 12
};

struct DocumentKind {
  const char* objectName;  // frmPreventivi
  const char* caption;     // the window's caption on the start panel; the year follows " anno "
  const char* title;       // the start panel's title
  const char* extension;   // of the yearly archive: ".pre"
  const char* numberCaption;
  const char* totalCaption;
  // The last box of the card. Ticked means pending for a quote, paid for a receipt or invoice.
  const char* flagCaption;
  bool flagMeansPaid;
  const char* numberingSection;  // in the configuration file
  const char* numberingCaption;  // of the numbering dialog
  // What the client search, the plant-data dialog and the numbering dialog are told.
  const char* marker;
  // The article picker's marker of a row is this stem and the row's two digits.
  const char* articleMarker;
  // The document in Save's warnings: "il numero del preventivo", "la data della ricevuta".
  const char* ofTheDocument;
  std::span<const CommandDesign> commands;  // the command bar, left to right
  std::span<const HintDesign> hints;        // of the commands and boxes whose words are the kind's
  // Commands of the bar that only some kinds have (the quote import and the summaries of receipts
  // and invoices); the editor wires them for the kinds that list them.
  std::span<const char* const> ownCommands = {};

  bool ownsCommand(const QString& name) const;
  // The words of the kind's print, search, pending list and export.
  const DocumentToolTexts* tools = nullptr;
  DocumentLook look = {};
};

extern const DocumentKind kQuoteKind;
extern const DocumentKind kReceiptKind;
extern const DocumentKind kInvoiceKind;
