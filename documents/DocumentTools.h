#pragma once
// The words and places in which the tools of the three kinds of document differ: the print, the
// search, the list of pending or unpaid documents and the export. Each tool is written once and
// reads its kind's row; the kind's own row (DocumentKind) points at it.
struct FormPrintHead;

struct DocumentToolTexts {
  // The print window and its page.
  const char* printWindow;   // frmStampaPre
  const char* printCaption;  // "Stampa preventivo"
  const char* printTitle;    // "STAMPA PREVENTIVO"
  const char* numberHead;    // "PREVENTIVO N. ", before the number on the page
  const char* totalHead;     // "TOTALE PREVENTIVO", the head of the document total
  double totalHeadX;         // where that head starts
  const char* jobName;       // "Preventivo n. ", before the number in the print job's title
  const FormPrintHead* printHead;  // the print window's title and lines; nullptr: the usual
  // The search.
  const char* searchWindow;   // frmTrovaPreventivi
  const char* searchCaption;  // " Trova preventivi in archivio"
  const char* linePrefix;     // "Prev. n. ", the start of a document's list line
  const char* searchTitle;    // "Riepilogo preventivi emessi", the printout's title
  // The list of pending quotes, or of unpaid receipts and invoices.
  const char* pendingWindow;   // frmSospesePre
  const char* pendingCaption;  // also the printout's title
  const char* pendingFlag;     // what the trimmed last flag reads on a listed document
  // The export.
  const char* exportWindow;   // frmExpPreventivi
  const char* exportCaption;  // with its leading blank
  const char* exportFile;     // Preventivi.xls
  const char* sheetName;
  const char* firstHeader;    // "Preventivo n."
  const char* totalHeader;    // "TOTALE PREVENTIVO"
  int totalFileWidth;         // of the total's header in the file
  const char* lastHeader;     // "In sospeso", the last flag
  const char* helpTitle;
  const char* helpDocuments;  // "tutti i preventivi emessi", in the help text
};

extern const DocumentToolTexts kQuoteTools;
extern const DocumentToolTexts kReceiptTools;
extern const DocumentToolTexts kInvoiceTools;
