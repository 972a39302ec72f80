/*
 * Checks, for each of the three document kinds, the texts in its tool table, the x position of the
 * print total heading, the export column layout built from the kind, and the length of one list
 * line built from a small record. Both tests are data-driven. Each _data method adds one row per
 * kind, holding a pointer to the kind's global object, and the test body fetches that row and
 * compares against it. The words list follows the field order read in eachKindHasItsWords, so
 * indices 16 to 18 are the first, total and last export headers.
 */
#include <QTest>

#include "common/RecordLayout.h"
#include "common/RecordTemplate.h"
#include "documents/DocumentExport.h"
#include "documents/DocumentKind.h"
#include "documents/DocumentLists.h"
#include "documents/DocumentRecord.h"
#include "tests/support/TestMain.h"

// The rows of the three kinds' tool tables, as the kinds' descriptions give them.
class DocumentToolKinds : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a kind with its 21 tool texts in field order, the expected totalHeadX and the
  // file width of export column 22.
  void eachKindHasItsWords_data() {
    QTest::addColumn<const DocumentKind*>("kind");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<double>("totalX");
    QTest::addColumn<int>("totalWidth");
    // print window, caption, title, number head, total head; search window, caption, prefix,
    // title; pending window, caption, flag; export window, caption, file, sheet, first, total and
    // last header, help title and words.
    QTest::newRow("preventivi") << &kQuoteKind
        << QStringList{"frmStampaPre", "Stampa preventivo", "STAMPA PREVENTIVO", "PREVENTIVO N. ", "TOTALE PREVENTIVO",
                       "frmTrovaPreventivi", " Trova preventivi in archivio", "Prev. n. ", "Riepilogo preventivi emessi",
                       "frmSospesePre", "Riepilogo preventivi in sospeso", QString::fromUtf8("Sì"), "frmExpPreventivi",
                       " Esporta archivio preventivi in Microsoft Excel", "Preventivi.xls",
                       "Riepilogo annuale preventivi", "Preventivo n.", "TOTALE PREVENTIVO", "In sospeso",
                       "Esportazione archivio preventivi in Microsoft Excel.", "tutti i preventivi emessi"}
        << 157.5 << 180;
    QTest::newRow("ricevute") << &kReceiptKind
        << QStringList{"frmStampaRic", "Stampa ricevuta", "STAMPA RICEVUTA", "RICEVUTA N. ", "TOTALE RICEVUTA",
                       "frmTrovaRicevute", " Trova ricevute in archivio", "Ric. n. ", "Riepilogo ricevute emesse",
                       "frmSospeseRic", "Riepilogo ricevute non saldate", "No", "frmExpRicevute",
                       " Esporta archivio ricevute in Microsoft Excel", "Ricevute.xls", "Riepilogo annuale ricevute",
                       "Ricevuta n.", "TOTALE RICEVUTA", "Saldata",
                       "Esportazione archivio ricevute in Microsoft Excel.", "tutte le ricevute emesse"}
        << 159.2 << 150;
    QTest::newRow("fatture") << &kInvoiceKind
        << QStringList{"frmStampaFat", "Stampa fattura", "STAMPA FATTURA", "FATTURA N. ", "TOTALE FATTURA",
                       "frmTrovaFatture", " Trova fatture in archivio", "Fatt. n. ", "Riepilogo fatture emesse",
                       "frmSospese", "Riepilogo fatture non saldate", "No", "frmExpFatture",
                       " Esporta archivio fatture in Microsoft Excel", "Fatture.xls", "Riepilogo annuale fatture",
                       "Fattura n.", "TOTALE FATTURA", "Saldata", "Esportazione archivio fatture in Microsoft Excel.",
                       "tutte le fatture emesse"}
        << 159.4 << 150;
  }
  void eachKindHasItsWords() {
    QFETCH(const DocumentKind*, kind);
    QFETCH(QStringList, words);
    QFETCH(double, totalX);
    QFETCH(int, totalWidth);
    const DocumentToolTexts& t = *kind->tools;
    QStringList actual;
    // The braced list fixes the field order, and QCOMPARE on two QStringLists checks position by
    // position, so this order must match the order of the words in every data row.
    for (const char* s : {t.printWindow, t.printCaption, t.printTitle, t.numberHead, t.totalHead, t.searchWindow,
                          t.searchCaption, t.linePrefix, t.searchTitle, t.pendingWindow, t.pendingCaption,
                          t.pendingFlag, t.exportWindow, t.exportCaption, t.exportFile, t.sheetName, t.firstHeader,
                          t.totalHeader, t.lastHeader, t.helpTitle, t.helpDocuments})
      actual << QString::fromUtf8(s);
    QCOMPARE(actual, words);
    // totalHeadX is a double, so QCOMPARE uses Qt's fuzzy comparison here, e.g. 157.5 for quotes
    // against 159.2 for receipts.
    QCOMPARE(t.totalHeadX, totalX);
    // The export: 25 columns, the kind's three headers, the grid's total always 150 wide.
    const auto columns = DocumentExportColumns(*kind);
    QCOMPARE(columns.size(), std::size_t(25));
    // words[16], words[17] and words[18] are firstHeader, totalHeader and lastHeader. So column 0
    // carries the first header into the file, column 22 the total header, and column 24 the grid
    // header.
    QCOMPARE(QString::fromUtf8(columns[0].fileHeader), words[16]);
    QCOMPARE(QString::fromUtf8(columns[22].fileHeader), words[17]);
    // Only the file width of the total column depends on the kind: 180 for quotes, 150 for
    // receipts and invoices.
    QCOMPARE(columns[22].fileWidth, totalWidth);
    QCOMPARE(columns[22].gridWidth, 150);
    QCOMPARE(QString::fromUtf8(columns[24].gridHeader), words[18]);
    // Columns 17 to 22 are right-aligned and columns 19 to 24 are editable. So 19 to 22 are both,
    // while 23 and 24 are editable but left-aligned.
    for (std::size_t c = 0; c < columns.size(); ++c) {
      QCOMPARE(columns[c].rightAligned, c >= 17 && c <= 22);
      QCOMPARE(columns[c].editable, c >= 19);
    }
  }

  // A receipt's line is one character shorter than a quote's: 158 with a total of "0,00".
  void aReceiptLineIsOneShorter_data() {
    QTest::addColumn<const DocumentKind*>("kind");
    QTest::addColumn<int>("length");
    QTest::newRow("preventivi") << &kQuoteKind << 159;
    QTest::newRow("ricevute") << &kReceiptKind << 158;
    QTest::newRow("fatture") << &kInvoiceKind << 159;
  }
  void aReceiptLineIsOneShorter() {
    QFETCH(const DocumentKind*, kind);
    QFETCH(int, length);
    // Only the number and the total are set, so the rest of the line comes from an otherwise empty
    // record.
    const RecordLayout& layout = RecordLayout::of(kDocumentRecord);
    Record r(layout);
    r.setText("NumFatt", "1");
    r.setText("TotFattura", "0,00");
    // The prefixes in the data rows differ in length: "Ric. n. " has 8 characters against 9 for
    // "Prev. n. " and "Fatt. n. ".
    const QString line = LineBuilder(layout, DocumentListLine(*kind)).build(r);
    QCOMPARE(line.size(), length);
    // The line opens with the kind's prefix, the number and " del ", e.g. "Fatt. n. 1 del " for
    // invoices.
    QVERIFY(line.startsWith(QString::fromUtf8(kind->tools->linePrefix) + "1 del "));
  }
};

VELONTRA_TEST(DocumentToolKinds)
#include "tst_DocumentToolKinds.moc"
