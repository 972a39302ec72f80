/*
 * Presses the article editor's calculator buttons and drives the stock adjustment dialog with real
 * clicks and keys, then checks the boxes, the messages the scripted UI recorded and, where Save is
 * pressed, the bytes of Magazzino.pro. Each case gets a fresh TestEnv with the editor shown and
 * active from init. The dialog is modal, so a case queues a handler on env->ui.modalHandlers
 * before clicking the button that opens it. The handler gets the dialog, types and clicks in it,
 * and fills locals that the case checks after its click returns.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/support/CardDriving.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"
#include "tests/warehouse/ArticleFixtures.h"

namespace {
// Head shared by every invalid-input warning, two CRLF pairs included; each expected message is
// this text followed by the sentence for the button pressed.
const QString kInvalid = QStringLiteral("Attenzione: valori non validi.\r\n\r\n");

// "txtPrezzo=9,99" pairs.
void SetBoxes(const QStringList& values) {
  // Splits each item at its first '=' and keeps everything after it, so "txtPrezzo=" clears the
  // box.
  for (const QString& v : values) ArticleBox(qPrintable(v.section(u'=', 0, 0)))->setText(v.section(u'=', 1));
}
// Reads the named boxes back in the same name=text form, ignoring what follows '=', so a whole
// list compares in one QCOMPARE and a mismatch shows which box differs.
QStringList Boxes(const QStringList& values) {
  QStringList out;
  for (const QString& v : values) {
    const QString name = v.section(u'=', 0, 0);
    out << name + u'=' + ArticleBox(qPrintable(name))->text();
  }
  return out;
}

// Waits until the dialog is the active window so that focus and key events land in it; a failure
// here returns from this helper only, and the calling handler goes on.
void WaitActive(QDialog* d) {
  QVERIFY(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
}
}  // namespace

// The price, price-without-VAT and value calculators beside the amounts, and the stock adjust
// dialog behind "+" and "-": exact figures, rounded half away from zero.
class ArticleCalculators : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  void click(const char* name) { QTest::mouseClick(frmMagazzino->control<QPushButton>(name), Qt::LeftButton); }

 private slots:
  void init() { env = OpenArticleEditor(); }
  void cleanup() { env.reset(); }

  // Each row fills some boxes, presses one calculator and names the boxes to read back: amounts
  // with a comma and two decimals, rate and stock as whole numbers.
  void figures_data() {
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("result");
    // 9,99 × 1,22 = 12,1878, shown as 12,19.
    QTest::newRow("price 9,99 at 22") << QStringList{"txtPrezzo=9,99", "txtPercIva=22"} << "btnCalcola"
                                      << QStringList{"txtPrezzo_con_Iva=12,19"};
    QTest::newRow("price 100 at 22") << QStringList{"txtPrezzo=100", "txtPercIva=22"} << "btnCalcola"
                                     << QStringList{"txtPrezzo_con_Iva=122,00"};
    // 0,3333 × 1,22 = 0,406626, rounded to 0,41.
    QTest::newRow("price 0,3333 at 22") << QStringList{"txtPrezzo=0,3333", "txtPercIva=22"} << "btnCalcola"
                                        << QStringList{"txtPrezzo_con_Iva=0,41"};
    // At rate 0 the price is only rounded: 1,005 lies exactly halfway and goes up to 1,01.
    QTest::newRow("price 1,005 at 0: half a cent goes up") << QStringList{"txtPrezzo=1,005", "txtPercIva=0"}
                                                           << "btnCalcola" << QStringList{"txtPrezzo_con_Iva=1,01"};
    // Blank or space-only inputs read as zero, and the zeros are written back in their display
    // form.
    QTest::newRow("empty price and rate") << QStringList{"txtPrezzo=", "txtPercIva= ", "txtPrezzo_con_Iva="}
                                          << "btnCalcola"
                                          << QStringList{"txtPrezzo=0,00", "txtPercIva=0", "txtPrezzo_con_Iva=0,00"};
    // A lone comma counts as zero rather than as no number, so the result 10 × 1,10 = 11,00 is
    // written over it.
    QTest::newRow("a lone comma as price with VAT reads zero")
        << QStringList{"txtPrezzo=10", "txtPercIva=10", "txtPrezzo_con_Iva=,"} << "btnCalcola"
        << QStringList{"txtPrezzo_con_Iva=11,00"};
    // 122,00 / 1,22 = 100,00.
    QTest::newRow("without VAT from 122,00 at 22") << QStringList{"txtPrezzo_con_Iva=122,00", "txtPercIva=22"}
                                                   << "btnScorpora" << QStringList{"txtPrezzo=100,00"};
    // 100 / 1,10 = 90,909..., shown as 90,91; the rate 10,0 is written back as 10.
    QTest::newRow("without VAT from 100 at 10") << QStringList{"txtPrezzo_con_Iva=100", "txtPercIva=10,0"}
                                                << "btnScorpora"
                                                << QStringList{"txtPrezzo=90,91", "txtPercIva=10"};
    // 1,1055 / 1,10 is exactly 1,005, which one rounding of the exact quotient takes up to 1,01.
    QTest::newRow("without VAT from 1,1055 at 10: rounded once") << QStringList{"txtPrezzo_con_Iva=1,1055", "txtPercIva=10"}
                                                                 << "btnScorpora" << QStringList{"txtPrezzo=1,01"};
    QTest::newRow("without VAT from nothing") << QStringList{"txtPrezzo_con_Iva=", "txtPercIva="} << "btnScorpora"
                                              << QStringList{"txtPrezzo=0,00", "txtPercIva=0", "txtPrezzo_con_Iva=0,00"};
    QTest::newRow("value 2,50 x 3") << QStringList{"txtCosto=2,50", "txtGiacenza=3"} << "btnValore"
                                    << QStringList{"txtValore=7,50"};
    QTest::newRow("value 2,50 x -3") << QStringList{"txtCosto=2,50", "txtGiacenza=-3"} << "btnValore"
                                     << QStringList{"txtValore=-7,50"};
    // 0,335 × 3 = 1,005 exactly, which goes up to 1,01.
    QTest::newRow("value 0,335 x 3") << QStringList{"txtCosto=0,335", "txtGiacenza=3"} << "btnValore"
                                     << QStringList{"txtValore=1,01"};
    // 0,125 × -1 = -0,125, rounded away from zero to -0,13, not to -0,12.
    QTest::newRow("value 0,125 x -1: half a cent away from zero") << QStringList{"txtCosto=0,125", "txtGiacenza=-1"}
                                                                  << "btnValore" << QStringList{"txtValore=-0,13"};
    QTest::newRow("value from nothing") << QStringList{"txtCosto=", "txtGiacenza=", "txtValore="} << "btnValore"
                                        << QStringList{"txtCosto=0,00", "txtGiacenza=0", "txtValore=0,00"};
  }
  // Only the boxes listed in result are read back, and valid input must raise no message at all.
  void figures() {
    QFETCH(QStringList, given);
    QFETCH(QString, button);
    QFETCH(QStringList, result);
    SetBoxes(given);
    click(qPrintable(button));
    QCOMPARE(Boxes(result), result);
    QCOMPARE(env->ui.messages.size(), 0);
  }

  // A price or rate that is no number: the warning, then price, rate and price with VAT reset
  // and the focus on the price with VAT.
  void priceCalculatorsRefuseWhatIsNoNumber_data() {
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    const QString calcola = "Inserire correttamente il prezzo e l'aliquota IVA prima di premere il pulsante Calcola.";
    const QString scorpora =
        "Inserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di premere il pulsante Scorpora.";
    // "1,2,3" has two commas and is no number.
    QTest::newRow("price") << QStringList{"txtPrezzo=1,2,3", "txtPercIva=22"} << "btnCalcola" << calcola;
    // The price with VAT box is only Calcola's output, yet a text with two commas in it still
    // stops the calculation.
    QTest::newRow("price with VAT, though only the result") << QStringList{"txtPrezzo=5", "txtPrezzo_con_Iva=1,2,3"}
                                                            << "btnCalcola" << calcola;
    QTest::newRow("rate") << QStringList{"txtPercIva=a", "txtPrezzo_con_Iva=10"} << "btnScorpora" << scorpora;
    // -100 makes the divisor 1 + rate/100 equal 0, so Scorpora refuses it with the same warning
    // instead of dividing.
    QTest::newRow("rate of -100: no division") << QStringList{"txtPercIva=-100", "txtPrezzo_con_Iva=10"} << "btnScorpora"
                                               << scorpora;
  }
  void priceCalculatorsRefuseWhatIsNoNumber() {
    QFETCH(QStringList, given);
    QFETCH(QString, button);
    QFETCH(QString, message);
    SetBoxes(given);
    click(qPrintable(button));
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), kInvalid + message);
    // Both calculators reset the same three boxes after the warning, whichever button was pressed.
    const QStringList reset{"txtPrezzo=0,00", "txtPercIva=0", "txtPrezzo_con_Iva=0,00"};
    QCOMPARE(Boxes(reset), reset);
    QCOMPARE(frmMagazzino->focusWidget(), ArticleBox("txtPrezzo_con_Iva"));
  }

  // A cost or stock that is no number: the warning; only the value, which no longer holds, is
  // reset, and the user keeps what to correct.
  void valueCalculatorKeepsCostAndStock() {
    // "2,5,0" has two commas; the earlier value 7,50 is set so its reset shows.
    SetBoxes({"txtCosto=2,5,0", "txtGiacenza=3", "txtValore=7,50"});
    click("btnValore");
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(),
             kInvalid + "Inserire correttamente il costo e la giacenza prima di premere il pulsante Calcola valore.");
    const QStringList after{"txtCosto=2,5,0", "txtGiacenza=3", "txtValore=0,00"};
    QCOMPARE(Boxes(after), after);
  }

  // Subtracts 8 from a stock of 5: the editor shows 5 - 8 = -3, and Save stores that stock
  // together with the value 2,50 × -3 = -7,50 it computes.
  void stockDialogSubtractsAndSaveStoresANegativeStock() {
    SetBoxes({"txtCodice=CLD-01", "txtGiacenza=5", "txtCosto=2,50"});
    QStringList shown;
    // Locals are captured by reference: the handler runs while the click below is still inside the
    // modal dialog, and shown is read after that click returns.
    env->ui.modalHandlers << [&](QDialog* d) {
      WaitActive(d);
      QCOMPARE(d->windowTitle(), QString(" Aggiornamento giacenza"));
      // The dialog opens with the card's stock, a quantity of 0 and a total equal to the stock.
      for (const char* name : {"txtGiacenza", "txtAggiunta", "txtTotale"}) shown << Control<QLineEdit>(d, name)->text();
      shown << Control<QLabel>(d, "lblAggiunta")->text();
      QLineEdit* quantity = Control<QLineEdit>(d, "txtAggiunta");
      // Focus and selectAll make the typed 8 replace the 0 instead of following it.
      quantity->setFocus();
      quantity->selectAll();
      QTest::keyClicks(quantity, "8");
      QTest::mouseClick(Control<QPushButton>(d, "btnAggiorna"), Qt::LeftButton);
      QVERIFY(!d->isVisible());
    };
    click("btnSottrai");
    QCOMPARE(env->ui.modalsShown, QStringList{"frmGiacenza"});
    QCOMPARE(shown, QStringList({"5", "0", "5", QString::fromUtf8("Quantità da sottrarre:")}));
    QCOMPARE(ArticleBox("txtGiacenza")->text(), QString("-3"));
    // Applying the dialog changes only the editor's box; the file appears at the first Save.
    QVERIFY(!env->exists("Magazzino.pro"));  // nothing stored until Save
    click("cmdSalva");
    const QByteArray file = env->readFile("Magazzino.pro");
    // Stock at offset 2659: length byte 2, then "-3".
    QCOMPARE(file.mid(2659, 3), QByteArray("\x02-3"));
    // Value at offset 1855: length byte 5, then "-7,50".
    QCOMPARE(file.mid(1855, 6), QByteArray("\x05-7,50"));
  }

  // The dialog's total: added or subtracted, applied without pressing "Calcola totale", and
  // nothing written by "Annulla".
  void stockDialogTotals_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("editor");
    // 5 + 8 = 13, written into the card by Applica.
    QTest::newRow("add, apply") << "btnAggiungi" << "5" << "8" << "btnAggiorna" << "13" << "13";
    // A stock of one space counts as 0, so 0 + 2 = 2.
    QTest::newRow("empty stock starts from 0") << "btnAggiungi" << " " << "2" << "btnAggiorna" << "2" << "2";
    // Subtraction shows 5 - 2 = 3 in the dialog, but Annulla leaves the card at 5.
    QTest::newRow("total computed, then cancelled") << "btnSottrai" << "5" << "2" << "btnChiudi" << "3" << "5";
    // -3 + 1 = -2, kept whole with its sign.
    QTest::newRow("negative stock stays whole") << "btnAggiungi" << "-3" << "1" << "btnAggiorna" << "-2" << "-2";
  }
  void stockDialogTotals() {
    QFETCH(QString, button);
    QFETCH(QString, stock);
    QFETCH(QString, quantity);
    QFETCH(QString, closeWith);
    QFETCH(QString, total);
    QFETCH(QString, editor);
    ArticleBox("txtGiacenza")->setText(stock);
    QString shownTotal;
    env->ui.modalHandlers << [&](QDialog* d) {
      Control<QLineEdit>(d, "txtAggiunta")->setText(quantity);
      // Only the Annulla row presses Calcola totale first, so a total is on show before the dialog
      // closes without writing; the other rows prove that Applica computes the total by itself.
      if (closeWith == "btnChiudi") QTest::mouseClick(Control<QPushButton>(d, "btnTotale"), Qt::LeftButton);
      QTest::mouseClick(Control<QPushButton>(d, qPrintable(closeWith)), Qt::LeftButton);
      // The total is read after the closing click, from the dialog object the handler still holds.
      shownTotal = Control<QLineEdit>(d, "txtTotale")->text();
      QVERIFY(!d->isVisible());
    };
    click(qPrintable(button));
    QCOMPARE(shownTotal, total);
    QCOMPARE(ArticleBox("txtGiacenza")->text(), editor);
    QCOMPARE(env->ui.messages.size(), 0);
  }

  // A total that does not compute, or that the stock box could not hold, keeps the fields and
  // warns; "Applica e chiudi" then writes nothing and the dialog stays open.
  void aFailingTotalWritesNothing() {
    // Fifteen nines plus 1 gives 1000000000000000, sixteen digits, one more than the 15 bytes the
    // stock field holds in the record.
    ArticleBox("txtGiacenza")->setText("999999999999999");
    QStringList after;
    bool open = false;
    env->ui.modalHandlers << [&](QDialog* d) {
      Control<QLineEdit>(d, "txtAggiunta")->setText("1");
      QTest::mouseClick(Control<QPushButton>(d, "btnAggiorna"), Qt::LeftButton);
      open = d->isVisible();
      for (const char* name : {"txtGiacenza", "txtAggiunta", "txtTotale"}) after << Control<QLineEdit>(d, name)->text();
    };
    click("btnAggiungi");
    QVERIFY(open);
    // The total box still shows the stock, not the sum, and the quantity keeps its 1.
    QCOMPARE(after, QStringList({"999999999999999", "1", "999999999999999"}));
    QCOMPARE(env->ui.lastKind(), MessageKind::Warning);
    QCOMPARE(env->ui.lastText(), kInvalid + QString::fromUtf8("Inserire correttamente la giacenza attuale e la "
                                                              "quantità prima di premere il pulsante Calcola totale."));
    QCOMPARE(ArticleBox("txtGiacenza")->text(), QString("999999999999999"));
  }

  // A click into either box of the dialog selects the figure it shows, so that what is typed
  // replaces it.
  void aClickIntoTheDialogReplacesTheFigure() {
    ArticleBox("txtGiacenza")->setText("5");
    env->ui.modalHandlers << [&](QDialog* d) {
      WaitActive(d);
      for (const auto& [name, typed] : {std::pair{"txtGiacenza", "7"}, std::pair{"txtAggiunta", "8"}}) {
        // Each click selects the box's figure, so the typed digit replaces it: stock 7, quantity
        // 8, and the card gets 7 + 8 = 15.
        ClickAndType(Control(d, name), typed);
      }
      QTest::mouseClick(Control<QPushButton>(d, "btnAggiorna"), Qt::LeftButton);
    };
    click("btnAggiungi");
    QCOMPARE(ArticleBox("txtGiacenza")->text(), QString("15"));
  }

  // A text pasted or dropped into either box of the dialog that reads as no number is refused,
  // so that the stock is never changed by nothing.
  void theDialogRefusesATextThatIsNoNumber() {
    ArticleBox("txtGiacenza")->setText("5");
    QStringList seen;
    env->ui.modalHandlers << [&](QDialog* d) {
      WaitActive(d);
      QLineEdit* stock = Control<QLineEdit>(d, "txtGiacenza");
      QLineEdit* quantity = Control<QLineEdit>(d, "txtAggiunta");
      // The quantity becomes 3; the paste with two commas and the letter dropped into the stock
      // must both be refused.
      ClickAndType(quantity, "3");
      QVERIFY(PasteFromContextMenu(quantity, "1,2,3"));
      DropText(stock, "a");
      seen << stock->text() << quantity->text();
      QVERIFY(PasteFromContextMenu(quantity, "4", false));  // a number stands, the total in the same turn
      QTest::mouseClick(Control<QPushButton>(d, "btnAggiorna"), Qt::LeftButton);
    };
    click("btnAggiungi");
    QCOMPARE(seen, QStringList({"5", "3"}));
    // 39 is 5 + 34: the accepted 4 joined the typed 3 instead of replacing it.
    QCOMPARE(ArticleBox("txtGiacenza")->text(), QString("39"));
  }

  // The dialog's stock is erased key by key past its sign, and a paste refused over the figure
  // a click selected leaves it selected: "Applica e chiudi" writes into the card the figures the
  // user typed. The stock's keys come through the dialog's window, as real keys do.
  void theDialogTakesTheFiguresTyped_data() {
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("stockKeys");  // at the end of the dialog's stock
    QTest::addColumn<QString>("quantity");   // the dialog's quantity, then selected by a click
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("quantityKeys");
    QTest::addColumn<QString>("card");
    // Both characters of -5 go by backspace and 0 is typed; with a quantity of 0 the card gets 0.
    QTest::newRow("a negative stock erased, then 0") << "-5" << "⌫⌫0" << "0" << "" << "" << "0";
    // One backspace erases only the 5 and the sign stays: -3 + 0 = -3.
    QTest::newRow("the digit erased, another typed") << "-5" << "⌫3" << "0" << "" << "" << "-3";
    // The refused "abc" leaves the 2 selected, so the typed 3 replaces it: 5 + 3 = 8.
    QTest::newRow("a quantity typed after a refused paste") << "5" << "" << "2" << "abc" << "3" << "8";
    // The stock becomes 1, "1.000" with a dot is refused, 12 replaces the selected 2, and 1 + 12 =
    // 13.
    QTest::newRow("both") << "-5" << "⌫⌫1" << "2" << "1.000" << "12" << "13";
  }
  void theDialogTakesTheFiguresTyped() {
    QFETCH(QString, stock);
    QFETCH(QString, stockKeys);
    QFETCH(QString, quantity);
    QFETCH(QString, pasted);
    QFETCH(QString, quantityKeys);
    QFETCH(QString, card);
    ArticleBox("txtGiacenza")->setText(stock);
    env->ui.modalHandlers << [&](QDialog* d) {
      WaitActive(d);
      auto* stockBox = Control<QLineEdit>(d, "txtGiacenza");
      auto* quantityBox = Control<QLineEdit>(d, "txtAggiunta");
      stockBox->setFocus();
      // Puts the caret at the end with no selection, so each backspace erases the last character.
      stockBox->end(false);
      PressKeys(stockBox, stockKeys, true);
      quantityBox->setText(quantity);
      ClickInto(quantityBox);
      if (!pasted.isEmpty()) {
        QVERIFY(PasteAndStay(quantityBox, pasted));
        // A refused paste leaves the quantity exactly as it was.
        QCOMPARE(quantityBox->text(), quantity);
      }
      PressKeys(quantityBox, quantityKeys);
      QTest::mouseClick(Control<QPushButton>(d, "btnAggiorna"), Qt::LeftButton);
    };
    click("btnAggiungi");
    QCOMPARE(ArticleBox("txtGiacenza")->text(), card);
    QCOMPARE(env->ui.messages.size(), 0);
  }

  // The dialog's fields: digits only, Enter along the controls, the quantity exit, and a key
  // that first empties a field holding more than 15 characters.
  void stockDialogFields() {
    QStringList seen;
    env->ui.modalHandlers << [&](QDialog* d) {
      WaitActive(d);
      QLineEdit* stock = Control<QLineEdit>(d, "txtGiacenza");
      QLineEdit* quantity = Control<QLineEdit>(d, "txtAggiunta");
      stock->setFocus();
      stock->clear();
      // Of "1a2,-3" only the digits stay: the letter, the comma and a minus after a digit are
      // refused, leaving 123.
      QTest::keyClicks(stock, "1a2,-3");
      seen << stock->text();
      // Enter moves focus from the stock to the quantity, then from the quantity to the Calcola
      // totale button.
      QTest::keyClick(stock, Qt::Key_Return);
      seen << d->focusWidget()->objectName();
      QTest::keyClick(quantity, Qt::Key_Return);
      seen << d->focusWidget()->objectName();
      quantity->setFocus();
      // Leaving the quantity box turns this 2,5 into the whole number 3.
      quantity->setText("2,5");  // pasted
      stock->setFocus();
      seen << quantity->text();
      // A text that is no number becomes 0 when the quantity box loses focus.
      quantity->setText("x");
      quantity->setFocus();
      stock->setFocus();
      seen << quantity->text();
      // Leaving the stock box keeps -3, so its exit does not rewrite a negative stock.
      stock->setText("-3");
      quantity->setFocus();
      seen << stock->text();
      quantity->clear();
      // Sixteen digits fill the box past 15 characters, so the seventeenth key first empties it
      // and only "7" remains.
      QTest::keyClicks(quantity, "12345678901234567");
      seen << quantity->text();
    };
    click("btnAggiungi");
    QCOMPARE(seen, QStringList({"123", "txtAggiunta", "btnTotale", "3", "0", "-3", "7"}));
  }
};

VELONTRA_TEST(ArticleCalculators)
#include "tst_ArticleCalculators.moc"
