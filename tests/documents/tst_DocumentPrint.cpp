#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/Fonts.h"
#include "common/FormPrintout.h"
#include "documents/DocumentEditor.h"
#include "documents/DocumentLogo.h"
#include "documents/DocumentPrint.h"
#include "tests/documents/ToolFixtures.h"
#include "tests/support/FormInk.h"
#include "tests/support/PageFrame.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestMain.h"

// The print of a document: the editor's Print calculates, then the window prints the card as the
// one-page form, once a job per copy.
class DocumentPrint : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  static void setCopies(QDialog* d, const QString& copies) { Control<QLineEdit>(d, "txtCopie")->setText(copies); }

  // The display list of the card the editor shows, as the print reads it, on an A4 page of
  // 1,200 dpi in portrait.
  static std::vector<FormDrawItem> displayList(QWidget* editor, const DocumentKind& kind) {
    const Record record = static_cast<DocumentEditor*>(editor)->cardRecord();
    FormSource source{[&record](const QString& field) { return record.text(field); }};
    source.picture = [](const QString&) { return DefaultLogo(); };
    return FormDisplayList(source, DocumentPage(kind), QSizeF(9921, 14031));
  }

  // The texts of a display list with their anchors in u: left edge, or right edge for a text
  // aligned right, or centre for a centred one.
  struct Placed {
    QString text;
    char align;
    double x, y;
    int size;
    bool bold;
  };
  static QList<Placed> placedTexts(const std::vector<FormDrawItem>& items) {
    const double u = 9921 / 200.5;
    QList<Placed> out;
    for (const FormDrawItem& i : items) {
      if (i.kind != FormDrawItem::Text) continue;
      const char align = i.centred ? 'C' : i.right ? 'R' : 'L';
      const double x = i.centred ? i.rect.center().x() : i.right ? i.rect.right() : i.rect.left();
      out.append({i.text, align, x / u, i.rect.top() / u, i.size, i.bold});
    }
    return out;
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  // Card C after the print's calculation: its figures and words, exactly as printed, where the
  // form places them.
  void cardCPrintsItsTextsInPlace_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("align");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    const struct {
      const char* text;
      char align;
      double x, y;
      int size;
      bool bold;
    } rows[] = {
        {"PREVENTIVO N. 1", 'L', 96, 15, 12, true},
        {"Data emissione: 15/03/2024", 'L', 96, 20, 12, true},
        {"Termo Srl", 'L', 12, 64, 12, true},
        {"P.I. 01234567890  C.F. 01234567890", 'L', 12, 76, 12, true},
        {"Spettabile", 'L', 94, 29, 12, false},
        {"Rossi Mario", 'L', 94, 33, 12, true},
        {"20100 Milano MI", 'L', 94, 41, 12, true},
        {"Partita IVA:    09876543210", 'L', 94, 51, 12, false},
        {"Riferimenti:", 'L', 94, 57, 12, true},
        {"Sostituzione caldaia", 'L', 94, 61, 12, false},
        {"Pagamento:", 'L', 96, 69, 10, true},
        {"Quant.", 'L', 13, 96, 10, true},
        {"Prezzo", 'L', 141.5, 96, 10, true},
        {"Imp. tot.", 'L', 169.2, 96, 10, true},
        {"2", 'C', 17.5, 102, 9, true},
        {"19,99", 'R', 154.2, 102, 9, true},
        {"10", 'C', 161, 102, 9, true},
        {"35,982", 'R', 185, 102, 9, true},
        {"1", 'C', 17.5, 106, 9, true},
        {"12,50", 'R', 185, 106, 9, true},
        {"0,9999", 'R', 185, 110, 9, true},
        {"50,00", 'R', 185, 114, 9, true},
        {"TOTALE IMPONIBILE", 'L', 15.3, 225.5, 9, true},
        {"TOTALE PREVENTIVO", 'L', 157.5, 225.5, 9, true},
        {"49,48", 'R', 42, 231, 12, true},
        {"22", 'C', 50.5, 231, 12, true},
        {"10,89", 'R', 87, 231, 12, true},
        {"60,37", 'R', 119, 231, 12, true},
        {"50,00", 'R', 151, 231, 12, true},
        {"110,37", 'R', 185, 231, 12, true},
        {"TIPOLOGIA IMPIANTO:", 'L', 13, 238.5, 8, true},
        {"Gruppi termici o caldaie", 'L', 15, 241.5, 8, false},
        {"24 (kW)", 'L', 102.5, 241.5, 8, false},
        {"Tutti gli importi sono espressi in euro e decimali di euro.", 'L', 12, 261, 10, false},
        {"CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.", 'L', 12, 270.6, 8, true},
    };
    for (const auto& r : rows)
      QTest::addRow("%s at %g", r.text, r.y) << QString::fromUtf8(r.text) << QChar(r.align) << r.x << r.y << r.size
                                              << r.bold;
  }
  void cardCPrintsItsTextsInPlace() {
    QFETCH(QString, text);
    QFETCH(QChar, align);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QWidget* w = OpenQuotes();
    FillCardC(w);
    // Printing runs the calculation; the print dialog is cancelled here.
    env->ui.printAccepted = false;
    RunTool(*env, w, "cmdStampa", [](QDialog* d) { QTest::mouseClick(Control<QPushButton>(d, "btnStampa"), Qt::LeftButton); });
    // A price and an amount may read the same: the text is found where the table places it.
    bool found = false;
    for (const Placed& p : placedTexts(displayList(w, kQuoteKind)))
      found = found || (p.text == text && qAbs(p.y - y) < 0.01 && QChar(p.align) == align && qAbs(p.x - x) < 0.01 &&
                        p.size == size && p.bold == bold);
    QVERIFY(found);
  }

  // The client's fiscal-code line is left out and its place stays empty; every one of the thirty
  // rows has its place whatever it holds.
  void missingLinesKeepTheirPlaces() {
    QWidget* w = OpenQuotes();
    FillCardC(w);
    const QList<Placed> texts = placedTexts(displayList(w, kQuoteKind));
    for (const Placed& p : texts) QVERIFY(!p.text.startsWith("Codice fiscale:"));
    QList<double> rowYs;
    for (const Placed& p : texts)
      if (p.align == 'R' && p.size == 9 && qAbs(p.x - 185) < 0.01) rowYs << p.y;
    QCOMPARE(rowYs.size(), 30);
    for (int n = 1; n <= 30; ++n) QVERIFY(qAbs(rowYs[n - 1] - (102 + 4 * (n - 1))) < 0.01);
  }

  // An empty card prints the fixed texts, the company's tax line and the unit of the power.
  void anEmptyCardPrintsTheFixedTexts() {
    QWidget* w = OpenQuotes();
    QStringList texts;
    for (const Placed& p : placedTexts(displayList(w, kQuoteKind))) texts << p.text;
    for (const char* fixed : {"PREVENTIVO N. ", "Data emissione: ", "P.I.   C.F. ", "Spettabile", " (kW)", "  "})
      QVERIFY2(texts.contains(QString::fromUtf8(fixed)), fixed);
    QVERIFY(!texts.contains("Partita IVA:    "));
  }

  // The page draws its 34 rectangles, the logo first and inside its place.
  void thePageHasItsRectanglesAndLogo() {
    QWidget* w = OpenQuotes();
    const std::vector<FormDrawItem> items = displayList(w, kQuoteKind);
    QCOMPARE(items.front().kind, FormDrawItem::Picture);
    int outlines = 0, filled = 0;
    for (const FormDrawItem& i : items) {
      outlines += i.kind == FormDrawItem::Outline;
      filled += i.kind == FormDrawItem::Filled;
    }
    // Four rectangles are filled and then outlined; the rule is filled only.
    QCOMPARE(outlines, 33);
    QCOMPARE(filled, 4);
  }

  // Copies "2": the card is calculated, then two jobs of one A4 page each, named after the quote.
  void twoCopiesAreTwoOnePageJobs() {
    QWidget* w = OpenQuotes();
    FillCardC(w);
    RunTool(*env, w, "cmdStampa", [](QDialog* d) {
      setCopies(d, "2");
      QTest::mouseClick(Control<QPushButton>(d, "btnStampa"), Qt::LeftButton);
      QVERIFY(!d->isVisible());
    });
    QCOMPARE(TextOf(Control(w, "txtTotFattura")), QString("110,37"));
    const QString first = env->ui.printFiles.value(0);
    const QString second = first.left(first.size() - 4) + " (2).pdf";
    QCOMPARE(PdfPageCount(first), 1);
    QCOMPARE(PdfPageCount(second), 1);
    QVERIFY(ToolOutput("pdfinfo", {first}).contains("Preventivo n. 1"));
    // On paper, the anchors within half a unit of the frame's own measure.
    const QImage page = PdfPageImage(first, 100);
    const std::optional<PageFrame> frame = FindFrame(page);
    QVERIFY(frame);
    const struct {
      const char* word;
      char edge;
      double x, y;
    } anchors[] = {{"PREVENTIVO", 'L', 96, 15}, {"Spettabile", 'L', 94, 29}, {"35,982", 'R', 185, 102},
                   {"110,37", 'R', 185, 231}, {"TIPOLOGIA", 'L', 13, 238.5}, {"CONTRIBUTI", 'L', 12, 270.6}};
    const QList<PdfWord> words = PdfWords(first);
    for (const auto& a : anchors) {
      bool seen = false;
      for (const PdfWord& word : words) {
        if (word.text != QLatin1String(a.word)) continue;
        const QPointF at = frame->place(a.edge == 'R' ? word.right : word.x, word.y, 100);
        if (qAbs(at.y() - a.y) > 1.5) continue;
        seen = true;
        QVERIFY2(qAbs(at.x() - a.x) < 0.5, qPrintable(QStringLiteral("%1 at x %2").arg(a.word).arg(at.x())));
        QVERIFY2(qAbs(at.y() - a.y) < 0.5, qPrintable(QStringLiteral("%1 at y %2").arg(a.word).arg(at.y())));
      }
      QVERIFY2(seen, a.word);
    }
  }

  // Copies "0" prints nothing and closes; a cancelled print dialog prints nothing and stays.
  void noCopiesOrACancelledDialogPrintNothing_data() {
    QTest::addColumn<QString>("copies");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("stays");
    QTest::newRow("copies 0") << "0" << true << false;
    QTest::newRow("cancelled") << "1" << false << true;
  }
  void noCopiesOrACancelledDialogPrintNothing() {
    QFETCH(QString, copies);
    QFETCH(bool, accepted);
    QFETCH(bool, stays);
    QWidget* w = OpenQuotes();
    env->ui.printAccepted = accepted;
    bool open = false;
    RunTool(*env, w, "cmdStampa", [&](QDialog* d) {
      setCopies(d, copies);
      QTest::mouseClick(Control<QPushButton>(d, "btnStampa"), Qt::LeftButton);
      open = d->isVisible();
    });
    QCOMPARE(open, stays);
    QVERIFY(QDir(env->ui.printFolder).entryList(QDir::Files).isEmpty());
  }

  // The print window's title and its three lines: the quote's smaller title a little lower,
  // the others' as their reports' windows have them.
  void theWindowsTitleAndLines_data() {
    QTest::addColumn<const DocumentKind*>("kind");
    QTest::addColumn<int>("titleSize");
    QTest::addColumn<QPoint>("title");
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("preventivi") << &kQuoteKind << 18 << QPoint(30, 28) << QList<int>{54, 74, 94};
    QTest::newRow("ricevute") << &kReceiptKind << 20 << QPoint(30, 26) << QList<int>{56, 74, 92};
    QTest::newRow("fatture") << &kInvoiceKind << 20 << QPoint(30, 26) << QList<int>{56, 74, 92};
  }
  void theWindowsTitleAndLines() {
    QFETCH(const DocumentKind*, kind);
    QFETCH(int, titleSize);
    QFETCH(QPoint, title);
    QFETCH(QList<int>, lines);
    QWidget* w = OpenDocumentEditor(WindowSet::find(QString::fromLatin1(kind->objectName)), "2014");
    bool seen = false;
    RunTool(*env, w, "cmdStampa", [&](QDialog* d) {
      auto* label = Control<QLabel>(d, "lblTitolo");
      QCOMPARE(label->text(), QString::fromUtf8(kind->tools->printTitle));
      QCOMPARE(label->pos(), title);
      QCOMPARE(label->font().pixelSize(), titleSize);
      QVERIFY(label->font().bold());
      QList<int> tops;
      for (const char* line : {"lblInfo01", "lblInfo02", "lblInfo03"}) tops << Control(d, line)->y();
      QCOMPARE(tops, lines);
      seen = true;
    });
    QVERIFY(seen);
  }

  // A card that does not compute is not printed: the warning names the row and why, no window
  // opens.
  void aCardThatDoesNotComputeIsNotPrinted_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("no number") << "txtPrezzo03" << "abc" << "Attenzione: la riga 3 contiene un valore non numerico.";
    QTest::newRow("a price too large") << "txtPrezzo03" << "9E99"
                                       << "Attenzione: i valori della riga 3 sono troppo grandi per essere calcolati.";
    QTest::newRow("a VAT rate too large")
        << "txtPercIva" << "9E99" << QString::fromUtf8("Attenzione: l'aliquota IVA è troppo grande per essere calcolata.");
    QTest::newRow("a skipped row's discount too large")
        << "txtPercSconto08" << "9E99" << "Attenzione: i valori della riga 8 sono troppo grandi per essere calcolati.";
    QTest::newRow("an amount too large to store")
        << "txtPrezzo03" << "9999999,99"
        << QString::fromUtf8("Attenzione: l'importo della riga 3 è troppo grande per essere archiviato.");
  }
  void aCardThatDoesNotComputeIsNotPrinted() {
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QWidget* w = OpenQuotes();
    FillCardC(w);
    SetTextOf(Control(w, cell), text);
    ClickCommand(w, "cmdStampa");
    QVERIFY(env->ui.modalsShown.isEmpty());
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.messages[0].text, message + QString::fromUtf8("\n\r\n\rIl documento non è stato stampato."));
  }

  // Every field at its capacity, words in "W" and figures and the VAT numbers in their widest
  // digit, on each kind's page as the printer draws it: no text's ink leaves its room or crosses
  // another text or a box it does not lie in. Figures print whole, however much smaller; the long
  // words are made smaller, and the note, still too long at 60 %, is cut with "…".
  void aCardAtCapacityKeepsEveryTextInItsPlace_data() { AddBuiltKinds(); }
  void aCardAtCapacityKeepsEveryTextInItsPlace() {
    QFETCH(const DocumentKind*, kind);
    const QStringList digitStems{"txtNumFatt", "txtData",    "txtQuant",      "txtPrezzo",   "txtPercSconto",
                                 "txtImporto", "txtTot",     "txtPercIva",    "memPotenzaMax", "txtIvaDitta",
                                 "txtIvaCliente"};
    const QChar digit = WidestDigit({Fonts::courierNew(9), Fonts::courierNew(9, true), Fonts::tahoma(8),
                                     Fonts::courierNew(12, true)});
    QHash<QString, QString> values;  // by field
    for (const DocumentField& f : DocumentFields()) {
      if (f.flag) continue;
      const bool digits =
          std::any_of(digitStems.begin(), digitStems.end(), [&](const QString& s) { return f.control.startsWith(s); });
      values[f.control.mid(3)] = QString(f.capacity, digits ? digit : u'W');
    }
    FormSource source{[&values](const QString& field) { return values.value(field); }};
    source.picture = [](const QString&) { return DefaultLogo(); };
    const QSizeF page = PrintableA4(1200);
    const std::vector<FormDrawItem> items = FormDisplayList(source, DocumentPage(*kind), page, 1200);
    const QStringList wrong = InkCrossings(items, page.width(), 1200) + CapacityFaults(items, digit);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    // A smaller text hangs a little lower, on the baseline of its full size.
    const auto textAt = [&](double x, double y) {
      const double u = FormUnit(page.width());
      for (const FormDrawItem& i : items)
        if (i.kind == FormDrawItem::Text && qAbs(i.rect.left() - x * u) < 1 && i.rect.top() > y * u - 1 &&
            i.rect.top() < (y + 2) * u)
          return i;
      return FormDrawItem{FormDrawItem::Outline, QRectF()};
    };
    const struct {
      double x, y;
      const char* field;
      bool cut;
    } fitted[] = {{12, 64, "Ditta", false}, {94, 33, "Cliente", false}, {24, 90.5, "Note", true},
                  {44, 231, "PercIva", false}};
    for (const auto& f : fitted) {
      const FormDrawItem item = textAt(f.x, f.y);
      QVERIFY2(item.scale < 1, f.field);
      QCOMPARE(item.text.endsWith(u'\u2026'), f.cut);
      if (!f.cut) QCOMPARE(item.text, values[f.field]);
    }
  }

  // A VAT rate made smaller to keep to its cell stands on the line of the totals beside it, as
  // printed: the foot of its digits level with theirs.
  void aSmallerRateStandsOnTheTotalsLine_data() { AddBuiltKinds(); }
  void aSmallerRateStandsOnTheTotalsLine() {
    QFETCH(const DocumentKind*, kind);
    const QHash<QString, QString> values{
        {"TotImponibile", "100"}, {"PercIva", "1234567890"}, {"TotImposta", "22"}, {"TotIva", "122"}};
    FormSource source{[&values](const QString& field) { return values.value(field); }};
    source.picture = [](const QString&) { return DefaultLogo(); };
    const QSizeF page = PrintableA4(1200);
    const std::vector<FormDrawItem> items = FormDisplayList(source, DocumentPage(*kind), page, 1200);
    const double u = FormUnit(page.width());
    const auto rate = std::find_if(items.begin(), items.end(), [](const FormDrawItem& i) { return i.text == "1234567890"; });
    QVERIFY(rate != items.end());
    QVERIFY2(rate->scale < 1, qPrintable(QString::number(rate->scale)));
    // Inside the totals' cells from 229 to 236, clear of their strokes.
    const int top = qRound(229.5 * u);
    const QImage painted = PaintedPart(items, QRect(0, top, qRound(121 * u), qRound(6 * u)), 1200);
    const auto foot = [&](double left, double right) { return LowestInk(painted, qRound(left * u), qRound(right * u)); };
    const int rateFoot = foot(44.5, 56.5);
    QVERIFY(rateFoot >= 0);
    for (const auto& [left, right] : {std::pair{12.5, 43.5}, std::pair{57.5, 88.5}, std::pair{89.5, 120.5}})
      QVERIFY2(qAbs(foot(left, right) - rateFoot) <= 2,
               qPrintable(QStringLiteral("%1 / %2 at %3").arg(rateFoot).arg(foot(left, right)).arg(left)));
  }

  // A wide red logo is printed whole in its place, proportions kept, centred: red from x 12 to
  // 90 and from y 24 to 48.
  void aWideLogoIsFittedIntoItsPlace() {
    QImage red(600, 184, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(env->path("Logo.bmp"), "BMP"));
    QWidget* w = OpenQuotes();
    RunTool(*env, w, "cmdStampa", [](QDialog* d) { QTest::mouseClick(Control<QPushButton>(d, "btnStampa"), Qt::LeftButton); });
    const QImage page = PdfPageImage(env->ui.printFiles.value(0), 100);
    const std::optional<PageFrame> frame = FindFrame(page);
    QVERIFY(frame);
    const auto isRed = [&](double x, double y) {
      const QColor c = page.pixelColor(frame->pixel(x, y).toPoint());
      return c.red() > 200 && c.green() < 80 && c.blue() < 80;
    };
    for (auto [x, y] : {std::pair{13.0, 25.0}, {51.0, 36.0}, {89.0, 47.0}}) QVERIFY(isRed(x, y));
    for (auto [x, y] : {std::pair{51.0, 22.5}, {51.0, 49.5}, {92.0, 36.0}}) QVERIFY(!isRed(x, y));
  }
};

VELONTRA_TEST(DocumentPrint)
#include "tst_DocumentPrint.moc"
