#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"
#include "tests/warehouse/ArticleFixtures.h"

namespace {
QString Refusal(const QString& caption) {
  return QStringLiteral("Attenzione: valori non validi.\r\n\r\nCorreggere il campo ") + caption +
         QStringLiteral(" prima di salvare la scheda.");
}
}  // namespace

// What Save makes of the card's numbers before it stores them, and the cards it refuses: a
// number that does not read, or one the record could only hold cut to another number.
class ArticleSave : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  void save() { QTest::mouseClick(frmMagazzino->control<QPushButton>("cmdSalva"), Qt::LeftButton); }

 private slots:
  void init() {
    env = OpenArticleEditor();
    ArticleBox("txtCodice")->setText("CLD-01");
  }
  void cleanup() { env.reset(); }

  void numbersAreCompletedRoundedAndComputed() {
    for (const char* name : {"txtPercIva", "txtCosto", "txtValore", "txtPrezzo"}) ArticleBox(name)->clear();
    ArticleBox("txtGiacenza")->setText("6,5");     // as the article picker may leave it
    ArticleBox("txtSottoscorta")->setText("-2,5");
    ArticleBox("txtPrezzo_con_Iva")->setText("122,00");  // typed, but computed afresh from the price
    save();
    QCOMPARE(env->ui.lastText(), QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    QCOMPARE(env->readFile("Magazzino.pro"),
             ArticleBytes(Article("CLD-01", {{"Giacenza", "7"}, {"Sottoscorta", "-3"}})));
    QCOMPARE(ArticleBox("txtGiacenza")->text(), QString("7"));
    QCOMPARE(ArticleBox("txtPrezzo_con_Iva")->text(), QString("0,00"));
    QCOMPARE(ArticleBox("txtPercIva")->text(), QString("0"));
  }

  void aResultStoredWithoutItsZeros() {
    ArticleBox("txtCosto")->setText("999999999999990");
    ArticleBox("txtGiacenza")->setText("1");
    save();
    QCOMPARE(ArticleBox("txtValore")->text(), QString("999999999999990,00"));
    QCOMPARE(env->readFile("Magazzino.pro").mid(1855, 16), QByteArray("\x0F" "999999999999990"));
  }

  // A Save that would store a wrong number stores nothing: the warning names the field, which
  // gets the focus.
  void refusals_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");  // the box's text after Save
    QTest::newRow("stock") << "txtGiacenza" << "abc" << "abc";
    QTest::newRow("threshold") << "txtSottoscorta" << "x" << "x";
    QTest::newRow("cost") << "txtCosto" << "1,2,3" << "1,2,3";
    QTest::newRow("price") << "txtPrezzo" << "." << ".";
    QTest::newRow("rate") << "txtPercIva" << "a" << "a";
    QTest::newRow("price with VAT") << "txtPrezzo_con_Iva" << "1,2,3" << "1,2,3";
    QTest::newRow("stock rounded past its field") << "txtGiacenza" << "1E20" << "100000000000000000000";
    QTest::newRow("19 digits pasted into the price") << "txtPrezzo" << "1234567890123456789" << "1234567890123456789";
    QTest::newRow("rate of three digits") << "txtPercIva" << "225" << "225";
    QTest::newRow("cost with too many decimals") << "txtCosto" << "1234567890,123456" << "1234567890,123456";
  }
  void refusals() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    env->writeFile("Magazzino.pro", ArticleBytes(Article("A")));
    QLineEdit* edit = ArticleBox(qPrintable(box));
    edit->setFocus();
    edit->setText(text);  // pasted, and the box not left
    save();
    QString caption = frmMagazzino->control<QLabel>("cap" + box.mid(3))->text();
    caption.remove(QRegularExpression(":$"));
    QCOMPARE(env->ui.messages.size(), 1);
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), Refusal(caption));
    QCOMPARE(frmMagazzino->focusWidget(), edit);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(env->readFile("Magazzino.pro"), ArticleBytes(Article("A")));
    QCOMPARE(frmMagazzino->control<QLabel>("lblPosizione")->text(), QString());
  }

  void captionsOfTheRefusals() {
    // The captions as the warnings name them, without their colons.
    ArticleBox("txtSottoscorta")->setText("x");
    save();
    QCOMPARE(env->ui.lastText(), Refusal("Avviso sottoscorta n."));
    ArticleBox("txtSottoscorta")->setText("1");
    ArticleBox("txtPercIva")->setText("a");
    save();
    QCOMPARE(env->ui.lastText(), Refusal("Perc. IVA"));
  }

  void aValueTooLongForItsFieldIsNotStored() {
    ArticleBox("txtCosto")->setText("12345678901,23");
    ArticleBox("txtGiacenza")->setText("12345");
    save();
    QCOMPARE(ArticleBox("txtValore")->text(), QString("152407406035684,35"));
    QCOMPARE(env->ui.lastText(), Refusal("Valore (costo x giacenza)"));
    QCOMPARE(frmMagazzino->focusWidget(), ArticleBox("txtValore"));
    QVERIFY(!env->exists("Magazzino.pro"));
  }
};

VELONTRA_TEST(ArticleSave)
#include "tst_ArticleSave.moc"
