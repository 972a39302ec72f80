#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "common/FormPrintout.h"
#include "common/Printing.h"
#include "tests/support/FormInk.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

Q_DECLARE_METATYPE(FormElement)
Q_DECLARE_METATYPE(FormFont)

// The drawing language of the one-page forms: a table of elements, one interpreter, its display
// list and the page it prints.
class FormInterpreter : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  std::unique_ptr<QWidget> source;
  QByteArray picture;  // the path of a plain green picture
  std::vector<FormElement> table;

  template <class T>
  T* add(const char* name) {
    auto* c = new T(source.get());
    c->setObjectName(QString::fromLatin1(name));
    return c;
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    source = std::make_unique<QWidget>();
    add<QLineEdit>("txtA")->setText("  Alfa \t");
    auto* combo = add<QComboBox>("cboB");
    combo->setEditable(true);
    combo->setEditText(" Bravo ");
    add<QLabel>("lblC")->setText("Ci ");
    add<QCheckBox>("chkOn")->setChecked(true);
    add<QCheckBox>("chkOff");
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(Qt::green);
    picture = env->path("green.png").toUtf8();
    QVERIFY(green.save(QString::fromUtf8(picture)));
    // One element of each kind, a picture and fills of their own among them.
    table = {
        FormOutline(10, 10, 190, 40),
        FormFilled(70, 10, 100, 20, 0xFFFF0000),
        FormCheck("chkOn", 20, 50),
        FormCheck("chkOff", 30, 50),
        FormPicture(70, 30, 100, 50, picture.constData()),
        FormText(10, 60, "Ancora {txtA}/{lblC}", {"Tahoma", 10, true}),
        FormCentred(10, 60, 70, "[{cboB}]"),
        FormText(70, 60, "Blu", {}, 0xFF0000FF),
        FormFilled(10, 80, 60, 80.1),
    };
  }
  void cleanup() {
    source.reset();
    env.reset();
  }

  // Every element at its place in device pixels (u = 10 on a page 2005 pixels wide), with the
  // controls' trimmed texts joined to the fixed ones, a mark for the ticked box only, and texts
  // running to the page's right and bottom edges.
  void theDisplayListFollowsTheTable() {
    const QSizeF page(2005, 2800);
    const auto items = FormDisplayList(source.get(), table, page);
    QCOMPARE(items.size(), std::size_t(10));
    using K = FormDrawItem;
    const QRectF toEdges(0, 0, 2005, 2800);
    struct Expected {
      K::Kind kind;
      QRectF rect;
      QString text;
      int size;
      bool bold;
      bool centred;
      QColor fill;
    };
    const Expected expected[] = {
        {K::Outline, QRectF(QPointF(100, 100), QPointF(1900, 400)), {}, 0, false, false, {}},
        {K::Filled, QRectF(QPointF(700, 100), QPointF(1000, 200)), {}, 0, false, false, Qt::red},
        {K::Outline, QRectF(QPointF(200, 500), QPointF(230, 530)), {}, 0, false, false, {}},
        {K::Text, QRectF(QPointF(205, 500), toEdges.bottomRight()), "X", 9, false, false, Qt::black},
        {K::Outline, QRectF(QPointF(300, 500), QPointF(330, 530)), {}, 0, false, false, {}},
        {K::Picture, QRectF(QPointF(700, 300), QPointF(1000, 500)), QString::fromUtf8(picture), 0, false, false, {}},
        {K::Text, QRectF(QPointF(100, 600), toEdges.bottomRight()), "Ancora Alfa/Ci", 10, true, false, Qt::black},
        {K::Text, QRectF(QPointF(100, 700), QPointF(600, 2800)), "[Bravo]", 9, false, true, Qt::black},
        {K::Text, QRectF(QPointF(700, 600), toEdges.bottomRight()), "Blu", 9, false, false, Qt::blue},
        {K::Filled, QRectF(QPointF(100, 800), QPointF(600, 801)), {}, 0, false, false, Qt::black},
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
      const FormDrawItem& item = items[i];
      const Expected& e = expected[i];
      QCOMPARE(item.kind, e.kind);
      QCOMPARE(item.rect, e.rect);
      QCOMPARE(item.text, e.text);
      if (item.kind == K::Text) {
        QCOMPARE(item.family, QString("Tahoma"));
        QCOMPARE(item.size, e.size);
        QCOMPARE(item.bold, e.bold);
        QCOMPARE(item.centred, e.centred);
      }
      if (item.kind == K::Text || item.kind == K::Filled) QCOMPARE(item.fill, e.fill);
    }
  }

  // Printed to PDF, each element is where the table puts it, u being the printable width / 200.5.
  void thePrintedPageHoldsEachElementAtItsPlace() {
    QDialog window;
    window.show();
    QVERIFY(PrintForm(&window, source.get(), table, "1"));
    QVERIFY(!window.isVisible());
    QCOMPARE(env->ui.printFiles.size(), 1);
    const QString pdf = env->ui.printFiles.first();
    QCOMPARE(PdfPageCount(pdf), 1);
    const int dpi = 300;
    const QImage page = PdfPageImage(pdf, dpi);
    QVERIFY(!page.isNull());

    // Black things: the outline (10, 10)-(190, 40) is the top-left one, reaching up and left as far
    // as anything black; its strokes' centres give the origin and u.
    auto black = [&](QPoint q) {
      const QColor c(page.pixel(q));
      return c.red() < 100 && c.green() < 100 && c.blue() < 100;
    };
    // The boxes of the black, red, green and blue pixels, in the upper third where the table lies.
    QRect ink, red, green, blue;
    for (int y = 0; y < page.height() / 3; ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
      for (int x = 0; x < page.width(); ++x) {
        const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
        const QRect pixel(x, y, 1, 1);
        if (r < 100 && g < 100 && b < 100) ink |= pixel;
        if (r > 200 && g < 60 && b < 60) red |= pixel;
        if (g > 200 && r < 60 && b < 60) green |= pixel;
        if (b > 150 && r < 80 && g < 80) blue |= pixel;
      }
    }
    QVERIFY(!ink.isEmpty());
    auto strokeCentre = [&](QPoint from, QPoint step) {
      QPoint q = from;
      while (page.valid(q) && !black(q)) q += step;
      const QPoint start = q;
      while (page.valid(q) && black(q)) q += step;
      return (QPointF(start) + QPointF(q - step)) / 2;
    };
    const double left = strokeCentre({0, ink.top() + 20}, {1, 0}).x();
    const double top = strokeCentre({ink.left() + 20, 0}, {0, 1}).y();
    const double right = strokeCentre({qRound(left) + 6, qRound(top) + 20}, {1, 0}).x();
    const double u = (right - left) / 180;

    // u from the printer itself: its printable width at this picture's resolution / 200.5.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFormat(QPrinter::PdfFormat);
    const double printable = printer.pageLayout().paintRect(QPageLayout::Inch).width() * dpi;
    QVERIFY2(qAbs(u - printable / 200.5) < 0.012, qPrintable(QString::number(u)));
    const QPointF origin(left - 10 * u, top - 10 * u);
    auto at = [&](double x, double y) { return origin + QPointF(x * u, y * u); };

    // The red fill and the green picture, each within two pixels of its place; the blue text at
    // its anchor.
    auto near = [](QRect box, QPointF topLeft, QPointF bottomRight) {
      return qAbs(box.left() - topLeft.x()) <= 2 && qAbs(box.top() - topLeft.y()) <= 2 &&
             qAbs(box.right() + 1 - bottomRight.x()) <= 2 && qAbs(box.bottom() + 1 - bottomRight.y()) <= 2;
    };
    QVERIFY(near(red, at(70, 10), at(100, 20)));
    QVERIFY(near(green, at(70, 30), at(100, 50)));
    QVERIFY(blue.left() >= at(70, 60).x() - 2 && blue.top() >= at(70, 60).y() - 2 && blue.top() < at(70, 64).y());

    // The squares' edges; an "X" inside the ticked one only.
    for (double x : {20.0, 30.0}) {
      QVERIFY(DarkNear(page, at(x + 1.5, 50).x(), at(x + 1.5, 50).y(), 2));
      QVERIFY(DarkNear(page, at(x + 1.5, 53).x(), at(x + 1.5, 53).y(), 2));
      QVERIFY(DarkNear(page, at(x, 51.5).x(), at(x, 51.5).y(), 2));
      QVERIFY(DarkNear(page, at(x + 3, 51.5).x(), at(x + 3, 51.5).y(), 2));
    }
    QVERIFY(DarkNear(page, at(21.5, 51.5).x(), at(21.5, 51.5).y(), 4));
    QVERIFY(!DarkNear(page, at(31.5, 51.5).x(), at(31.5, 51.5).y(), 8));
    // The thin filled line.
    for (double x : {15.0, 35.0, 55.0}) QVERIFY(DarkNear(page, at(x, 80).x(), at(x, 80).y(), 1));

    // The texts: anchored at their top-left corners, the centred one centred between 10 and 60.
    const QList<PdfWord> words = PdfWords(pdf);
    auto word = [&](const QString& text) {
      for (const PdfWord& w : words)
        if (w.text == text) return w;
      return PdfWord{-1, -1, {}};
    };
    auto inU = [&](double xPt, double yPt) {
      return QPointF((xPt * dpi / 72 - origin.x()) / u, (yPt * dpi / 72 - origin.y()) / u);
    };
    const PdfWord ancora = word("Ancora");
    QVERIFY(ancora.x >= 0);
    QVERIFY((inU(ancora.x, ancora.y) - QPointF(10, 60)).manhattanLength() < 1);
    QVERIFY(word("Alfa/Ci").x > ancora.x);
    const PdfWord bravo = word("[Bravo]");
    QVERIFY(bravo.x >= 0);
    QVERIFY(qAbs(inU((bravo.x + bravo.right) / 2, bravo.y).x() - 35) < 0.5);
    QVERIFY(qAbs(inU(bravo.x, bravo.y).y() - 70) < 0.5);
    const PdfWord mark = word("X");
    QVERIFY(qAbs(inU(mark.x, mark.y).x() - 20.5) < 0.5);
    QVERIFY(qAbs(inU(mark.x, mark.y).y() - 50) < 0.5);
  }

  // A text kept to a room: drawn as it is when it fits; otherwise as large as fits, words down to
  // 60 % of their size, then cut and ended in "…", figures whole and as much smaller as their
  // room needs. A centred text has the same width on both sides of its centre, a right-aligned
  // one reaches from its right edge leftwards.
  void aTextKeepsToItsRoom_data() {
    QTest::addColumn<FormElement>("element");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("width");     // the width the room leaves the text, in u
    QTest::addColumn<QString>("outcome");  // "as is", "smaller", "cut" or "below 60 %"
    const FormFont courier{"Courier New", 10, false};
    const QString w30(30, u'W'), digits(30, u'8');
    QTest::newRow("words that fit") << FormWords(FormText(10, 60, "{txtV}", courier), 10, 100) << w30 << 90.0
                                    << "as is";
    QTest::newRow("words a little long") << FormWords(FormText(10, 60, "{txtV}", courier), 10, 50) << w30 << 40.0
                                         << "smaller";
    QTest::newRow("words far too long") << FormWords(FormText(10, 60, "{txtV}", courier), 10, 30) << w30 << 20.0
                                        << "cut";
    QTest::newRow("a figure a little long") << FormFigures(FormRight(0, 60, 60, "{txtV}", courier), 20, 70)
                                            << digits << 40.0 << "smaller";
    QTest::newRow("a figure far too long") << FormFigures(FormRight(0, 60, 60, "{txtV}", courier), 40, 70)
                                           << digits << 20.0 << "below 60 %";
    QTest::newRow("a centred figure of letters far too long")
        << FormFigures(FormCentred(20, 60, 60, "{txtV}", courier), 30, 50) << w30 << 20.0 << "below 60 %";
    // Centred on 40 in a room from 30 to 70: 20 wide, not 40.
    QTest::newRow("a centred figure") << FormFigures(FormCentred(20, 60, 60, "{txtV}", courier), 30, 70)
                                      << QString(14, u'8') << 20.0 << "smaller";
    QTest::newRow("a text with no room") << FormText(150, 60, "{txtV}", courier) << w30 << 0.0 << "as is";
  }
  void aTextKeepsToItsRoom() {
    QFETCH(FormElement, element);
    QFETCH(QString, value);
    QFETCH(double, width);
    QFETCH(QString, outcome);
    add<QLineEdit>("txtV")->setText(value);
    const QSizeF page(9921, 14031);
    const int dpi = 1200;
    const double u = FormUnit(page.width());
    const std::vector<FormElement> one{element};
    const auto items = FormDisplayList(source.get(), one, page, dpi);
    QCOMPARE(items.size(), std::size_t(1));
    const FormDrawItem& item = items.front();
    const QImage device = InkDevice(dpi);
    const QRectF ink = TextInk(item, device);
    if (outcome == "as is") {
      QCOMPARE(item.text, value);
      QCOMPARE(item.scale, 1.0);
      return;
    }
    FormDrawItem whole = item;
    whole.text = value;
    whole.scale = 1;
    QVERIFY(TextInk(whole, device).width() > width * u);
    if (outcome == "cut") {
      QCOMPARE(item.scale, 0.6);
      QVERIFY(item.text.endsWith(u'\u2026'));
      QVERIFY(value.startsWith(item.text.chopped(1)));
      QVERIFY(ink.width() <= width * u);
      return;
    }
    QCOMPARE(item.text, value);
    const bool smallest = outcome == "below 60 %";
    QVERIFY2(smallest ? item.scale < 0.6 : item.scale >= 0.6 && item.scale < 1, qPrintable(QString::number(item.scale)));
    // As large as fits, a little short of the room's edges.
    QVERIFY2(ink.width() <= width * u && ink.width() > 0.95 * width * u, qPrintable(QString::number(ink.width() / u)));
    QVERIFY(ink.left() >= element.roomLeft * u && ink.right() <= element.roomRight * u);
  }

  // A text made smaller stands on the line it has at its table's size: its baseline, and the foot
  // of its painted digits, level with a neighbour of the same font at full size on its line.
  void aSmallerTextKeepsItsBaseline_data() {
    QTest::addColumn<FormElement>("element");
    QTest::addColumn<FormFont>("font");
    const FormFont courier{"Courier New", 10, false}, tahoma{"Tahoma", 9, true};
    QTest::newRow("words made smaller") << FormWords(FormText(10, 60, "{txtV}", courier), 10, 45) << courier;
    QTest::newRow("words cut") << FormWords(FormText(10, 60, "{txtV}", courier), 10, 25) << courier;
    QTest::newRow("a figure far too long") << FormFigures(FormRight(0, 60, 60, "{txtV}", courier), 40, 70)
                                           << courier;
    QTest::newRow("a centred figure") << FormFigures(FormCentred(20, 60, 60, "{txtV}", tahoma), 30, 70) << tahoma;
  }
  void aSmallerTextKeepsItsBaseline() {
    QFETCH(FormElement, element);
    QFETCH(FormFont, font);
    add<QLineEdit>("txtV")->setText(QString(30, u'8'));
    const QSizeF page(9921, 14031);
    const int dpi = 1200;
    const double u = FormUnit(page.width());
    const std::vector<FormElement> table{element, FormText(75, 60, "8", font)};
    const auto items = FormDisplayList(source.get(), table, page, dpi);
    QCOMPARE(items.size(), std::size_t(2));
    const FormDrawItem &smaller = items[0], &neighbour = items[1];
    QVERIFY2(smaller.scale < 1, qPrintable(QString::number(smaller.scale)));
    QCOMPARE(neighbour.scale, 1.0);
    const QImage device = InkDevice(dpi);
    const auto baseline = [&](const FormDrawItem& item) {
      return item.rect.top() + QFontMetricsF(FormItemFont(item), &device).ascent();
    };
    QVERIFY2(qAbs(baseline(smaller) - baseline(neighbour)) < 1,
             qPrintable(QStringLiteral("%1 / %2").arg(baseline(smaller)).arg(baseline(neighbour))));
    // Painted, the line from 55 to 70 u down: digits stand on the baseline.
    const QImage painted = PaintedPart(items, QRect(0, qRound(55 * u), qRound(90 * u), qRound(15 * u)), dpi);
    const int foot = LowestInk(painted, qRound(element.roomLeft * u), qRound(element.roomRight * u));
    const int neighbourFoot = LowestInk(painted, qRound(75 * u), qRound(85 * u));
    QVERIFY(foot >= 0 && neighbourFoot >= 0);
    QVERIFY2(qAbs(foot - neighbourFoot) <= 2, qPrintable(QStringLiteral("%1 / %2").arg(foot).arg(neighbourFoot)));
  }

  // A failure while drawing closes the window all the same and reaches the caller.
  void aFailureWhileDrawingStillClosesTheWindow() {
    QDialog window;
    window.show();
    const FormElement broken[] = {FormText(10, 10, "{txtMissing}")};
    QVERIFY_THROWS_EXCEPTION(std::logic_error, PrintForm(&window, source.get(), broken, "1"));
    QVERIFY(!window.isVisible());
  }

  // Nothing printed and the window left open: a cancelled print dialog, or a copies text too
  // large for a number, which is refused before the dialog.
  void nothingPrintedAndTheWindowStays_data() {
    QTest::addColumn<QString>("copies");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("cancelled dialog") << "3" << false;
    QTest::newRow("copies too large") << "99999999999" << true;
  }
  void nothingPrintedAndTheWindowStays() {
    QFETCH(QString, copies);
    QFETCH(bool, accepted);
    QDialog window;
    window.show();
    env->ui.printAccepted = accepted;
    QVERIFY(!PrintForm(&window, source.get(), table, copies));
    QVERIFY(window.isVisible());
    QVERIFY(env->ui.printFiles.isEmpty());  // no print dialog was accepted
    QCOMPARE(env->ui.messages.size(), accepted ? 1 : 0);
    if (accepted) QCOMPARE(env->ui.lastText(), QString::fromUtf8(kInvalidCopiesText));
  }
};

VELONTRA_TEST(FormInterpreter)
#include "tst_FormInterpreter.moc"
