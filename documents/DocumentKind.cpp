/*
 * Defines the three document kinds, quotes, receipts and invoices, as constant DocumentKind values
 * that the shared editor and its tools read. Each kind gives its window name, captions, archive
 * extension, numbering section, markers, command bar, hints, tool words and colours. Quotes have
 * the shorter bar. Receipts and invoices share one bar that adds the quote import and three
 * summaries, and they list those four commands as their own, which ownsCommand reports. Receipts
 * and invoices differ only in words, hints, tools and look.
 */
#include "documents/DocumentKind.h"

namespace {
// An entry without caption starts a white panel for the commands after it.
constexpr CommandDesign kQuoteCommands[] = {
    {"shpArchivio", nullptr},   {"cmdNuovo", "Nuovo"},      {"cmdSalva", "Salva"},       {"cmdTrova", "Trova"},
    {"cmdSospese", "In sospeso"}, {"cmdStampa", "Stampa"}, {"shpRecord", nullptr},      {"cmdPrimo", "|<"},
    {"cmdIndietro", "<"},       {"lblPosizione", ""},       {"cmdAvanti", ">"},          {"cmdUltimo", ">|"},
    {"shpStrumenti", nullptr},  {"cmdEsporta", "Esporta"},  {"cmdNumerazione", "N."},    {"shpEsci", nullptr},
    {"cmdGuida", "Guida"},      {"cmdEsci", "Esci"},
};

// Receipts and invoices add the quote import and the three summaries.
constexpr CommandDesign kPaidDocumentCommands[] = {
    {"shpArchivio", nullptr},     {"cmdNuovo", "Nuovo"},       {"cmdSalva", "Salva"},
    {"cmdTrova", "Trova"},        {"cmdSospese", "Non saldate"}, {"cmdImporta", "Importa"},
    {"cmdStampa", "Stampa"},      {"shpRecord", nullptr},      {"cmdPrimo", "|<"},
    {"cmdIndietro", "<"},         {"lblPosizione", ""},        {"cmdAvanti", ">"},
    {"cmdUltimo", ">|"},          {"shpStrumenti", nullptr},   {"cmdNumerazione", "N."},
    {"cmdEsporta", "Esporta"},    {"cmdRiepMensile", "Mese"},  {"cmdRiepTrimestrale", "Trimestre"},
    {"cmdRiepAnnuale", "Anno"},   {"shpEsci", nullptr},        {"cmdGuida", "Guida"},
    {"cmdEsci", "Esci"},
};

// What receipts and invoices do beyond quotes: the windows of these open with the kind's own
// markers and years.
constexpr const char* kPaidDocumentOwnCommands[] = {"cmdImporta", "cmdRiepMensile", "cmdRiepTrimestrale",
                                                     "cmdRiepAnnuale"};

// Hints are keyed by control name. Quotes have none for the import or the summaries, which their
// bar lacks. Their flag hint speaks of a pending quote, matching flagMeansPaid being false.
constexpr HintDesign kQuoteHints[] = {
    {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."},
    {"cmdSalva", "Salva o aggiorna il preventivo corrente."},
    {"cmdTrova", "Trova un preventivo in archivio."},
    {"cmdSospese", "Visualizza il riepilogo dei preventivi in sospeso."},
    {"cmdStampa", "Stampa il preventivo corrente."},
    {"cmdPrimo", "Visualizza il primo preventivo in archivio."},
    {"cmdIndietro", "Visualizza il preventivo precedente in archivio."},
    {"cmdAvanti", "Visualizza il preventivo successivo in archivio."},
    {"cmdUltimo", "Visualizza l'ultimo preventivo in archivio."},
    {"cmdEsporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
    {"cmdNumerazione", "Imposta il numero da cui si vuole far partire la numerazione dei preventivi."},
    {"chkSaldata", "Contrassegna come preventivo in sospeso."},
};

// These cover every captioned command on the shared bar except Guida and Esci, plus the flag box
// chkSaldata. They are listed in the bar's order, so Numerazione comes before Esporta here, the
// reverse of the quote bar.
constexpr HintDesign kReceiptHints[] = {
    {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova ricevuta."},
    {"cmdSalva", "Salva o aggiorna la ricevuta corrente."},
    {"cmdTrova", "Trova una ricevuta in archivio."},
    {"cmdSospese", "Visualizza il riepilogo delle ricevute non saldate."},
    {"cmdImporta", "Importa dati da preventivo."},
    {"cmdStampa", "Stampa la ricevuta corrente."},
    {"cmdPrimo", "Visualizza la prima ricevuta in archivio."},
    {"cmdIndietro", "Visualizza la ricevuta precedente in archivio."},
    {"cmdAvanti", "Visualizza la ricevuta successiva in archivio."},
    {"cmdUltimo", "Visualizza l'ultima ricevuta in archivio."},
    {"cmdNumerazione", "Imposta il numero da cui si vuole far partire la numerazione delle ricevute."},
    {"cmdEsporta", "Esporta le ricevute in archivio in un file di Microsoft Excel."},
    {"cmdRiepMensile", "Visualizza il riepilogo mensile delle ricevute emesse."},
    {"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale delle ricevute emesse."},
    {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle ricevute emesse."},
    {"chkSaldata", "Contrassegna come ricevuta saldata."},
};

// The same control names as the receipt hints, with the invoice's words; only the text differs
// between the two tables.
constexpr HintDesign kInvoiceHints[] = {
    {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova fattura."},
    {"cmdSalva", "Salva o aggiorna la fattura corrente."},
    {"cmdTrova", "Trova una fattura in archivio."},
    {"cmdSospese", "Visualizza il riepilogo delle fatture non saldate."},
    {"cmdImporta", "Importa dati da preventivo."},
    {"cmdStampa", "Stampa la fattura corrente."},
    {"cmdPrimo", "Visualizza la prima fattura in archivio."},
    {"cmdIndietro", "Visualizza la fattura precedente in archivio."},
    {"cmdAvanti", "Visualizza la fattura successiva in archivio."},
    {"cmdUltimo", "Visualizza l'ultima fattura in archivio."},
    {"cmdNumerazione", "Imposta il numero da cui si vuole far partire la numerazione delle fatture."},
    {"cmdEsporta", "Esporta le fatture in archivio in un file di Microsoft Excel."},
    {"cmdRiepMensile", "Visualizza il riepilogo mensile delle fatture emesse."},
    {"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale delle fatture emesse."},
    {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle fatture emesse."},
    {"chkSaldata", "Contrassegna come fattura saldata."},
};
// Colours are QRgb values in 0xAARRGGBB form, all with an alpha of 0xFF, so every colour here is
// fully opaque.
constexpr QRgb kMaroon = 0xFF800000;
constexpr QRgb kCream = 0xFFFDF1DA;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kDarkSlateBlue = 0xFF483D8B;
}  // namespace

// In a quote the ticked box means pending (flagMeansPaid false), the reverse of the other two
// kinds. It sets no ownCommands, so ownsCommand is false for every name. There is no heading over
// the rows.
const DocumentKind kQuoteKind{
    .objectName = "frmPreventivi",
    .caption = " Velontra Pro - Emissione Preventivi",
    .title = "Emissione Preventivi",
    .extension = ".pre",
    .numberCaption = "PREVENTIVO N.",
    .totalCaption = "TOTALE PREVENTIVO:",
    .flagCaption = "In sospeso",
    .flagMeansPaid = false,
    .numberingSection = "Numerazione Preventivi",
    .numberingCaption = "Impostazione inizio numerazione preventivi",
    .marker = "preventivi",
    .articleMarker = "pre_art_",
    .ofTheDocument = "del preventivo",
    .commands = kQuoteCommands,
    .hints = kQuoteHints,
    .tools = &kQuoteTools,
    // The amounts on white; the hints in black on white.
    .look = {.pageHeading = nullptr, .rowNumbers = 0, .rowAmounts = kWhite, .documentTotal = kWhite, .totals = kWhite,
             .totalCaption = kMaroon, .hintStrip = kWhite, .hintText = kBlack},
};

// Receipts share the paid bar and its own commands with invoices. They alone put a heading over
// the rows, and show the document total on cream like the row amounts. The hints are in white on
// dark slate blue.
const DocumentKind kReceiptKind{
    .objectName = "frmRicevute",
    .caption = " Velontra Pro - Emissione Ricevute",
    .title = "Emissione Ricevute",
    .extension = ".ric",
    .numberCaption = "RICEVUTA N.",
    .totalCaption = "TOTALE RICEVUTA:",
    .flagCaption = "Saldata",
    .flagMeansPaid = true,
    .numberingSection = "Numerazione Ricevute",
    .numberingCaption = "Impostazione inizio numerazione ricevute",
    .marker = "ricevute",
    .articleMarker = "ric_art_",
    .ofTheDocument = "della ricevuta",
    .commands = kPaidDocumentCommands,
    .hints = kReceiptHints,
    .ownCommands = kPaidDocumentOwnCommands,
    .tools = &kReceiptTools,
    .look = {.pageHeading = "PRODOTTI E SERVIZI FORNITI", .rowNumbers = kMaroon, .rowAmounts = kCream,
             .documentTotal = kCream, .totals = kWhite, .totalCaption = kMaroon, .hintStrip = kDarkSlateBlue,
             .hintText = kWhite},
};

// Invoices take the same bar, own commands and flag meaning as receipts. They have no row heading,
// and the document total is shown on white instead of cream.
const DocumentKind kInvoiceKind{
    .objectName = "frmFatture",
    .caption = " Velontra Pro - Emissione Fatture",
    .title = "Emissione Fatture",
    .extension = ".fat",
    .numberCaption = "FATTURA N.",
    .totalCaption = "TOTALE FATTURA:",
    .flagCaption = "Saldata",
    .flagMeansPaid = true,
    .numberingSection = "Numerazione Fatture",
    .numberingCaption = "Impostazione inizio numerazione fatture",
    .marker = "fatture",
    .articleMarker = "fat_art_",
    .ofTheDocument = "della fattura",
    .commands = kPaidDocumentCommands,
    .hints = kInvoiceHints,
    .ownCommands = kPaidDocumentOwnCommands,
    .tools = &kInvoiceTools,
    // Crimson over the document total, on white; the smaller totals on pale blue-grey.
    .look = {.pageHeading = nullptr, .rowNumbers = kMaroon, .rowAmounts = kCream, .documentTotal = kWhite,
             .totals = 0xFFDFE8E9, .totalCaption = 0xFFDC143C, .hintStrip = 0xFF5770DA, .hintText = kWhite},
};

// A linear search of the kind's own commands that compares the whole name exactly, case included,
// with each Latin-1 entry. An empty list, as quotes have, answers false for every name.
bool DocumentKind::ownsCommand(const QString& name) const {
  for (const char* c : ownCommands)
    if (name == QLatin1String(c)) return true;
  // A name is reached here only when it matches none of the entries, which includes every name for
  // a kind that owns no commands.
  return false;
}
