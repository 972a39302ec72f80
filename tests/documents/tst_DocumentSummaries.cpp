/*
 * Checks the monthly, quarterly and annual summaries of receipts and invoices against small
 * archives built here as raw document records. Before each test, init writes a receipt archive and
 * an invoice archive into a fresh test environment. openEditor builds a bare parent widget holding
 * the archive path and year, which the summary windows read. summary() creates a window through
 * the KindOf factory table and, for month and quarter, picks a choice and presses Visualizza. The
 * tests then read the labels, lines() and count(), the messages and modal dialogs the environment
 * records, and the PDF files it prints.
 */
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "common/Controls.h"
#include "common/ImageControls.h"
#include "common/NumberText.h"
#include "common/Printing.h"
#include "documents/DocumentSummary.h"
#include "documents/invoices/TfrmRiepAnnuale.h"
#include "documents/invoices/TfrmRiepMensile.h"
#include "documents/invoices/TfrmRiepTrimestrale.h"
#include "documents/receipts/TfrmRiepAnnualeRic.h"
#include "documents/receipts/TfrmRiepMensileRic.h"
#include "documents/receipts/TfrmRiepTrimestraleRic.h"
#include "tests/documents/ToolFixtures.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestMain.h"

namespace {
// A stored document with the fields a summary reads; the rest empty, every row flag "No".
struct StoredDocument {
  // Members are filled in declaration order by aggregate initialisation, so a fixture row gives
  // number, date, the five amounts, then flag, client, VAT number and references; any left off
  // take these defaults.
  QByteArray number, date, imponibile, imposta, iva, esente, totale, flag = "No";
  QByteArray client = {}, vat = {}, references = {};
};

// Builds one full record through DocumentBytes, naming only the fields a summary reads, so every
// other field of the record stays empty.
QByteArray Bytes(const StoredDocument& d) {
  return DocumentBytes({{"txtNumFatt", d.number},       {"txtData", d.date},          {"txtCliente", d.client},
                        {"txtIvaCliente", d.vat},       {"txtRiferimenti", d.references},
                        {"txtTotImponibile", d.imponibile}, {"txtTotImposta", d.imposta}, {"txtTotIva", d.iva},
                        {"txtTotEsente", d.esente},     {"txtTotFattura", d.totale},  {"chkSaldata", d.flag}});
}

// Concatenates the records with nothing between them, so an archive is exactly the documents'
// records in list order; an empty list gives an empty archive.
QByteArray Archive(const QList<StoredDocument>& documents) {
  QByteArray all;
  for (const StoredDocument& d : documents) all += Bytes(d);
  return all;
}

// The receipts of 2014.ric in file order: one in 2013, one undated, one dated d/m/yyyy.
const QList<StoredDocument> kReceipts{
    {"1", "15/01/2014", "100,00", "22,00", "122,00", "0,00", "122,00", "S\xEC", "Alfa Srl", "01234567890", "Caldaia"},
    {"2", "03/02/2014", "50,50", "11,11", "61,61", "10,00", "71,61"},
    {"3", "28/03/2014", "0,10", "0,02", "0,12", "0,20", "0,32"},
    {"4", "05/04/2014", "200,00", "44,00", "244,00", "0,00", "244,00", "S\xEC"},
    {"5", "31/12/2013", "999,00", "219,78", "1218,78", "0,00", "1218,78"},
    {"6", "", "1,00", "0,22", "1,22", "0,00", "1,22"},
    {"7", "5/3/2014", "7,00", "1,54", "8,54", "0,00", "8,54"},
};

// The invoices of 2014.fat: four of 2014, one of 2015.
const QList<StoredDocument> kInvoices{
    {"1", "15/01/2014", "100,00", "22,00", "122,00", "0,00", "122,00", "No", "Rossi Mario", "01234567890", "Caldaia"},
    {"2", "05/03/2014", "0,00", "0,00", "0,00", "100,40", "100,40", "No", "Bianchi Srl"},
    {"3", "28/03/2014", "0,00", "0,00", "0,00", "200,20", "200,20", "S\xEC", "Verdi Luca"},
    {"4", "01/04/2014", "10,00", "2,20", "12,20", "0,00", "12,20", "No", "Neri Anna"},
    {"5", "03/01/2015", "50,00", "11,00", "61,00", "0,00", "61,00", "No", "Gialli Spa"},
};

// The summaries of a kind as the user meets them.
struct SummaryKind {
  // File extension joined to the year to name the archive, such as "2014.ric".
  QString extension;
  QString prefix;  // of a list line
  QString plural;  // "ricevute"
  // Factories indexed by period: 0 month, 1 quarter, 2 year, matching the int value of
  // SummaryPeriod the tests cast to and from.
  std::function<DocumentSummary*(QWidget*)> make[3];
};

// Index 0 is receipts and 1 invoices; the index is not range-checked, so callers pass only 0 or 1.
const SummaryKind& KindOf(int kind) {
  static const SummaryKind kinds[] = {
      {".ric",
       "Ric. n. ",
       "ricevute",
       {[](QWidget* o) -> DocumentSummary* { return new TfrmRiepMensileRic(o); },
        [](QWidget* o) -> DocumentSummary* { return new TfrmRiepTrimestraleRic(o); },
        [](QWidget* o) -> DocumentSummary* { return new TfrmRiepAnnualeRic(o); }}},
      {".fat",
       "Fatt. n. ",
       "fatture",
       {[](QWidget* o) -> DocumentSummary* { return new TfrmRiepMensile(o); },
        [](QWidget* o) -> DocumentSummary* { return new TfrmRiepTrimestrale(o); },
        [](QWidget* o) -> DocumentSummary* { return new TfrmRiepAnnuale(o); }}},
  };
  // The table is a function-local static, built once on first call and shared by every test.
  return kinds[kind];
}

// The four total labels in the order the totals rows list them: taxable, tax, exempt, total; index
// 3 is the grand total.
const QStringList kValueLabels{"lblTotImponibile", "lblTotImposta", "lblTotEsente", "lblTotale"};
const QString kFooter = "Stampa eseguita in data 12/12/2026 alle ore 10:30:00";

// The numbers of the documents a summary lists, in list order.
QStringList Numbers(const QStringList& lines, const QString& prefix) {
  QStringList numbers;
  // Skips the prefix and keeps the text up to the first blank, so "Ric. n. 1 del ..." gives "1".
  for (const QString& line : lines) numbers << line.mid(prefix.size()).section(u' ', 0, 0);
  return numbers;
}

// The non-empty lines of each page of a PDF, trimmed.
QList<QStringList> PageLines(const QString& pdf) {
  QList<QStringList> pages;
  // Pages come from the form-feed characters in the extracted text; blank lines are dropped and a
  // page left with no lines is not counted.
  for (const QString& page : PdfLayoutText(pdf).split(u'\f')) {
    QStringList kept;
    for (const QString& line : page.split(u'\n'))
      if (!line.trimmed().isEmpty()) kept << line.trimmed();
    if (!kept.isEmpty()) pages << kept;
  }
  return pages;
}

// The summaries of receipts and invoices by month, quarter and year: what they list, their exact
// totals, the documents left out, a failed read, the find, the help and the printout. Kept to this
// file: the program's own DocumentSummaries bears the same name.
class DocumentSummaries : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  // The editor a summary reads its archive and the annual summary its year from.
  std::unique_ptr<QWidget> editor;

  void openEditor(int kind, const QString& year = QStringLiteral("2014")) {
    editor = std::make_unique<QWidget>();
    // The path and the year are padded with blanks, so the summaries are expected to read past
    // surrounding blanks in both controls.
    MakeHiddenLabel(editor.get(), "lblFile")->setText(" " + env->path(year + KindOf(kind).extension) + " ");
    auto* txtAnno = new QLineEdit(editor.get());
    txtAnno->setObjectName("txtAnno");
    txtAnno->setText(year + " ");
  }

  // A summary of the kind over its archive, shown as the editor shows it: month and quarter
  // with the year in lblAnno, the choice made and Visualizza pressed; the annual at once.
  DocumentSummary* summary(int kind, SummaryPeriod period, int choice = 0) {
    // The editor is made once per test, so every summary a test opens shares it as parent and
    // reads the same archive; a test that calls openEditor itself replaces it first.
    if (!editor) openEditor(kind);
    // The parent editor owns the window, so raw pointers returned here stay valid until cleanup
    // resets the editor.
    DocumentSummary* w = KindOf(kind).make[int(period)](editor.get());
    // The year is set before show() so the window has it when the list is requested; the annual
    // window has no lblAnno and takes its year from the editor instead.
    if (period != SummaryPeriod::Year) w->control<QLabel>("lblAnno")->setText("2014");
    w->show();
    if (period != SummaryPeriod::Year) {
      w->control<QComboBox>("cboSelezione")->setCurrentIndex(choice);
      // A real mouse click on a shown window, so the summary is built the way the user gets it;
      // nothing is listed before this click.
      QTest::mouseClick(w->control<QPushButton>("btnVisualizza"), Qt::LeftButton);
    }
    return w;
  }

  static QStringList values(DocumentSummary* w) {
    QStringList texts;
    for (const QString& name : kValueLabels) texts << w->control<QLabel>(name)->text();
    return texts;
  }
  static QString text(DocumentSummary* w, const QString& label) { return w->control<QLabel>(label)->text(); }

  // The exact value of a shown total ("€ 157,60").
  static Decimal valueOf(const QString& shown) {
    // Drops the two leading characters, the euro sign and its blank, before parsing; a text that
    // does not parse stops the whole run rather than reading as zero.
    const std::optional<Decimal> v = TextToNumber(shown.mid(2));
    if (!v) qFatal("not a total: %s", qPrintable(shown));
    return *v;
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    // Both archives are rewritten before every test, so tests that append to or delete an archive
    // do not affect the next one.
    env->writeFile("2014.ric", Archive(kReceipts));
    env->writeFile("2014.fat", Archive(kInvoices));
  }
  void cleanup() {
    // The editor is reset first, deleting the summary windows it parents while the environment
    // they report into still exists.
    editor.reset();
    env.reset();
  }

  // Each window with its kind's words before any summary: caption, maximised, the design title
  // and count, the choices.
  void eachWindowHasItsWords_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("choices");
    const QStringList months{"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                             "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
    const QStringList quarters{"GENNAIO, FEBBRAIO, MARZO", "APRILE, MAGGIO, GIUGNO", "LUGLIO, AGOSTO, SETTEMBRE",
                               "OTTOBRE, NOVEMBRE, DICEMBRE"};
    // Columns: kind, period, the expected object name, caption, title label and choice items; the
    // annual rows expect no choices.
    QTest::newRow("ricevute, mese") << 0 << 0 << "frmRiepMensileRic" << " Velontra Pro - Riepilogo mensile ricevute emesse"
                                    << "Ricevute emesse nel mese." << months;
    QTest::newRow("ricevute, trimestre") << 0 << 1 << "frmRiepTrimestraleRic"
                                         << " Velontra Pro - Riepilogo trimestrale ricevute emesse"
                                         << "Ricevute emesse nel trimestre." << quarters;
    QTest::newRow("ricevute, anno") << 0 << 2 << "frmRiepAnnualeRic" << " Velontra Pro - Riepilogo annuale ricevute emesse"
                                    << "Ricevute emesse nell'anno solare." << QStringList{};
    QTest::newRow("fatture, mese") << 1 << 0 << "frmRiepMensile" << " Velontra Pro - Riepilogo mensile fatture emesse"
                                   << "Fatture emesse nel mese." << months;
    QTest::newRow("fatture, trimestre") << 1 << 1 << "frmRiepTrimestrale"
                                        << " Velontra Pro - Riepilogo trimestrale fatture emesse"
                                        << "Fatture emesse nel trimestre." << quarters;
    QTest::newRow("fatture, anno") << 1 << 2 << "frmRiepAnnuale" << " Velontra Pro - Riepilogo annuale fatture emesse"
                                   << "Fatture emesse nell'anno solare." << QStringList{};
  }
  void eachWindowHasItsWords() {
    QFETCH(int, kind);
    QFETCH(int, period);
    QFETCH(QStringList, choices);
    openEditor(kind);
    // Built but not shown and with no choice made, so every total still reads "0,00" and the count
    // reads 0.
    std::unique_ptr<DocumentSummary> w(KindOf(kind).make[period](editor.get()));
    QTEST(w->objectName(), "window");
    QTEST(w->windowTitle(), "caption");
    QTEST(text(w.get(), "titTipologia"), "title");
    QCOMPARE(text(w.get(), "panInfo"), "Il presente riepilogo contiene 0 " + KindOf(kind).plural + ".");
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    for (const QString& name : kValueLabels) QCOMPARE(text(w.get(), name), QString("0,00"));
    // The annual window has neither a choice list nor a year label, so the test checks they are
    // absent and stops there.
    if (choices.isEmpty()) {
      QVERIFY(!w->findChild<QComboBox*>("cboSelezione"));
      QVERIFY(!w->findChild<QLabel*>("lblAnno"));
      return;
    }
    auto* list = w->control<QComboBox>("cboSelezione");
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    QCOMPARE(items, choices);
    QCOMPARE(text(w.get(), "lblAnno"), QString("ANNO"));
    // The selection panel and the hidden list are checked only after show(), since isVisible is
    // false for any widget of a hidden window.
    w->show();
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY(w->control("panSelezione")->isVisible());
    QVERIFY(!w->control("panContainer")->isVisible());
    QCOMPARE(text(w.get(), "lblApri"), period == 0 ? QString("Selezionare un mese dell'anno e premere Visualizza.")
                                                   : QString("Selezionare un trimestre dell'anno e premere Visualizza."));
  }

  // The fixtures' periods: the documents listed in file order, the four totals, the count and
  // the title.
  void periods_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QString>("title");
    // Gennaio lists only receipt 1, whose totals are 100,00, 22,00, 0,00 and 122,00 as stored.
    QTest::newRow("ricevute, gennaio") << 0 << 0 << 0 << QStringList{"1"}
                                       << QStringList{"€ 100,00", "€ 22,00", "€ 0,00", "€ 122,00"}
                                       << "Ricevute emesse nel mese di gennaio 2014";
    // 5/3/2014 is March.
    QTest::newRow("ricevute, primo trimestre") << 0 << 1 << 0 << QStringList{"1", "2", "3", "7"}
                                               << QStringList{"€ 157,60", "€ 34,67", "€ 10,20", "€ 202,47"}
                                               << "Ricevute emesse nel trimestre di gennaio, febbraio, marzo 2014";
    QTest::newRow("ricevute, secondo trimestre") << 0 << 1 << 1 << QStringList{"4"}
                                                 << QStringList{"€ 200,00", "€ 44,00", "€ 0,00", "€ 244,00"}
                                                 << "Ricevute emesse nel trimestre di aprile, maggio, giugno 2014";
    // The fourth quarter has no document, yet its title is still set and its totals read zero.
    QTest::newRow("ricevute, quarto trimestre: empty, with its title")
        << 0 << 1 << 3 << QStringList{} << QStringList{"€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00"}
        << "Ricevute emesse nel trimestre di ottobre, novembre, dicembre 2014";
    // The year adds receipt 4 to the first quarter: 157,60+200,00 = 357,60 and 202,47+244,00 =
    // 446,47; receipts 5 and 6 are not listed, being dated outside the year or not dated.
    QTest::newRow("ricevute, anno") << 0 << 2 << 0 << QStringList{"1", "2", "3", "4", "7"}
                                    << QStringList{"€ 357,60", "€ 78,67", "€ 10,20", "€ 446,47"}
                                    << "Ricevute emesse nell'anno 2014";
    // Invoices 2 and 3 are wholly exempt: 100,40+200,20 = 300,60, which is also their total.
    QTest::newRow("fatture, marzo") << 1 << 0 << 2 << QStringList{"2", "3"}
                                    << QStringList{"€ 0,00", "€ 0,00", "€ 300,60", "€ 300,60"}
                                    << "Fatture emesse nel mese di marzo 2014";
    QTest::newRow("fatture, primo trimestre") << 1 << 1 << 0 << QStringList{"1", "2", "3"}
                                              << QStringList{"€ 100,00", "€ 22,00", "€ 300,60", "€ 422,60"}
                                              << "Fatture emesse nel trimestre di gennaio, febbraio, marzo 2014";
    QTest::newRow("fatture, secondo trimestre") << 1 << 1 << 1 << QStringList{"4"}
                                                << QStringList{"€ 10,00", "€ 2,20", "€ 0,00", "€ 12,20"}
                                                << "Fatture emesse nel trimestre di aprile, maggio, giugno 2014";
    // Invoice 5 belongs to the next year and is not listed, so the year holds invoices 1 to 4:
    // totals 122,00+100,40+200,20+12,20 = 434,80.
    QTest::newRow("fatture, anno") << 1 << 2 << 0 << QStringList{"1", "2", "3", "4"}
                                   << QStringList{"€ 110,00", "€ 24,20", "€ 300,60", "€ 434,80"}
                                   << "Fatture emesse nell'anno 2014";
  }
  void periods() {
    QFETCH(int, kind);
    QFETCH(int, period);
    QFETCH(int, choice);
    QFETCH(QStringList, listed);
    DocumentSummary* w = summary(kind, SummaryPeriod(period), choice);
    QCOMPARE(Numbers(w->lines(), KindOf(kind).prefix), listed);
    QTEST(values(w), "totals");
    QTEST(text(w, "titTipologia"), "title");
    QCOMPARE(text(w, "panInfo"),
             QString("Il presente riepilogo contiene %1 %2.").arg(listed.size()).arg(KindOf(kind).plural));
    QVERIFY(w->control("panContainer")->isVisible());
    // Some windows have no selection panel at all, so the check passes either when the panel is
    // missing or when it is hidden.
    QVERIFY(!w->findChild<QWidget*>("panSelezione") || !w->control("panSelezione")->isVisible());
    QVERIFY(env->ui.messages.isEmpty());
    // The total is the exact sum of the totals stored in the lines listed.
    Decimal listedSum;
    // Each line's stored total follows its "TOTALE: " caption; the sum is compared as text so both
    // sides go through the same formatting.
    for (const QString& line : w->lines()) listedSum = listedSum + *TextToNumber(line.section("TOTALE: ", 1));
    QCOMPARE(NumberToText(listedSum), NumberToText(valueOf(values(w)[3])));
  }

  // A line is the kind's list line: number and date in 25, client in 35, VAT number in 11,
  // references in 40, the total as stored.
  void theLineIsTheDocumentsListLine_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");
    // The prefix is followed by number and date padded to 25 (16 characters plus 9 blanks), client
    // padded to 35 (8 plus 27) and references padded to 40 (7 plus 33), each with two blanks
    // before its caption.
    QTest::newRow("ricevute") << 0
                              << "Ric. n. 1 del 15/01/2014" + QString(9, ' ') + "  Cliente: Alfa Srl" + QString(27, ' ') +
                                     "  P.I. 01234567890  Rif. Caldaia" + QString(33, ' ') + "  TOTALE: 122,00";
    QTest::newRow("fatture") << 1
                             << "Fatt. n. 1 del 15/01/2014           Cliente: Rossi Mario                          P.I. "
                                "01234567890  Rif. Caldaia                                   TOTALE: 122,00";
  }
  // Month choice 0 lists a single document in both fixtures, so the whole list is that one line.
  void theLineIsTheDocumentsListLine() {
    QFETCH(int, kind);
    QFETCH(QString, line);
    DocumentSummary* w = summary(kind, SummaryPeriod::Month);
    QCOMPARE(w->lines(), QStringList{line});
    // 8 prefix + 25 + 11 + 35 + 7 + 11 + 7 + 40 + 10 + 6 = 160 for receipts; the invoice prefix is
    // one character longer, giving 161.
    QCOMPARE(line.size(), kind == 0 ? 160 : 161);
  }

  // The twelve months add up to the four quarters, the quarters to the year, and in each
  // summary taxable amount, tax and exempt amount to the total.
  void monthsAddUpToQuartersAndTheYear_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("ricevute") << 0;
    QTest::newRow("fatture") << 1;
  }
  void monthsAddUpToQuartersAndTheYear() {
    QFETCH(int, kind);
    // Four running sums, one per total label, kept separately for the twelve months and the four
    // quarters.
    QList<Decimal> months(4), quarters(4);
    auto add = [](QList<Decimal>& sums, DocumentSummary* w) {
      const QStringList shown = values(w);
      for (int i = 0; i < 4; ++i) sums[i] = sums[i] + valueOf(shown[i]);
      // Within one summary taxable plus tax plus exempt must equal the total: for receipt 2,
      // 50,50+11,11+10,00 = 71,61.
      QCOMPARE(NumberToText(valueOf(shown[0]) + valueOf(shown[1]) + valueOf(shown[2])), NumberToText(valueOf(shown[3])));
    };
    int listedByMonth = 0;
    for (int m = 0; m < 12; ++m) {
      // Each call opens a new window under the same editor, so all twelve months read the one
      // archive.
      DocumentSummary* w = summary(kind, SummaryPeriod::Month, m);
      listedByMonth += w->count();
      add(months, w);
    }
    for (int q = 0; q < 4; ++q) add(quarters, summary(kind, SummaryPeriod::Quarter, q));
    DocumentSummary* year = summary(kind, SummaryPeriod::Year);
    const QStringList shown = values(year);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(NumberToText(months[i]), NumberToText(quarters[i]));
      QCOMPARE(NumberToText(quarters[i]), NumberToText(valueOf(shown[i])));
    }
    // Documents dated outside the year or not dated appear in no month and not in the year, so the
    // counts still agree: five receipts, four invoices.
    QCOMPARE(listedByMonth, year->count());
  }

  // A document of the period whose amounts are not all numbers ("" and a lone "," differ: ","
  // reads 0) is left out of list, totals and count, and the user is told after the list.
  void documentsWithoutNumbersAreLeftOut_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QByteArray>("added");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("totals");
    // r8's tax is not a number and is left out; r9's exempt amount "," reads as zero, so only
    // 100,00+10,00 = 110,00 and 122,00+12,20 = 134,20 are added.
    StoredDocument r8{"8", "10/01/2014", "5,00", "abc", "5,00", "0,00", "5,00"};
    StoredDocument r9{"9", "11/01/2014", "10,00", "2,20", "12,20", ",", "12,20"};
    // An empty exempt amount is not a number, so this receipt is left out while receipt 1 stays
    // alone in the list.
    StoredDocument blank{"10", "12/01/2014", "1,00", "0,22", "1,22", "", "1,22"};
    QTest::newRow("ricevute, gennaio") << 0 << 0 << Archive({r8, r9}) << QStringList{"1", "9"}
                                       << QStringList{"€ 110,00", "€ 24,20", "€ 0,00", "€ 134,20"};
    QTest::newRow("ricevute, an empty amount") << 0 << 0 << Archive({blank}) << QStringList{"1"}
                                               << QStringList{"€ 100,00", "€ 22,00", "€ 0,00", "€ 122,00"};
    // r6 is dated d/m/yyyy and still counts for March, raising exempt to 300,60+1,00 = 301,60;
    // r7's non-numeric total leaves it out.
    StoredDocument r6{"6", "5/3/2014", "0,00", "0,00", "0,00", "1,00", "1,00"};
    StoredDocument r7{"7", "06/03/2014", "0,00", "0,00", "0,00", "0,00", "abc"};
    QTest::newRow("fatture, marzo") << 1 << 2 << Archive({r6, r7}) << QStringList{"2", "3", "6"}
                                    << QStringList{"€ 0,00", "€ 0,00", "€ 301,60", "€ 301,60"};
  }
  void documentsWithoutNumbersAreLeftOut() {
    QFETCH(int, kind);
    QFETCH(int, choice);
    QFETCH(QByteArray, added);
    const QString archive = "2014" + KindOf(kind).extension;
    // The extra records go after the fixture's, so the listed numbers keep archive order with the
    // additions last.
    env->writeFile(archive, env->readFile(archive) + added);
    DocumentSummary* w = summary(kind, SummaryPeriod::Month, choice);
    QTEST(Numbers(w->lines(), KindOf(kind).prefix), "listed");
    QTEST(values(w), "totals");
    QFETCH(QStringList, listed);
    QCOMPARE(text(w, "panInfo"),
             QString("Il presente riepilogo contiene %1 %2.").arg(listed.size()).arg(KindOf(kind).plural));
    // Each row adds exactly one bad document, so the warning always reports a count of 1, and it
    // is the only message.
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Warning);
    QCOMPARE(env->ui.messages[0].text,
             QString("Attenzione: 1 schede non sono state considerate perché contengono valori non numerici."));
    QVERIFY(w->control("panContainer")->isVisible());
  }

  // An archive that cannot be read (a folder in its place): the access warning and no figures;
  // month and quarter stay on their choice, the annual summary shows nothing.
  void anArchiveThatCannotBeReadGivesNoFigures_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("period");
    QTest::newRow("ricevute, mese") << 0 << 0;
    QTest::newRow("ricevute, trimestre") << 0 << 1;
    QTest::newRow("ricevute, anno") << 0 << 2;
    QTest::newRow("fatture, anno") << 1 << 2;
  }
  void anArchiveThatCannotBeReadGivesNoFigures() {
    QFETCH(int, kind);
    QFETCH(int, period);
    const QString archive = "2014" + KindOf(kind).extension;
    // A folder with the archive's name makes the read fail, where a missing file would instead be
    // created empty.
    QVERIFY(QFile::remove(env->path(archive)));
    QVERIFY(QDir(env->dir.path()).mkdir(archive));
    DocumentSummary* w = summary(kind, SummaryPeriod(period));
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Warning);
    QCOMPARE(env->ui.messages[0].text, kAccess);
    QCOMPARE(w->count(), 0);
    // Month and quarter never reach their list, so they keep the selection panel showing.
    if (period != 2) {
      QVERIFY(w->control("panSelezione")->isVisible());
      QVERIFY(!w->control("panContainer")->isVisible());
      return;
    }
    // The annual window leaves its figures blank, not "0,00", which is how a failed read differs
    // from an empty archive.
    QCOMPARE(values(w), QStringList(4, QString()));
    QCOMPARE(text(w, "panInfo"), QString());
  }

  // A missing archive is created empty: an empty summary with its title, zero totals and count.
  void aMissingArchiveGivesAnEmptySummary() {
    QVERIFY(QFile::remove(env->path("2014.ric")));
    DocumentSummary* w = summary(0, SummaryPeriod::Year);
    // The summary has created the archive, and it holds zero bytes.
    QVERIFY(env->exists("2014.ric"));
    QCOMPARE(env->readFile("2014.ric").size(), 0);
    QCOMPARE(w->count(), 0);
    QCOMPARE(values(w), QStringList(4, QString("€ 0,00")));
    QCOMPARE(text(w, "titTipologia"), QString("Ricevute emesse nell'anno 2014"));
    QCOMPARE(text(w, "panInfo"), QString("Il presente riepilogo contiene 0 ricevute."));
    QVERIFY(env->ui.messages.isEmpty());
  }

  // Find-next on an empty summary is an information notice; each window class keeps its own key.
  void findNextKeepsAKeyPerWindow() {
    // The fourth receipt quarter lists nothing, so find-next has nothing to search.
    DocumentSummary* empty = summary(0, SummaryPeriod::Quarter, 3);
    empty->btnTrovaClick();
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Information);
    QCOMPARE(env->ui.messages[0].text, QString("Ricerca non applicabile: la lista non contiene nessuna voce."));

    DocumentSummary* year = summary(0, SummaryPeriod::Year);
    // The key is typed in upper case but stored lower case, so the search is made without regard
    // to case.
    year->control<QLineEdit>("txtTrova")->setText("DEL 0");
    QList<int> selected;
    for (int i = 0; i < 3; ++i) {
      year->btnTrovaClick();
      selected << year->selectedRow();
    }
    // Of 15/01, 03/02, 28/03, 05/04 and 5/3 only the second and the fourth hold "del 0".
    QCOMPARE(selected, (QList<int>{1, 3, 1}));
    QCOMPARE(year->lastFindText(), QString("del 0"));
    // A fresh month window has no key of its own, although the annual window's key is still set.
    QCOMPARE(summary(0, SummaryPeriod::Month)->lastFindText(), QString());
  }

  // Enter in the find box neither finds nor leaves it, in every summary.
  void enterKeepsTheFocusInTheFindBox_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("period");
    for (int kind = 0; kind < 2; ++kind)
      for (int period = 0; period < 3; ++period) QTest::addRow("%d, %d", kind, period) << kind << period;
  }
  void enterKeepsTheFocusInTheFindBox() {
    QFETCH(int, kind);
    QFETCH(int, period);
    DocumentSummary* w = summary(kind, SummaryPeriod(period));
    w->activateWindow();
    // The focus checks only hold once the window is truly active, so the test waits for activation
    // first.
    QVERIFY(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
    auto* find = w->control<QLineEdit>("txtTrova");
    QCOMPARE(QApplication::focusWidget(), find);
    QTest::keyClicks(find, "del");
    // Both the main Return key and the keypad Enter are tried, each leaving focus in the box.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      QTest::keyClick(find, key);
      QCOMPARE(QApplication::focusWidget(), find);
    }
    QCOMPARE(find->text(), QString("del"));
    // No row is selected and no notice is shown, so neither key started a search.
    QCOMPARE(w->selectedRow(), -1);
    QVERIFY(env->ui.messages.isEmpty());
  }

  // The help of the summaries, the same for the three windows of a kind, word for word.
  void theHelpIsTheKindsOwn_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("period");
    QTest::newRow("ricevute, mese (icoGuida)") << 0 << 0;
    QTest::newRow("ricevute, anno") << 0 << 2;
    QTest::newRow("fatture, trimestre") << 1 << 1;
  }
  void theHelpIsTheKindsOwn() {
    QFETCH(int, kind);
    QFETCH(int, period);
    const QStringList receipts{
        "Velontra Pro consente di ottenere i riepiloghi mensili, trimestrali e annuali delle ricevute emesse "
        "utilizzando i pulsanti contraddistinti, rispettivamente, dalle lettere M, T e A.",
        "Dopo aver premuto il pulsante relativo alla tipologia di riepilogo prescelta, bisogna selezionare un mese o "
        "un trimestre all'interno dell'archivio annuale aperto dall'utente. Ovviamente, se si vuole ottenere il "
        "riepilogo di tutte le ricevute emesse nell'anno solare non bisognerà effettuare nessuna selezione. A questo "
        "punto, facendo clic sul pulsante Visualizza, si ottiene l'elenco completo di tutte le ricevute emesse "
        "nell'intervallo di tempo selezionato con in calce il totale dell'imponibile, dell'imposta, delle operazioni "
        "esenti da IVA e della somma incassata al lordo dell'IVA.",
        "Per rintracciare una certa ricevuta nell'elenco del riepilogo si può utilizzare la funzione di ricerca "
        "presente in cima alla schermata di lavoro. A tal fine, si può, ad esempio, indicare il nome del Cliente di "
        "interesse e premere il pulsante Trova. Così facendo, la prima ricevuta in elenco riferita al Cliente "
        "indicato apparirà selezionata nella parte visibile dell'elenco. Per spostarsi sulla ricevuta successiva "
        "intestata allo stesso Cliente, basterà fare nuovamente clic sul pulsante Trova.",
        "Il pulsante Stampa riepilogo permette di ottenere su carta il riepilogo visualizzato in quel momento."};
    // The paragraphs are joined by one blank line each, as the help body holds them.
    QString expected = receipts.join("\n\n");
    // Invoices use the same help with only the nouns changed; "ricevuta" does not contain
    // "ricevute", so the two replacements do not touch each other's words.
    if (kind == 1) expected.replace("ricevute", "fatture").replace("ricevuta", "fattura");
    openEditor(kind);
    std::unique_ptr<DocumentSummary> w(KindOf(kind).make[period](editor.get()));
    QString title, body;
    // The handler runs while the modal help dialog is open and copies its texts out before it
    // closes.
    env->ui.modalHandlers << [&](QDialog* d) {
      title = Control<QLabel>(d, "lblTitolo")->text();
      body = Control<QPlainTextEdit>(d, "txtGuida")->toPlainText();
    };
    // The monthly window names its help icon differently from the other two, so the control is
    // picked by period.
    emit w->control<ClickLabel>(period == 0 ? "icoGuida" : "imgGuida")->clicked();
    QCOMPARE(env->ui.modalsShown, QStringList{"frmGuida"});
    QCOMPARE(title, "Riepiloghi " + KindOf(kind).plural + " emesse.");
    QCOMPARE(body, expected);
  }

  // The printout: the title, the lines, the four totals lined up and the footer.
  void thePrintoutHoldsTheTotals_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("totals");
    QTest::newRow("ricevute") << 0 << "Tipologia riepilogo: Ricevute emesse nel trimestre di gennaio, febbraio, marzo 2014"
                              << QStringList{"Imponibile:   € 157,60", "Imposta:      € 34,67", "Esente:       € 10,20",
                                             "TOTALE:       € 202,47"};
    QTest::newRow("fatture") << 1 << "Tipologia riepilogo: Fatture emesse nel trimestre di gennaio, febbraio, marzo 2014"
                             << QStringList{"Imponibile:   € 100,00", "Imposta:      € 22,00", "Esente:       € 300,60",
                                            "TOTALE:       € 422,60"};
  }
  void thePrintoutHoldsTheTotals() {
    QFETCH(int, kind);
    QFETCH(QStringList, totals);  // as printed; the PDF's text gives blanks only roughly
    DocumentSummary* w = summary(kind, SummaryPeriod::Quarter, 0);
    // The one answer is the number of copies asked for after the print confirmation.
    env->ui.inputAnswers = {QString("1")};
    w->control<QPushButton>("btnStampa")->click();
    // The first recorded message is the confirmation question, answered before the copies prompt.
    QCOMPARE(env->ui.messages.first().text, QString("Si vuole stampare il presente riepilogo?"));
    QCOMPARE(env->ui.printFiles.size(), 1);
    const QList<QStringList> pages = PageLines(env->ui.printFiles.first());
    QCOMPARE(pages.size(), 1);
    QTEST(pages[0].first(), "title");
    // After the title line come exactly count() list lines, then the closing block of totals and
    // footer.
    const QStringList printed = pages[0].mid(1, w->count());
    QCOMPARE(printed.size(), w->count());
    for (int i = 0; i < w->count(); ++i) QCOMPARE(printed[i].simplified(), w->lines()[i].simplified());
    QStringList closing;
    for (const QString& line : pages[0].mid(w->count() + 1)) closing << line.simplified();
    // Both sides are collapsed to single blanks, since the extracted PDF text keeps the padding
    // between caption and value only roughly.
    for (QString& total : totals) total = total.simplified();
    QCOMPARE(closing, totals + QStringList{kFooter});
    // The captions are padded to one width, so the four values line up.
    QList<double> euros;
    for (const PdfWord& word : PdfWords(env->ui.printFiles.first()))
      if (word.text == "€") euros << word.x;
    QCOMPARE(euros.size(), 4);
    // Every euro sign stands within half a point of the first, which holds only if the padded
    // captions share one width.
    for (double x : euros) QVERIFY2(qAbs(x - euros[0]) < 0.5, qPrintable(QString::number(x)));
    const QString info = ToolOutput("pdfinfo", {env->ui.printFiles.first()});
    // 842 by 595 points is A4 in landscape.
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+842 x 595 pts")), qPrintable(info));
  }

  // A list that ends low on its page sends the four totals and the footer to the next page
  // together; one that leaves room keeps them.
  void theTotalsMoveToTheNextPageTogether() {
    // Each call prints a fresh list of numbered lines with the same totals and returns the pages
    // of the latest print file.
    auto print = [&](int lines) {
      QStringList list;
      // Numbers are padded to three digits so each line reads as "Riga 001", matching the filter
      // below and the last-line check.
      for (int i = 1; i <= lines; ++i) list << QString("Riga %1").arg(i, 3, 10, QChar('0'));
      env->ui.inputAnswers = {QString("1")};
      SummaryPrintout(nullptr, "Titolo", list, {"€ 1,00", "€ 2,00", "€ 3,00", "€ 6,00"});
      return PageLines(env->ui.printFiles.last());
    };
    const QStringList block{"Imponibile:   € 1,00", "Imposta:      € 2,00", "Esente:       € 3,00",
                            "TOTALE:       € 6,00", kFooter};
    // How many lines the first page holds.
    const int capacity = int(print(100).first().filter(QRegularExpression("^Riga")).size());
    // Twelve lines short of capacity leaves room for the five-line block, so all stays on one page
    // with the block at its end.
    QList<QStringList> pages = print(capacity - 12);
    QCOMPARE(pages.size(), 1);
    auto simplified = [](const QStringList& lines) {
      QStringList out;
      for (const QString& line : lines) out << line.simplified();
      return out;
    };
    QCOMPARE(simplified(pages[0].mid(pages[0].size() - 5)), simplified(block));
    // Three lines short leaves too little room: the list still fills the first page, ending with
    // its last line, and the whole block moves to the second.
    pages = print(capacity - 3);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0].last(), QString("Riga %1").arg(capacity - 3, 3, 10, QChar('0')));
    QCOMPARE(simplified(pages[1]), simplified(block));
  }

  // Copies as every printout takes them: a number too large is an error and prints nothing; an
  // empty summary refuses to print.
  void copiesAndAnEmptySummary() {
    DocumentSummary* w = summary(0, SummaryPeriod::Month);
    // A copy count this large is refused, so an error is shown and nothing is printed.
    env->ui.inputAnswers = {QString("99999999999")};
    w->btnStampaClick();
    QCOMPARE(env->ui.lastKind(), MessageKind::Error);
    QCOMPARE(env->ui.lastText(), QString::fromUtf8(kInvalidCopiesText));
    QVERIFY(env->ui.printFiles.isEmpty());

    // The error is cleared so the next check counts only the empty summary's notice.
    env->ui.messages.clear();
    DocumentSummary* empty = summary(0, SummaryPeriod::Quarter, 3);
    empty->btnStampaClick();
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.messages[0].kind, MessageKind::Information);
    QCOMPARE(env->ui.messages[0].text,
             QString("Operazione di stampa non applicabile: la lista non contiene nessuna voce."));
    QVERIFY(env->ui.printFiles.isEmpty());
  }

  // From each paid kind's editor: the month of the year opened on its start panel, the archive
  // it has open; the annual summary with the editor's own year.
  void theEditorsOpenTheirSummaries_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("monthLines");
    QTest::addColumn<QStringList>("monthValues");
    QTest::addColumn<int>("yearLines");
    QTest::addColumn<QStringList>("yearShown");
    QTest::addColumn<QStringList>("windows");
    // Columns: editor window, list prefix, month index, the month's listed numbers and totals, the
    // year's line count, title and grand total, and the modal windows expected in order.
    QTest::newRow("ricevute") << "frmRicevute" << "Ric. n. " << 1 << QStringList{"2"}
                              << QStringList{"€ 50,50", "€ 11,11", "€ 10,00", "€ 71,61"} << 5
                              << QStringList{"Ricevute emesse nell'anno 2014", "€ 446,47"}
                              << QStringList{"frmRiepMensileRic", "frmRiepAnnualeRic"};
    QTest::newRow("fatture") << "frmFatture" << "Fatt. n. " << 2 << QStringList{"2", "3"}
                             << QStringList{"€ 0,00", "€ 0,00", "€ 300,60", "€ 300,60"} << 4
                             << QStringList{"Fatture emesse nell'anno 2014", "€ 434,80"}
                             << QStringList{"frmRiepMensile", "frmRiepAnnuale"};
  }
  void theEditorsOpenTheirSummaries() {
    QFETCH(QString, editor);
    QFETCH(QString, prefix);
    QFETCH(int, month);
    QFETCH(QStringList, monthLines);
    QFETCH(QStringList, monthValues);
    QFETCH(int, yearLines);
    QFETCH(QStringList, yearShown);
    QFETCH(QStringList, windows);
    // Unlike the other tests, this one uses the program's real editors, so the windows are created
    // first.
    env->createWindows();
    QWidget* opened = OpenDocumentEditor(WindowSet::find(editor), "2014");
    QStringList lines, shown;
    // RunTool presses the editor command and runs the handler on the summary dialog while it is
    // open; the month window must already show the editor's year.
    RunTool(*env, opened, "cmdRiepMensile", [&](QDialog* d) {
      auto* w = static_cast<DocumentSummary*>(d);
      QCOMPARE(w->control<QLabel>("lblAnno")->text(), QString("2014"));
      // Receipts pick the second month, which holds only receipt 2; invoices pick the third, which
      // holds invoices 2 and 3.
      w->control<QComboBox>("cboSelezione")->setCurrentIndex(month);
      QTest::mouseClick(w->control<QPushButton>("btnVisualizza"), Qt::LeftButton);
      lines = w->lines();
      shown = values(w);
    });
    QCOMPARE(Numbers(lines, prefix), monthLines);
    QCOMPARE(shown, monthValues);
    // The annual summary needs no choice; it lists as soon as it opens, with the editor's year in
    // its title.
    RunTool(*env, opened, "cmdRiepAnnuale", [&](QDialog* d) {
      auto* w = static_cast<DocumentSummary*>(d);
      lines = w->lines();
      shown = {text(w, "titTipologia"), text(w, "lblTotale")};
    });
    QCOMPARE(lines.size(), yearLines);
    QCOMPARE(shown, yearShown);
    // Exactly two modal windows opened, month before year.
    QCOMPARE(env->ui.modalsShown, windows);
  }
};
}  // namespace

VELONTRA_TEST(DocumentSummaries)
#include "tst_DocumentSummaries.moc"
