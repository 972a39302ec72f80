#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "common/Forms.h"
#include "common/WindowSet.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

namespace {
// A window at the size it is designed for, its card shown: a yearly editor opens 2026.
QWidget* ShowCard(const QString& name) {
  QWidget* w = WindowSet::find(name);
  ShowActive(w);
  w->showNormal();
  w->resize(1016, 713);
  if (auto* open = w->findChild<QPushButton*>(QStringLiteral("btnApri"))) {
    SetFieldText(Control(w, "txtAnno"), QStringLiteral("2026"));
    QTest::mouseClick(open, Qt::LeftButton);
  }
  QApplication::processEvents();
  return w;
}

// The width in which a box draws its text: inside its frame and the style's padding, less its
// text margins and the two pixels it keeps on either side.
int TextRoom(const QLineEdit* box) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
  return contents.width() - box->textMargins().left() - box->textMargins().right() - 4;
}

QRect InWindow(QWidget* w, const QString& name) {
  QWidget* c = Control(w, name);
  return QRect(c->mapTo(w, QPoint(0, 0)), c->size());
}
}  // namespace

// The cards of the archive editors at the window's design size: boxes wide enough for what they
// typically hold, the command column on its side of the card.
class EditorCards : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  void cleanup() { env.reset(); }

  void typicalValuesShowWhole_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    const QString fiscalCode = "RSSMRA85T10A562S";
    const QString iban = "IT60X0542811101000000123456";
    QTest::newRow("client e-mail") << "frmAnagrafica" << "txtEmail" << "giulia.bianchi@impiantitermici.info";
    QTest::newRow("client IBAN") << "frmAnagrafica" << "txtIban" << iban;
    QTest::newRow("client fiscal code") << "frmAnagrafica" << "txtCodFisc" << fiscalCode;
    for (const char* plant : {"frmTipo1", "frmTipo2", "frmTipo3", "frmTipo4"})
      QTest::addRow("%s responsible party", plant) << plant << "txtCodFiscResp" << fiscalCode;
    for (const char* report : {"frmAllegatoII", "frmAllegatoIII", "frmAllegatoIV", "frmAllegatoV"})
      QTest::addRow("%s responsible party", report) << report << "txtCodFiscResp" << fiscalCode;
    QTest::newRow("article purchase date") << "frmMagazzino" << "txtData" << "11/12/2026";
    for (const char* document : {"frmPreventivi", "frmRicevute", "frmFatture"}) {
      QTest::addRow("%s IBAN", document) << document << "txtIban" << iban;
      QTest::addRow("%s company", document) << document << "txtCodFiscDitta" << fiscalCode;
      QTest::addRow("%s client", document) << document << "txtCodFiscCliente" << fiscalCode;
    }
  }
  void typicalValuesShowWhole() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QWidget* w = ShowCard(window);
    // The card keeps to the window: nothing pushes it wider than designed.
    QCOMPARE(w->size(), QSize(1016, 713));
    auto* edit = Control<QLineEdit>(w, box);
    QVERIFY(edit->isVisible());
    const int advance = edit->fontMetrics().horizontalAdvance(value);
    QVERIFY2(advance <= TextRoom(edit), qPrintable(QStringLiteral("%1 pixels of text in %2").arg(advance).arg(TextRoom(edit))));
  }

  // The command column stands on its side of the card; beside a right one the record bar stands
  // under it and the status strip runs along the bottom, white Tahoma 12 on its colour.
  void commandColumnSide_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("white");
    QTest::addColumn<QColor>("strip");  // invalid: the strip is not painted
    QTest::newRow("clients") << "frmAnagrafica" << false << false << QColor();
    QTest::newRow("warehouse") << "frmMagazzino" << true << true << QColor(0x6A, 0x5A, 0xCD);
    QTest::newRow("schedule") << "frmScadenzario" << true << false << QColor(0x6A, 0x5A, 0xCD);
  }
  void commandColumnSide() {
    QFETCH(QString, window);
    QFETCH(bool, right);
    QFETCH(bool, white);
    QFETCH(QColor, strip);
    QWidget* w = ShowCard(window);
    const QRect column = InWindow(w, "panComandi");
    const QRect card = InWindow(w, "panCard");
    const QRect bar = InWindow(w, "panFrecce");
    QVERIFY(column.top() < card.bottom() && card.top() < column.bottom());
    if (right) {
      QVERIFY(column.left() > card.right());
      QVERIFY(bar.top() > column.bottom());
      QVERIFY(bar.left() >= column.left() && bar.right() <= column.right());
      const QRect bottom = InWindow(w, "panStato");
      QVERIFY(bottom.top() > qMax(bar.bottom(), card.bottom()));
      QVERIFY(bottom.left() <= card.left() && bottom.right() >= column.right());
    } else {
      QVERIFY(column.right() < card.left());
      QVERIFY(bar.left() > column.right());
    }
    QWidget* commands = Control(w, "panComandi");
    QCOMPARE(commands->autoFillBackground(), white);
    if (white) QCOMPARE(commands->palette().color(QPalette::Window), QColor(Qt::white));
    if (!strip.isValid()) return;
    QCOMPARE(Control(w, "panStato")->palette().color(QPalette::Window), strip);
    QVERIFY(Control(w, "panStato")->autoFillBackground());
    auto* info = Control<QLabel>(w, "panInfo");
    QCOMPARE(info->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(info->font().family(), QString("Tahoma"));
    QCOMPARE(info->font().pixelSize(), 12);
    QCOMPARE(info->text(), QString("Pronto per archiviare una nuova scheda..."));
  }
};

VELONTRA_TEST(EditorCards)
#include "tst_EditorCards.moc"
