#include <QCheckBox>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>

#include "common/Fonts.h"
#include "common/FormPrintout.h"
#include "reports/ii/AllegatoIIPage.h"
#include "reports/iii/AllegatoIIIPage.h"
#include "reports/iv/AllegatoIVPage.h"
#include "reports/v/AllegatoVPage.h"
#include "tests/reports/PrintoutFixtures.h"
#include "tests/support/FormInk.h"
#include "tests/support/TestMain.h"

namespace {
// A page 2005 device pixels wide: u is 10 pixels.
const QSizeF kPage(2005, 2900);
constexpr double kU = 10;

QString Describe(const FormDrawItem& item) {
  return QStringLiteral("%1 @ %2,%3-%4 %5 %6%7")
      .arg(item.text)
      .arg(item.rect.left() / kU)
      .arg(item.rect.top() / kU)
      .arg(item.centred ? item.rect.right() / kU : 0)
      .arg(item.family)
      .arg(item.size)
      .arg(item.bold ? " bold" : "");
}

QString Describe(const FormTextRow& row, const QHash<QString, QString>& values) {
  return QStringLiteral("%1 @ %2,%3-%4 Tahoma %5%6")
      .arg(RowText(row.text, values))
      .arg(row.x)
      .arg(row.y)
      .arg(row.x2)
      .arg(row.size)
      .arg(row.bold ? " bold" : "");
}

QList<QRectF> InU(const std::vector<FormDrawItem>& items, FormDrawItem::Kind kind) {
  QList<QRectF> out;
  for (const FormDrawItem& item : items)
    if (item.kind == kind)
      out << QRectF(QPointF(item.rect.left() / kU, item.rect.top() / kU),
                    QPointF(item.rect.right() / kU, item.rect.bottom() / kU));
  return out;
}

bool RectLess(const QRectF& a, const QRectF& b) {
  return std::tuple(a.top(), a.left(), a.bottom(), a.right()) < std::tuple(b.top(), b.left(), b.bottom(), b.right());
}

QRectF Rect(double l, double t, double r, double b) { return FormRect(l, t, r, b); }

// The fields that hold figures: numbers, measures, dates and times.
const QStringList kFigureFields{
    "txtPagina",    "txtPagTot",     "txtPotenzaMax",  "txtIvaResp",     "txtIvaMan",      "txtDurezza",
    "txtData",      "txtArrivo",     "txtPartenza",    "txtDataInst",    "txtMax",         "txtUtile",
    "txtCanale",    "txtFumi",       "txtComburente",  "txtO2",          "txtCO2",         "txtBacharach",
    "txtCorretto",  "txtRendComb",   "txtRendMin",     "txtModulo",      "txtCircuiti",    "txtPotFrigorifera",
    "txtPotTermica", "txtSurriscalda", "txtRaffredda", "txtCondens",     "txtEvapor",      "txtIngEst",
    "txtUscEst",    "txtIngUte",     "txtUscUte",      "txtCircuito",    "txtPotTermicaNom", "txtEsterna",
    "txtMandataPri", "txtRitornoPri", "txtFluidoPri",  "txtMandataSec",  "txtRitornoSec",  "txtMorsElet",
    "txtAssorbita", "txtMaxRecupero", "txtBypass",     "txtMonossido",   "txtTempComb",    "txtAcquaUsc",
    "txtAcquaIng",  "txtMorsGene",   "txtAcquaMotore", "txtFumiValle",   "txtFumiMonte",
};

// The figure fields that take digits only: the VAT numbers.
const QStringList kDigitOnlyFields{"txtIvaResp", "txtIvaMan"};

// The program's page of each type.
FormPage PageOf(const QString& marker) {
  if (marker == "AllegatoIII") return AllegatoIIIPage();
  if (marker == "AllegatoIV") return AllegatoIVPage();
  if (marker == "AllegatoV") return AllegatoVPage();
  return AllegatoIIPage();
}

// The outlines of the form: the frame, the squares, the measurement cells, the three note boxes.
QList<QRectF> ExpectedOutlines(const PrintedForm& form) {
  QList<QRectF> out{form.outlines.first()};
  for (const FormSquare& s : form.squares) out << Rect(s.x, s.y, s.x + 3, s.y + 3);
  return out + form.outlines.mid(1);
}

// The boxes whose "X" a list of words shows, each word matched to the square it marks.
QStringList MarkedBoxes(const PrintedForm& form, const QList<PdfWord>& words, const PageFrame& frame, int dpi,
                        QStringList* strays) {
  QStringList marked;
  for (const PdfWord& w : words) {
    if (w.text != "X") continue;
    const QPointF at = frame.place(w.x, w.y, dpi);
    const FormSquare* hit = nullptr;
    for (const FormSquare& s : form.squares)
      if (qAbs(at.x() - (s.x + 0.5)) < 0.5 && qAbs(at.y() - s.y) < 0.5) hit = &s;
    if (hit)
      marked << hit->box;
    else
      *strays << QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
  }
  marked.sort();
  return marked;
}
}  // namespace

// The printed reports, each type's: the page the print window draws from the editor's card, as a
// display list, as PDF text and as a picture.
class ReportPrintout : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  QWidget* w = nullptr;
  QString type;
  PrintedForm form;

  // The case runs on this type, whose editor is opened on 2014.
  void use(const QString& marker) {
    type = marker;
    form = PrintedFormOf(marker);
    w = OpenReport(*env, marker);
  }

  void fill(const QHash<QString, QString>& values) {
    for (auto it = values.begin(); it != values.end(); ++it) SetTextOf(Control(w, it.key()), it.value());
    // Never printed, whatever they hold.
    SetTextOf(Control(w, "txtNumRapporto"), "NUMERO77");
    SetTextOf(Control(w, "txtAnnotazioni"), "NOTE88");
  }
  std::vector<FormDrawItem> displayList() { return FormDisplayList(w, PageOf(type), kPage); }
  void tick(const QStringList& boxes, bool on) {
    for (const QString& b : boxes) Control<QCheckBox>(w, b)->setChecked(on);
  }
  QStringList allBoxes() const {
    QStringList out;
    for (const FormSquare& s : form.squares) out << s.box;
    return out;
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  // Every text row of the form with its exact string, font and anchor (or centring bounds), in
  // the form's order; with a distinct value in every field, and on an empty card, where the
  // fixed texts stand alone.
  void everyTextRowAsTheFormGivesIt_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("filled");
    for (const QString& m : ReportMarkers()) {
      TypeRow(m, "a value in every field") << true;
      TypeRow(m, "an empty card") << false;
    }
  }
  void everyTextRowAsTheFormGivesIt() {
    QFETCH(QString, marker);
    QFETCH(bool, filled);
    use(marker);
    const QHash<QString, QString> values = filled ? DistinctValues(form) : QHash<QString, QString>();
    if (filled) fill(values);
    QStringList printed, expected;
    for (const FormDrawItem& item : displayList()) {
      if (item.kind != FormDrawItem::Text) continue;
      printed << Describe(item);
      QVERIFY(!item.text.contains("NUMERO77") && !item.text.contains("NOTE88"));
      // A left-anchored text runs to the page's right and bottom edges; a centred one to the bottom.
      if (!item.centred) QCOMPARE(item.rect.right(), kPage.width());
      QCOMPARE(item.rect.bottom(), kPage.height());
    }
    for (const FormTextRow& row : form.texts) expected << Describe(row, values);
    QCOMPARE(printed.size(), expected.size());
    for (qsizetype i = 0; i < printed.size(); ++i) QCOMPARE(printed[i], expected[i]);
  }

  // The outlines first (frame, the squares, the measurement cells, the three boxes), then the
  // texts, then the two filled signature lines 0.1 high.
  void outlinesTextsThenSignatureLines_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("count");
    QTest::newRow("AllegatoII") << "AllegatoII" << 95;  // 82 squares, nine cells
    QTest::newRow("AllegatoIII") << "AllegatoIII" << 68;  // 55 squares, nine cells
    QTest::newRow("AllegatoIV") << "AllegatoIV" << 73;  // 61 squares, eight cells
    QTest::newRow("AllegatoV") << "AllegatoV" << 72;    // 60 squares, eight cells
  }
  void outlinesTextsThenSignatureLines() {
    QFETCH(QString, marker);
    QFETCH(int, count);
    use(marker);
    const auto items = displayList();
    QList<QRectF> outlines = InU(items, FormDrawItem::Outline), expected = ExpectedOutlines(form);
    QCOMPARE(outlines.size(), count);
    QCOMPARE(outlines.first(), Rect(10, 10, 189, 274));
    std::sort(outlines.begin(), outlines.end(), RectLess);
    std::sort(expected.begin(), expected.end(), RectLess);
    QCOMPARE(outlines, expected);
    QCOMPARE(InU(items, FormDrawItem::Filled), (QList<QRectF>{Rect(12, 270, 82, 270.1), Rect(100, 270, 170, 270.1)}));
    const auto firstText =
        std::find_if(items.begin(), items.end(), [](auto& i) { return i.kind == FormDrawItem::Text; });
    QVERIFY(std::all_of(items.begin(), firstText, [](auto& i) { return i.kind == FormDrawItem::Outline; }));
    QVERIFY(std::all_of(items.end() - 2, items.end(), [](auto& i) { return i.kind == FormDrawItem::Filled; }));
    QVERIFY(std::all_of(firstText, items.end() - 2, [](auto& i) { return i.kind == FormDrawItem::Text; }));
  }

  // Each box, ticked alone, puts one "X" in Tahoma 9 regular at its square's (x + 0.5, y), and
  // nothing else.
  void eachBoxMarksItsOwnSquare_data() { AddReportTypes(); }
  void eachBoxMarksItsOwnSquare() {
    QFETCH(QString, marker);
    use(marker);
    for (const FormSquare& s : form.squares) {
      tick({s.box}, true);
      QStringList marks;
      for (const FormDrawItem& item : displayList())
        if (item.kind == FormDrawItem::Text && item.text == "X") marks << Describe(item);
      QCOMPARE(marks, QStringList{QStringLiteral("X @ %1,%2-0 Tahoma 9").arg(s.x + 0.5).arg(s.y)});
      tick({s.box}, false);
    }
  }

  // The page reads each of the editor's check boxes once, and each of its edit boxes once but the
  // report number and the annotations.
  void thePageReadsEachControlOnce_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("boxCount");
    QTest::addColumn<int>("editCount");
    QTest::newRow("AllegatoII") << "AllegatoII" << 82 << 53;
    QTest::newRow("AllegatoIII") << "AllegatoIII" << 55 << 52;
    QTest::newRow("AllegatoIV") << "AllegatoIV" << 61 << 49;
    QTest::newRow("AllegatoV") << "AllegatoV" << 60 << 54;
  }
  void thePageReadsEachControlOnce() {
    QFETCH(QString, marker);
    QFETCH(int, boxCount);
    QFETCH(int, editCount);
    use(marker);
    const ReportFileFormat& f = ReportFormat(marker);
    QStringList boxes = FormCheckBoxes(PageOf(marker)), squares = allBoxes(), editorBoxes = f.controls("chk");
    QCOMPARE(boxes.size(), boxCount);
    boxes.sort();
    squares.sort();
    editorBoxes.sort();
    QCOMPARE(boxes, squares);
    QCOMPARE(boxes, editorBoxes);
    QStringList sources = FormTextSources(PageOf(marker)), printed = PrintedControls(form),
                edits = f.controls("txt");
    QCOMPARE(sources.size(), editCount);
    edits.removeAll("txtNumRapporto");
    edits.removeAll("txtAnnotazioni");
    sources.sort();
    printed.sort();
    edits.sort();
    QCOMPARE(sources, printed);
    QCOMPARE(sources, edits);
  }

  // On paper, each text row's words stand at its anchor (or centred between its bounds) within
  // 0.5 of the unit, measured from the frame's top-left corner (10, 10); every font is Tahoma,
  // embedded.
  void theWordsStandAtTheirPlaces_data() { AddReportTypes(); }
  void theWordsStandAtTheirPlaces() {
    QFETCH(QString, marker);
    use(marker);
    const QHash<QString, QString> values = DistinctValues(form);
    fill(values);
    const QString pdf = PrintCard(*env, w);
    const int dpi = 300;
    const auto frame = FindFrame(PdfPageImage(pdf, dpi));
    QVERIFY(frame);
    const QList<PdfWord> words = PdfWords(pdf);
    QVERIFY(!words.isEmpty());
    QStringList misplaced;
    for (const FormTextRow& row : form.texts) {
      const QStringList tokens = RowText(row.text, values).split(u' ', Qt::SkipEmptyParts);
      // The row's words in the order of their x, on its line, from the first that can start it.
      QList<PdfWord> line;
      for (const PdfWord& word : words)
        if (qAbs(frame->place(word.x, word.y, dpi).y() - row.y) < 0.5) line << word;
      std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.x < b.x; });
      bool found = false;
      for (qsizetype i = 0; i + tokens.size() <= line.size() && !found; ++i) {
        bool same = true;
        for (qsizetype k = 0; k < tokens.size(); ++k) same = same && line[i + k].text == tokens[k];
        if (!same) continue;
        const PdfWord& first = line[i];
        const PdfWord& last = line[i + tokens.size() - 1];
        const double x = row.x2 ? (frame->place(first.x, 0, dpi).x() + frame->place(last.right, 0, dpi).x()) / 2
                                : frame->place(first.x, 0, dpi).x();
        found = qAbs(x - (row.x2 ? (row.x + row.x2) / 2 : row.x)) < 0.5;
      }
      if (!found) misplaced << RowText(row.text, values);
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join('\n')));
    for (const PdfWord& word : words) QVERIFY(word.text != "NUMERO77" && word.text != "NOTE88");

    const QStringList fonts = ToolOutput("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    static const QRegularExpression flags(QStringLiteral("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s"));
    for (const QString& font : fonts) {
      QVERIFY2(font.section(' ', 0, 0).contains("Tahoma"), qPrintable(font));
      QVERIFY2(flags.match(font).captured(1) == "yes", qPrintable(font));  // embedded
    }
  }

  // A picture of the page: the frame with sides in the ratio 179 : 264, and each square, cell,
  // box and signature line where the form puts it, u being the frame's width / 179.
  void thePictureShowsEveryLineAtItsPlace_data() { AddReportTypes(); }
  void thePictureShowsEveryLineAtItsPlace() {
    QFETCH(QString, marker);
    use(marker);
    const QImage page = PdfPageImage(PrintCard(*env, w), 300);
    const auto frame = FindFrame(page);
    QVERIFY(frame);
    QVERIFY(qAbs((frame->bottom - frame->top) / (frame->right - frame->left) - 264.0 / 179.0) < 0.002);
    auto dark = [&](double x, double y, int radius = 2) {
      const QPointF p = frame->pixel(x, y);
      return DarkNear(page, p.x(), p.y(), radius);
    };
    QStringList missing;
    for (const QRectF& r : ExpectedOutlines(form).mid(1)) {
      const QPointF c = r.center();
      if (!dark(c.x(), r.top()) || !dark(c.x(), r.bottom()) || !dark(r.left(), c.y()) || !dark(r.right(), c.y()))
        missing << QStringLiteral("%1,%2").arg(r.left()).arg(r.top());
    }
    // Empty squares: nothing ticked.
    for (const FormSquare& s : form.squares)
      if (dark(s.x + 1.5, s.y + 1.5, 4)) missing << QStringLiteral("ink in %1").arg(s.box);
    for (double x : {12.0, 100.0})
      for (double along : {1.0, 35.0, 69.0})
        if (!dark(x + along, 270.05, 1)) missing << QStringLiteral("signature %1+%2").arg(x).arg(along);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
  }

  // With a set of boxes ticked across rows and answers, then with its complement, an "X" stands
  // in exactly the ticked squares; two ticked boxes of one question both show theirs.
  void marksStandInExactlyTheTickedSquares_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QStringList>("set");
    QTest::newRow("AllegatoII") << "AllegatoII"
                                << QStringList{"chkProprietario", "chkConformeSi", "chkLibUsoNo", "chkRiscaldaAD",
                                               "chkAcsNR",        "chkLocaleNc",   "chkFumoSi",   "chkTenutaNo",
                                               "chkCalda",        "chkGasolio",    "chkForzata",  "chkComandoNc",
                                               "chkUniSi",        "chkTrattamento", "chkFunzionaNo"};
    QTest::newRow("AllegatoIII") << "AllegatoIII"
                                 << QStringList{"chkTerzo",         "chkLibCompilatoSi", "chkTrattamentoFI",
                                                "chkLocaleNc",      "chkLineeSi",        "chkLineeNo",
                                                "chkOstruzioniNo",  "chkFiamma",         "chkRiscaldamento",
                                                "chkLeakNc",        "chkIncrostazioniSi", "chkCanali",
                                                "chkFunzionaSi"};
    QTest::newRow("AllegatoIV") << "AllegatoIV"
                                << QStringList{"chkOccupante", "chkLibCompilatoSi", "chkAcsCC",   "chkLuogoInstNo",
                                               "chkAssenzePerdSi", "chkAcs",        "chkSurriscaldaAli",
                                               "chkAltroFlu",  "chkPotenzaSi",      "chkPotenzaNc", "chkDispositiviNo",
                                               "chkAssenzaNc", "chkSostituzione",   "chkFunzionaSi"};
    QTest::newRow("AllegatoV") << "AllegatoV"
                               << QStringList{"chkTrattamentoNR", "chkTrattamentoCC", "chkCaminoNc", "chkScambioCalSi"};
  }
  void marksStandInExactlyTheTickedSquares() {
    QFETCH(QString, marker);
    QFETCH(QStringList, set);
    use(marker);
    QStringList complement = allBoxes();
    for (const QString& b : set) complement.removeAll(b);
    for (const QStringList& ticked : {set, complement}) {
      tick(allBoxes(), false);
      tick(ticked, true);
      const QString pdf = PrintCard(*env, w);
      const auto frame = FindFrame(PdfPageImage(pdf, 300));
      QVERIFY(frame);
      QStringList strays;
      QStringList expected = ticked;
      expected.sort();
      QCOMPARE(MarkedBoxes(form, PdfWords(pdf), *frame, 300, &strays), expected);
      QVERIFY2(strays.isEmpty(), qPrintable(strays.join(' ')));
    }
  }

  // Every field at its capacity and every box ticked, on each type's page as the printer draws
  // it: no text's ink leaves its room or crosses another text or a box it does not lie in.
  // Figures print whole, however much smaller, "W" in every field that takes letters (a figure
  // field as much as a word field) and, in the digits case, the figures in their widest digit;
  // the notes, too long even at 60 %, are cut in their boxes with "…".
  void aCardAtCapacityKeepsEveryTextInItsPlace_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("figuresInLetters");
    for (const ReportFileFormat& f : ReportFormats()) {
      TypeRow(f.marker, "letters") << true;
      TypeRow(f.marker, "digits") << false;
    }
  }
  void aCardAtCapacityKeepsEveryTextInItsPlace() {
    QFETCH(QString, marker);
    QFETCH(bool, figuresInLetters);
    use(marker);
    const ReportFileFormat& f = ReportFormat(marker);
    const QChar digit = WidestDigit({Fonts::tahoma(9), Fonts::tahoma(9, true)});
    for (const QString& name : PrintedControls(form)) {
      const bool digits = kDigitOnlyFields.contains(name) || (!figuresInLetters && kFigureFields.contains(name));
      SetTextOf(Control(w, name), QString(f.capacity(name), digits ? digit : u'W'));
    }
    tick(allBoxes(), true);
    const QSizeF page = PrintableA4(1200);
    const std::vector<FormDrawItem> items = FormDisplayList(w, PageOf(type), page, 1200);
    const QStringList wrong = InkCrossings(items, page.width(), 1200) + CapacityFaults(items, digit);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    int cut = 0;
    for (const FormDrawItem& i : items) cut += i.kind == FormDrawItem::Text && i.text.endsWith(u'\u2026');
    QVERIFY2(cut >= 3, qPrintable(QString::number(cut)));
  }

  // The chiller's circuit number is centred between 154 and 196, bounds that pass the frame's
  // right side at 189, not on its cell (165 to 187): its widest value stands around 175, made
  // smaller to keep to its cell, with no unit.
  void theCircuitIsCentredPastTheFrame() {
    use("AllegatoIII");
    SetTextOf(Control(w, "txtCircuito"), QString(10, u'W'));
    const QString pdf = PrintCard(*env, w);
    const auto frame = FindFrame(PdfPageImage(pdf, 300));
    QVERIFY(frame);
    bool seen = false;
    for (const PdfWord& word : PdfWords(pdf)) {
      if (word.text != QString(10, u'W')) continue;
      seen = true;
      const QPointF left = frame->place(word.x, word.y, 300), right = frame->place(word.right, word.y, 300);
      QVERIFY(qAbs((left.x() + right.x()) / 2 - 175) < 0.5);
      QVERIFY2(left.x() > 165 && right.x() < 187 && right.x() - left.x() > 18, qPrintable(QString::number(left.x())));
      QVERIFY(qAbs(left.y() - 157) < 0.5);
    }
    QVERIFY(seen);
  }

  // A measurement value prints whole, centred between its own bounds (not its cell's edges),
  // past them when wider; a long observation stays on its one line, cut with "…" in its box.
  void wideValuesPrintWholeOnOneLine_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("top");
    QTest::addColumn<bool>("wider");
    // Clear of the cell's own edges at 80 and 104.
    QTest::newRow("AllegatoII") << "AllegatoII" << "txtBacharach" << QString(12, u'W') << QString() << 84.0 << 100.0 << 157.0
                                << true;
    // Bounds that cross the cell from 99 to 149: the centre is 123, not the cell's 124.
    QTest::newRow("AllegatoIV") << "AllegatoIV" << "txtRitornoPri" << QString(10, u'W') << QStringLiteral("\u00b0C") << 96.0 << 150.0 << 144.0
                                << false;
    // Bounds from 91 to 145 in a cell from 95 to 142.
    QTest::newRow("AllegatoV") << "AllegatoV" << "txtAcquaIng" << QString(10, u'W') << QStringLiteral("\u00b0C") << 91.0
                               << 145.0 << 144.3 << false;
  }
  void wideValuesPrintWholeOnOneLine() {
    QFETCH(QString, marker);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, top);
    QFETCH(bool, wider);
    use(marker);
    SetTextOf(Control(w, field), " " + value + " ");
    QStringList long_words;
    for (int i = 0; i < 25; ++i) long_words << QStringLiteral("PAROLA%1").arg(i, 3, 10, QChar(u'0'));
    SetTextOf(Control(w, "txtOsservazioni"), long_words.join(' ').left(250));
    const QString pdf = PrintCard(*env, w);
    const QImage page = PdfPageImage(pdf, 300);
    const auto frame = FindFrame(page);
    QVERIFY(frame);
    auto inked = [&](double l, double t, double r, double b) {
      const QPointF from = frame->pixel(l, t), to = frame->pixel(r, b);
      for (int y = qRound(from.y()); y <= qRound(to.y()); ++y)
        for (int x = qRound(from.x()); x <= qRound(to.x()); ++x)
          if (page.valid(x, y) && qGray(page.pixel(x, y)) < 128) return true;
      return false;
    };
    // The value's ink past both bounds.
    QCOMPARE(inked(left - 3, top + 0.5, left - 0.5, top + 2.5), wider);
    QCOMPARE(inked(right + 0.5, top + 0.5, right + 3, top + 2.5), wider);
    // The observation reaches its box's right side (187) and stops there.
    QVERIFY(inked(183, 196.5, 186.5, 198.5));
    QVERIFY(!inked(187.5, 196, 188.5, 199) && !inked(189.5, 196, 215, 199));
    // The centred line is the value and, after it, its unit.
    std::optional<QPointF> start, end;
    QList<double> observationTops;
    bool observationCut = false;
    for (const PdfWord& word : PdfWords(pdf)) {
      const QPointF from = frame->place(word.x, word.y, 300), to = frame->place(word.right, word.y, 300);
      if (word.text == value) {
        start = from;
        end = to;
      }
      if (start && !unit.isEmpty() && word.text == unit && qAbs(from.y() - start->y()) < 0.5 && from.x() > start->x())
        end = to;
      if (word.text.startsWith("PAROLA")) observationTops << from.y();
      observationCut = observationCut || word.text.endsWith(u'\u2026');
    }
    QVERIFY(start && end);
    QCOMPARE(end->x() - start->x() > right - left, wider);
    QVERIFY(qAbs((start->x() + end->x()) / 2 - (left + right) / 2) < 0.5);
    QVERIFY(qAbs(start->y() - top) < 0.5);
    // One line, made smaller: it hangs a little below 196, on the baseline of its full size.
    QVERIFY(!observationTops.isEmpty());
    const auto [highest, lowest] = std::minmax_element(observationTops.begin(), observationTops.end());
    QVERIFY2(*lowest - *highest < 0.1 && *highest > 196 && *lowest < 197.5, qPrintable(QString::number(*highest)));
    QVERIFY(observationCut);
  }
};

VELONTRA_TEST(ReportPrintout)
#include "tst_ReportPrintout.moc"
