#pragma once
// The document record as its file format gives it, independent of the program's tables: every
// field by its control with its offset, the rows' columns by their first offset and stride;
// plus helpers to open an editor of the family on a year and to drive its card, and the kinds
// of document as tests that run for each kind expect them.
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTest>

#include "common/FieldTable.h"
#include "common/Forms.h"
#include "common/WindowSet.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestEnv.h"

inline constexpr int kDocumentSize = 4836;

inline QString Row(int row) { return QStringLiteral("%1").arg(row, 2, 10, QChar(u'0')); }

// Every field by its control, in record order, with its offset and capacity (a flag: 2).
struct DocumentField {
  QString control;
  int offset;
  int capacity;
  bool flag = false;
};

inline const QList<DocumentField>& DocumentFields() {
  static const QList<DocumentField> fields = [] {
    QList<DocumentField> f{
        {"txtNumFatt", 0, 30},        {"txtData", 31, 20},          {"txtDitta", 52, 50},
        {"txtViaDitta", 103, 50},     {"txtCapDitta", 154, 12},     {"txtCittaDitta", 167, 50},
        {"txtProvDitta", 218, 2},     {"txtIvaDitta", 221, 30},     {"txtCodFiscDitta", 252, 30},
        {"txtLibero01", 283, 50},     {"txtLibero02", 334, 50},     {"txtCliente", 385, 50},
        {"txtViaCliente", 436, 50},   {"txtCapCliente", 487, 12},   {"txtCittaCliente", 500, 50},
        {"txtProvCliente", 551, 2},   {"txtIvaCliente", 554, 30},   {"txtCodFiscCliente", 585, 30},
        {"txtRiferimenti", 616, 50},  {"txtPagamento", 667, 50},    {"txtBanca", 718, 50},
        {"txtIban", 769, 50},         {"memImpianto", 820, 50},     {"memCatasto", 871, 50},
        {"memMatricola", 922, 30},    {"memFabbricante", 953, 30},  {"memModello", 984, 30},
        {"memPotenzaMax", 1015, 20},
    };
    const struct {
      const char* stem;
      int first, stride, capacity;
    } columns[] = {{"txtQuant", 1036, 7, 6},         {"txtCodice", 1246, 21, 20}, {"txtDesc", 1876, 56, 55},
                   {"txtPrezzo", 3556, 11, 10},      {"txtPercSconto", 3886, 7, 6}, {"txtImporto", 4096, 11, 10},
                   {"chkEs", 4426, 3, 2}};
    for (const auto& c : columns)
      for (int r = 1; r <= 30; ++r)
        f.append({c.stem + Row(r), c.first + c.stride * (r - 1), c.capacity, QLatin1String(c.stem) == "chkEs"});
    f << DocumentField{"txtTotImponibile", 4516, 10} << DocumentField{"txtPercIva", 4527, 10}
      << DocumentField{"txtTotImposta", 4538, 10} << DocumentField{"txtTotIva", 4549, 10}
      << DocumentField{"txtTotEsente", 4560, 10} << DocumentField{"txtTotFattura", 4571, 10}
      << DocumentField{"txtNote", 4582, 250} << DocumentField{"chkSaldata", 4833, 2, true};
    return f;
  }();
  return fields;
}

inline const DocumentField& DocumentFieldOf(const QString& control) {
  for (const DocumentField& f : DocumentFields())
    if (f.control == control) return f;
  qFatal("no field %s", qPrintable(control));
}

// A record: the given texts (Windows-1252 as Latin-1 here) at their fields, every flag "No".
inline QByteArray DocumentBytes(const QList<QPair<QString, QByteArray>>& texts) {
  QList<QPair<int, QByteArray>> fields;
  for (const DocumentField& f : DocumentFields())
    if (f.flag) fields.append({f.offset, QByteArray("No")});
  for (const auto& [control, text] : texts) fields.append({DocumentFieldOf(control).offset, text});
  return RecordBytes(kDocumentSize, fields);
}

// An archive of records numbered Q1, Q2..., each for client C1, C2...
inline QByteArray QuoteArchive(int records) {
  QByteArray all;
  for (int i = 1; i <= records; ++i)
    all += DocumentBytes({{"txtNumFatt", "Q" + QByteArray::number(i)}, {"txtData", "01/02/2014"},
                          {"txtCliente", "C" + QByteArray::number(i)}});
  return all;
}

// The text a record holds at a field.
inline QByteArray StoredText(const QByteArray& file, int position, const QString& control) {
  const DocumentField& f = DocumentFieldOf(control);
  const QByteArray r = file.mid((position - 1) * kDocumentSize, kDocumentSize);
  return r.mid(f.offset + 1, quint8(r[f.offset]));
}

inline QWidget* QuoteEditor() { return WindowSet::find(QStringLiteral("frmPreventivi")); }

// Shows an editor as the main menu does and opens a year's archive on it.
inline QWidget* OpenDocumentEditor(QWidget* w, const QString& year) {
  ShowActive(w);
  // The headless screen is 800 x 600; the editor is made for 1024 x 768 and more.
  w->showNormal();
  w->resize(1016, 713);
  SetFieldText(Control(w, "txtAnno"), year);
  QTest::mouseClick(Control<QPushButton>(w, "btnApri"), Qt::LeftButton);
  QApplication::processEvents();
  return w;
}

inline QWidget* OpenQuotes(const QString& year = QStringLiteral("2014")) {
  return OpenDocumentEditor(QuoteEditor(), year);
}

// A kind of document as the user meets it: what the tests that run for every kind expect.
struct DocumentKindCase {
  QString window;
  QString extension;
  QString caption;
  QString numberCaption;
  QString totalCaption;
  QString flagCaption;
  QString numberingSection;
  QString marker;
  QString ofTheDocument;  // the document in Save's warnings
  QString articleMarker;  // the article picker's marker of a row, before the row's two digits
  // The hints worded for the kind, of the commands and the last box every kind has.
  QList<QPair<QString, QString>> hints;
  // The card's look: the pages' heading (empty: the rows each holds), the row numbers' colour
  // (invalid: plain), the boxes of the row amounts, of the document total and of the other
  // totals, the total's caption, the status strip and its hints.
  struct {
    QString heading;
    QColor rowNumbers, rowAmounts, documentTotal, totals, totalCaption, strip, hints;
  } look;
};

inline const QList<DocumentKindCase>& DocumentKindCases() {
  static const QList<DocumentKindCase> kinds{
      {"frmPreventivi", ".pre", " Velontra Pro - Emissione Preventivi", "PREVENTIVO N.", "TOTALE PREVENTIVO:",
       "In sospeso", "Numerazione Preventivi", "preventivi", "del preventivo", "pre_art_",
       {{"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."},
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
        {"chkSaldata", "Contrassegna come preventivo in sospeso."}},
       {"", QColor(), Qt::white, Qt::white, Qt::white, QColor(0x80, 0x00, 0x00), Qt::white, Qt::black}},
      {"frmRicevute", ".ric", " Velontra Pro - Emissione Ricevute", "RICEVUTA N.", "TOTALE RICEVUTA:", "Saldata",
       "Numerazione Ricevute", "ricevute", "della ricevuta", "ric_art_",
       {{"cmdNuovo", "Predispone la schermata per l'emissione di una nuova ricevuta."},
        {"cmdSalva", "Salva o aggiorna la ricevuta corrente."},
        {"cmdTrova", "Trova una ricevuta in archivio."},
        {"cmdSospese", "Visualizza il riepilogo delle ricevute non saldate."},
        {"cmdStampa", "Stampa la ricevuta corrente."},
        {"cmdPrimo", "Visualizza la prima ricevuta in archivio."},
        {"cmdIndietro", "Visualizza la ricevuta precedente in archivio."},
        {"cmdAvanti", "Visualizza la ricevuta successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima ricevuta in archivio."},
        {"cmdEsporta", "Esporta le ricevute in archivio in un file di Microsoft Excel."},
        {"cmdNumerazione", "Imposta il numero da cui si vuole far partire la numerazione delle ricevute."},
        {"chkSaldata", "Contrassegna come ricevuta saldata."}},
       {"PRODOTTI E SERVIZI FORNITI", QColor(0x80, 0x00, 0x00), QColor(0xFD, 0xF1, 0xDA), QColor(0xFD, 0xF1, 0xDA),
        Qt::white, QColor(0x80, 0x00, 0x00), QColor(0x48, 0x3D, 0x8B), Qt::white}},
      {"frmFatture", ".fat", " Velontra Pro - Emissione Fatture", "FATTURA N.", "TOTALE FATTURA:", "Saldata",
       "Numerazione Fatture", "fatture", "della fattura", "fat_art_",
       {{"cmdNuovo", "Predispone la schermata per l'emissione di una nuova fattura."},
        {"cmdSalva", "Salva o aggiorna la fattura corrente."},
        {"cmdTrova", "Trova una fattura in archivio."},
        {"cmdSospese", "Visualizza il riepilogo delle fatture non saldate."},
        {"cmdStampa", "Stampa la fattura corrente."},
        {"cmdPrimo", "Visualizza la prima fattura in archivio."},
        {"cmdIndietro", "Visualizza la fattura precedente in archivio."},
        {"cmdAvanti", "Visualizza la fattura successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima fattura in archivio."},
        {"cmdEsporta", "Esporta le fatture in archivio in un file di Microsoft Excel."},
        {"cmdNumerazione", "Imposta il numero da cui si vuole far partire la numerazione delle fatture."},
        {"chkSaldata", "Contrassegna come fattura saldata."}},
       {"", QColor(0x80, 0x00, 0x00), QColor(0xFD, 0xF1, 0xDA), Qt::white, QColor(0xDF, 0xE8, 0xE9),
        QColor(0xDC, 0x14, 0x3C), QColor(0x57, 0x70, 0xDA), Qt::white}},
  };
  return kinds;
}

// The global data of a test class whose every case runs once for each kind of document built.
inline void AddDocumentKinds() {
  QTest::addColumn<int>("documentKind");
  QTest::newRow("quotes") << 0;
  QTest::newRow("receipts") << 1;
  QTest::newRow("invoices") << 2;
}

// The kind the current case runs for.
inline const DocumentKindCase& CurrentKind() {
  QFETCH_GLOBAL(int, documentKind);
  return DocumentKindCases()[documentKind];
}
inline QString Archive(const QString& year = QStringLiteral("2014")) { return year + CurrentKind().extension; }
inline QWidget* DocumentEditorWindow() { return WindowSet::find(CurrentKind().window); }
inline QWidget* OpenDocuments(const QString& year = QStringLiteral("2014")) {
  return OpenDocumentEditor(DocumentEditorWindow(), year);
}

inline bool Ticked(QWidget* window, const QString& box) { return Control<QCheckBox>(window, box)->isChecked(); }

inline const QString kUnexpected =
    QString::fromUtf8("Attenzione: si è verificato un errore imprevisto e l'operazione non è stata completata.");
inline const QString kNotSaved = QString::fromUtf8("\n\r\n\rLa scheda non è stata salvata.");
inline const QStringList kTotals{"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"};
// The configuration keys of the issuing company with their controls, in the order of the file.
inline const QList<QPair<QString, QString>> kCompanyKeys{
    {"Nome", "txtDitta"},
    {"Indirizzo", "txtViaDitta"},
    {"CAP", "txtCapDitta"},
    {"Comune", "txtCittaDitta"},
    {"Provincia", "txtProvDitta"},
    {"Partita IVA", "txtIvaDitta"},
    {"Codice Fiscale", "txtCodFiscDitta"},
    {"Campo Libero 1", "txtLibero01"},
    {"Campo Libero 2", "txtLibero02"},
    {"Pagamento", "txtPagamento"},
    {"Banca Appoggio", "txtBanca"},
    {"Iban", "txtIban"},
    {"Aliquota Iva", "txtPercIva"},
};
